#pragma once

#include "gui/widgets/browser.h"
#include "gui/widgets/prompts.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace mirvane::test {

// Records every box and file dialog and answers from queues. An empty answer
// queue gives Yes for questions and an empty name (cancel) for file dialogs.
class FakePrompts : public gui::Prompts {
public:
    struct Shown {
        QString kind; // "error", "warning", "information", "question", "open", "save", "folder"
        QString text; // message text, or the dialog's filter for file dialogs
    };

    std::vector<Shown> shown;
    std::deque<Answer> answers;
    std::deque<QString> file_names;

    void error(QWidget*, const QString& text) override { shown.push_back({"error", text}); }
    void warning(QWidget*, const QString& text) override { shown.push_back({"warning", text}); }
    void information(QWidget*, const QString& text) override { shown.push_back({"information", text}); }
    Answer question(QWidget*, const QString& text, bool) override
    {
        shown.push_back({"question", text});
        return take(answers, Answer::Yes);
    }
    QString open_file(QWidget*, const QString& title, const QString& dir, const QString& filter) override
    {
        last_title = title;
        last_dir = dir;
        shown.push_back({"open", filter});
        return take(file_names, QString());
    }
    QString save_file(QWidget*, const QString&, const QString& dir, const QString& filter, const QString&) override
    {
        last_dir = dir;
        shown.push_back({"save", filter});
        return take(file_names, QString());
    }
    QString choose_folder(QWidget*, const QString&, const QString& dir) override
    {
        last_dir = dir;
        shown.push_back({"folder", dir});
        return take(file_names, QString());
    }

    QString last_dir;
    QString last_title; // of the last open-file dialog

    QStringList texts(const QString& kind) const
    {
        QStringList out;
        for (const auto& s : shown)
            if (s.kind == kind) out << s.text;
        return out;
    }
    QString last_text() const { return shown.empty() ? QString() : shown.back().text; }
    void clear() { shown.clear(); }

private:
    template <typename T> static T take(std::deque<T>& queue, T fallback)
    {
        if (queue.empty()) return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

class FakeBrowser : public gui::Browser {
public:
    QStringList opened;
    void open(const QString& url) override { opened << url; }
};

} // namespace mirvane::test
