/*
 * Drives the main window's options and info buttons through real modal dialogs, then checks what
 * each choice leaves behind: the settings file, the update timer and the language of the window's
 * texts. Each test builds a fresh GuiFixture and MainWindow, opens a dialog with a click and works
 * inside it through while_modal, whose zero-delay timer runs only once the dialog's own event loop
 * turns. Results are read back from disk, from named child widgets and, for the language, from a
 * second window started on the same base directory.
 */
#include "core/project/settings_file.h"
#include "gui/app/about_dialog.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/app/open_project_dialog.h"
#include "gui/app/options_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace mirvane;

namespace {

// Runs `inside` once the modal dialog opened by `open` is on screen.
void while_modal(const std::function<void()>& open, const std::function<void()>& inside)
{
    // The zero-delay timer cannot fire before open() enters the modal loop, so inside() finds the
    // dialog already shown; ran proves the callback happened before open() returned, which it can
    // only do once inside() has closed the dialog.
    bool ran = false;
    QTimer::singleShot(0, [&] {
        inside();
        ran = true;
    });
    open();
    QVERIFY(ran);
}

} // namespace

class OptionsMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void confirmedOptionsAreSavedAndStartTheTimer()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        // The update timer starts off in a fresh fixture, so the later isActive check shows that
        // OK itself switched it on.
        QVERIFY(!test::child<QTimer>(&window, "Timer_Update")->isActive());
        gui::OptionsDialog* options = &window.dialogs().options();
        while_modal([&] { window.findChild<QAbstractButton*>("Btn_Opz")->click(); },
                    [&] {
                        QVERIFY(options->isVisible());
                        test::child<QCheckBox>(options, "CB_En_Con")->setChecked(true);
                        test::child<QCheckBox>(options, "CB_Update")->setChecked(true);
                        test::child<QPushButton>(options, "Btn_OK")->click();
                    });
        // Reading the file from the base directory rather than the in-memory state checks that OK
        // wrote both flags to disk.
        const Settings saved = read_settings(f.state.paths.base_dir);
        QVERIFY(saved.internet_enabled && saved.update_check_enabled);
        QVERIFY(test::child<QTimer>(&window, "Timer_Update")->isActive());
        QCOMPARE(test::child<QTimer>(&window, "Timer_Update")->interval(), 60000);
    }

    void cancelledOptionsWriteNothing()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        gui::OptionsDialog* options = &window.dialogs().options();
        while_modal([&] { window.findChild<QAbstractButton*>("Btn_Opz")->click(); },
                    [&] {
                        test::child<QCheckBox>(options, "CB_En_Con")->setChecked(true);
                        test::child<QCheckBox>(options, "CB_Update")->setChecked(true);
                        test::child<QPushButton>(options, "Btn_Cancel")->click();
                    });
        // Cancel must leave no settings file at all, although both boxes were ticked inside the
        // dialog.
        QVERIFY(!std::filesystem::exists(f.state.paths.base_dir / kSettingsFileName));
        QVERIFY(!test::child<QTimer>(&window, "Timer_Update")->isActive());
    }

    void aLanguageChoiceReachesEveryDialogAndTheNextStart()
    {
        test::GuiFixture f;
        // The literal is split after the escape because a hex escape keeps consuming hex digits,
        // and the following f would otherwise join it; the compare below uses the same split.
        test::write_text(f.state.paths.language_dir / "Deutsch.lng", "STR0 = Anfang\n"
                                                                     "STR200 = Konfiguration \xC3\xB6"
                                                                     "ffnen\n"
                                                                     "STR300 = Software-Optionen\n");
        gui::MainWindow window(f.state, f.prompts, f.browser);
        gui::OptionsDialog* options = &window.dialogs().options();
        while_modal([&] { window.findChild<QAbstractButton*>("Btn_Opz")->click(); },
                    [&] {
                        // Clicking label L_L1 switches the window's texts to this file's strings
                        // at once, before OK is pressed.
                        QTest::mouseClick(test::child<QLabel>(options, "L_L1"), Qt::LeftButton, {}, QPoint(2, 2));
                        QCOMPARE(test::child<QLabel>(&window, "L_Begin")->text(), QStringLiteral("Anfang")); // at once
                        test::child<QPushButton>(options, "Btn_OK")->click();
                    });
        // Dialogs that were not open at the time of the choice get the new captions too, from
        // STR200 and STR300.
        QCOMPARE(window.dialogs().open_project().windowTitle(), QString::fromUtf8("Konfiguration \xC3\xB6"
                                                                                  "ffnen"));
        QCOMPARE(options->windowTitle(), QStringLiteral("Software-Optionen"));
        QCOMPARE(read_settings(f.state.paths.base_dir).language_name, "Deutsch");

        // A fresh AppState sharing only the base directory must pick the language up from the
        // saved settings alone.
        AppState next;
        next.paths.set_base_dir(f.state.paths.base_dir);
        gui::MainWindow restarted(next, f.prompts, f.browser);
        QCOMPARE(test::child<QLabel>(&restarted, "L_Begin")->text(), QStringLiteral("Anfang"));
    }

    void infoButtonShowsTheAboutBox()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        gui::AboutDialog* about = &window.dialogs().about();
        while_modal([&] { test::child<gui::FlatButton>(&window, "Btn_Info")->click(); },
                    [&] {
                        QVERIFY(about->isVisible());
                        test::child<QPushButton>(about, "LbButton1")->click();
                    });
        QVERIFY(!about->isVisible());
    }
};

MIRVANE_GUI_TEST(OptionsMainWindowTest);
#include "options_main_window_test.moc"
