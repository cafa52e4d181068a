// The language a run starts in, and Qt's own texts following it.
#include "core/project/settings_file.h"
#include "gui/app/main_window.h"
#include "gui/app/options_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QtTest>

#include <fstream>

using namespace mirvane;

namespace {

// The standard Yes button's text as Qt shows it now.
QString qt_yes()
{
    // Qt's platform theme supplies the standard button texts under this context, so the result
    // shows which Qt translation is installed at that moment.
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

// Copies the language files kept in the source tree into the fixture's language folder, replacing
// files of the same name, so the tests run on the shipped translations.
void ship_languages(const AppState& state)
{
    const auto shipped = std::filesystem::path(MIRVANE_SOURCE_DIR) / "data" / "LANGUAGE";
    std::filesystem::copy(shipped, state.paths.language_dir,
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
}

// Sets Qt's default locale for one test and restores the C locale on every exit, so a failing
// check does not leave later tests in a foreign locale.
struct LocaleScope {
    explicit LocaleScope(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

class LanguageStartTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a locale, the language name expected in the settings, the expected L_Begin
    // text and Qt's Yes text; a locale with no shipped file and an English locale both end in
    // English.
    void firstStartTakesTheLanguageOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("yes");
        QTest::newRow("German") << "de_DE"
                                << "Deutsch"
                                << "Beginn"
                                << "&Ja";
        QTest::newRow("French") << "fr_FR"
                                << QString::fromUtf8("Fran\xC3\xA7"
                                                     "ais")
                                << QString::fromUtf8("D\xC3\xA9"
                                                     "but")
                                << "&Oui";
        QTest::newRow("Spanish") << "es_ES" << QString::fromUtf8("Espa\xC3\xB1ol") << "Inicio"
                                 << QString::fromUtf8("&S\xC3\xAD");
        QTest::newRow("Italian") << "it_IT"
                                 << "Italiano"
                                 << "Inizio" << QString::fromUtf8("&S\xC3\xAC");
        QTest::newRow("no file for the locale") << "pt_BR"
                                                << "English"
                                                << "Begin"
                                                << "&Yes";
        QTest::newRow("English locale") << "en_GB"
                                        << "English"
                                        << "Begin"
                                        << "&Yes";
    }
    void firstStartTakesTheLanguageOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, begin);
        QFETCH(QString, yes);
        // The locale is set before the fixture and window exist, since a first start with no saved
        // language picks its language from it.
        const LocaleScope scope(locale.toLatin1().constData());
        test::GuiFixture f;
        ship_languages(f.state);
        {
            gui::MainWindow window(f.state, f.prompts, f.browser);
            QCOMPARE(window.findChild<QLabel*>(QStringLiteral("L_Begin"))->text(), begin);
            QCOMPARE(gui::qstr(f.state.settings.language_name), language);
            QCOMPARE(qt_yes(), yes);
            window.close();
        }
        // The language chosen from the locale is also saved, so the next start does not depend on
        // the locale.
        QCOMPARE(gui::qstr(read_settings(f.state.paths.base_dir).language_name), language);
        QCOMPARE(qt_yes(), QStringLiteral("&Yes")); // the window took its translation with it
    }

    void aSavedLanguageWinsOverTheLocale()
    {
        const LocaleScope scope("de_DE");
        test::GuiFixture f;
        ship_languages(f.state);
        Settings saved;
        saved.language_name = "Italiano";
        // write_settings reports success through ok; the saved Italiano must win over the German
        // locale set above.
        QVERIFY(write_settings(saved, f.state.paths.base_dir).ok);
        gui::MainWindow window(f.state, f.prompts, f.browser);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("L_Begin"))->text(), QStringLiteral("Inizio"));
        QCOMPARE(qt_yes(), QString::fromUtf8("&S\xC3\xAC"));
    }

    // A saved language whose file is there but cannot be used: the window
    // opens in English and says why, naming the file.
    void anUnusableLanguageFileIsReported_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder in its place") << true;
        QTest::newRow("a file too large to be one") << false;
    }
    // Both rows leave something named Italiano.lng that cannot be loaded as a language: a
    // directory, or an empty file grown to 9 * 1024 * 1024 = 9437184 bytes.
    void anUnusableLanguageFileIsReported()
    {
        QFETCH(bool, folder);
        test::GuiFixture f;
        const auto file = f.state.paths.language_dir / "Italiano.lng";
        if (folder) {
            std::filesystem::create_directories(file);
        } else {
            // The temporary ofstream creates an empty file and closes it at once, before
            // resize_file grows it.
            std::ofstream{file};
            std::filesystem::resize_file(file, 9 * 1024 * 1024);
        }
        Settings saved;
        saved.language_name = "Italiano";
        QVERIFY(write_settings(saved, f.state.paths.base_dir).ok);
        gui::MainWindow window(f.state, f.prompts, f.browser);
        // The window falls back to English texts instead of failing to open.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("L_Begin"))->text(), QStringLiteral("Begin"));
        // QTRY_COMPARE keeps the event loop running until the prompt arrives or it times out, so a
        // report posted after construction is still caught.
        QTRY_COMPARE(f.prompts.shown.size(), std::size_t(1));
        QCOMPARE(f.prompts.shown[0].kind, QStringLiteral("error"));
        // The error text names the file, and on failure the whole text is printed.
        QVERIFY2(f.prompts.shown[0].text.contains(QStringLiteral("Italiano.lng")), qPrintable(f.prompts.shown[0].text));
    }

    // Chosen in the options dialog: the box, and the language in use stays.
    void choosingAnUnusableLanguageKeepsTheOneInUse()
    {
        const LocaleScope scope("de_DE");
        test::GuiFixture f;
        ship_languages(f.state);
        // Only the Italian file is made unusable; it stays among the shipped files that the
        // options dialog offers.
        std::filesystem::resize_file(f.state.paths.language_dir / "Italiano.lng", 9 * 1024 * 1024);
        gui::MainWindow window(f.state, f.prompts, f.browser);
        bool chose = false;
        // The options dialog runs modally inside the Btn_Opz click, so this zero-timer lambda
        // finds it as the active modal widget and drives it.
        QTimer::singleShot(0, [&] {
            auto* options = qobject_cast<gui::OptionsDialog*>(QApplication::activeModalWidget());
            QVERIFY(options);
            QLabel* italian = nullptr;
            // The languages sit in the labels L_L1 to L_L6; the visible one that reads Italiano is
            // picked, and if none does the check below fails.
            for (int slot = 1; slot <= 6; ++slot) {
                auto* label = test::child<QLabel>(options, ("L_L" + std::to_string(slot)).c_str());
                if (label->isVisible() && label->text() == QStringLiteral("Italiano")) italian = label;
            }
            QVERIFY(italian);
            QTest::mouseClick(italian, Qt::LeftButton, {}, QPoint(2, 2));
            test::child<QPushButton>(options, "Btn_OK")->click();
            chose = true;
        });
        window.findChild<QAbstractButton*>(QStringLiteral("Btn_Opz"))->click();
        // chose is set only at the end of the lambda, so a check that returned from the lambda
        // early also fails here.
        QVERIFY(chose);
        QCOMPARE(f.prompts.shown.back().kind, QStringLiteral("error"));
        QVERIFY(f.prompts.shown.back().text.contains(QStringLiteral("Italiano.lng")));
        // German, taken from the locale at start, stays both on the window and in the settings
        // after the failed choice.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("L_Begin"))->text(), QStringLiteral("Beginn"));
        QCOMPARE(f.state.settings.language_name, "Deutsch");
    }

    // German at the first start, back to English in the options dialog, and
    // English again at the next start.
    void switchingBackToEnglishSurvivesARestart()
    {
        const LocaleScope scope("de_DE");
        test::GuiFixture f;
        ship_languages(f.state);
        {
            gui::MainWindow window(f.state, f.prompts, f.browser);
            // Qt's German translation is installed at start together with the program's German
            // texts.
            QCOMPARE(qt_yes(), QStringLiteral("&Ja"));
            bool chose = false;
            QTimer::singleShot(0, [&] {
                auto* options = qobject_cast<gui::OptionsDialog*>(QApplication::activeModalWidget());
                QVERIFY(options);
                QLabel* english = nullptr;
                for (int slot = 1; slot <= 6; ++slot) {
                    auto* label = test::child<QLabel>(options, ("L_L" + std::to_string(slot)).c_str());
                    if (label->isVisible() && label->text() == QStringLiteral("English")) english = label;
                }
                QVERIFY(english);
                QTest::mouseClick(english, Qt::LeftButton, {}, QPoint(2, 2));
                // Clicking English retranslates the options dialog at once, before OK is pressed.
                QCOMPARE(options->windowTitle(), QStringLiteral("Software Options"));
                test::child<QPushButton>(options, "Btn_OK")->click();
                chose = true;
            });
            window.findChild<QAbstractButton*>(QStringLiteral("Btn_Opz"))->click();
            QVERIFY(chose);
            QCOMPARE(window.findChild<QLabel*>(QStringLiteral("L_Begin"))->text(), QStringLiteral("Begin"));
            // Qt's own texts switch back to English together with the window's.
            QCOMPARE(qt_yes(), QStringLiteral("&Yes"));
            window.close();
        }
        // The second window starts over the same base folder while the locale is still German, so
        // English here can only come from the settings saved by the first window.
        gui::MainWindow next(f.state, f.prompts, f.browser);
        QCOMPARE(next.findChild<QLabel*>(QStringLiteral("L_Begin"))->text(), QStringLiteral("Begin"));
        QCOMPARE(f.state.settings.language_name, "English");
    }
};

MIRVANE_GUI_TEST(LanguageStartTest);
#include "language_start_test.moc"
