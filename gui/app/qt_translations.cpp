/*
 * Puts Qt's own qtbase translation for the chosen language in front of the application, with at
 * most one installed at a time. Each follow call first removes the previous translator. It then
 * either installs a new one from folder_ or leaves Qt's built-in English.
 */
#include "gui/app/qt_translations.h"

#include "core/lang/language_locales.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace mirvane::gui {

// Without a folder, Qt's installation translations directory is searched.
QtTranslations::QtTranslations() : QtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {}

QtTranslations::QtTranslations(QString folder) : folder_(std::move(folder)) {}

QtTranslations::~QtTranslations()
{
    remove();
}

// installed_ keeps removeTranslator from being called for a translator that was never installed,
// for example after a failed load.
void QtTranslations::remove()
{
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    installed_ = false;
}

bool QtTranslations::follow(const std::string& language_name)
{
    remove();
    // Removing first means a failed switch falls back to English, not to the old language.
    const std::string_view code = language_code(language_name);
    if (code.empty() || code == "en") return false;
    // For example, the code "it" gives "qtbase_it", which QTranslator::load looks for as
    // qtbase_it.qm in folder_.
    const QString file = QStringLiteral("qtbase_") + QString::fromLatin1(code.data(), qsizetype(code.size()));
    if (!translator_.load(file, folder_)) return false;
    installed_ = QCoreApplication::installTranslator(&translator_);
    return installed_;
}

} // namespace mirvane::gui
