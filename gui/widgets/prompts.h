#pragma once

#include <QString>

class QWidget;

namespace mirvane::gui {

// Message boxes and file dialogs. The program uses QtPrompts; tests inject a
// fake that records what was shown and answers from a queue.
class Prompts {
public:
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompts() = default;
    virtual void error(QWidget* parent, const QString& text) = 0;       // error icon, OK
    virtual void warning(QWidget* parent, const QString& text) = 0;     // warning icon, OK
    virtual void information(QWidget* parent, const QString& text) = 0; // information icon, OK
    // Yes/No, or Yes/No/Cancel with `with_cancel`.
    virtual Answer question(QWidget* parent, const QString& text, bool with_cancel = false) = 0;
    // Empty result: cancelled.
    virtual QString open_file(QWidget* parent, const QString& title, const QString& dir, const QString& filter) = 0;
    virtual QString save_file(QWidget* parent, const QString& title, const QString& dir, const QString& filter,
                              const QString& default_suffix) = 0;
    virtual QString choose_folder(QWidget* parent, const QString& title, const QString& dir) = 0;
};

class QtPrompts final : public Prompts {
public:
    void error(QWidget* parent, const QString& text) override;
    void warning(QWidget* parent, const QString& text) override;
    void information(QWidget* parent, const QString& text) override;
    Answer question(QWidget* parent, const QString& text, bool with_cancel) override;
    QString open_file(QWidget* parent, const QString& title, const QString& dir, const QString& filter) override;
    QString save_file(QWidget* parent, const QString& title, const QString& dir, const QString& filter,
                      const QString& default_suffix) override;
    QString choose_folder(QWidget* parent, const QString& title, const QString& dir) override;
};

} // namespace mirvane::gui
