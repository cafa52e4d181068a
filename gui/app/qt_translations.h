#pragma once

#include <QString>
#include <QTranslator>

#include <string>

namespace mirvane::gui {

// Qt's own texts (standard buttons, file dialogs) in the language of the
// message table: qtbase_<code>.qm from Qt's translations folder.
class QtTranslations {
public:
    QtTranslations();
    explicit QtTranslations(QString folder);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Installs the translation for `language_name` in place of the previous
    // one; English, a language without a known code or without a file leaves
    // Qt's built-in English. True when a translation is installed.
    bool follow(const std::string& language_name);

private:
    void remove();

    QString folder_;
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace mirvane::gui
