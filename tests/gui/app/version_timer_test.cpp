/*
 * Checks the main window's periodic version check. For each mix of the internet and update-check
 * settings, it checks whether the update timer runs at start. Each tick should show or hide the
 * "new version" link, depending on the version text a TinySite serves. A manual check from the
 * options dialog should change only that dialog's label. Started writes the settings and web_base
 * before the window is built, so both are in place at construction.
 */
#include "core/project/settings_file.h"
#include "core/project/version_check.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/app/options_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/app/version_site.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace mirvane;

namespace {

// The main window started with the given flags in the settings file, asking `site`.
struct Started {
    test::GuiFixture f;
    test::TinySite site;
    std::unique_ptr<gui::MainWindow> window;

    // The settings file is written and web_base pointed at the local site before MainWindow
    // exists, so the window starts with these values.
    Started(bool internet, bool check)
    {
        f.state.settings.internet_enabled = internet;
        f.state.settings.update_check_enabled = check;
        write_settings(f.state.settings, f.state.paths.base_dir);
        f.state.web_base = site.base();
        window = std::make_unique<gui::MainWindow>(f.state, f.prompts, f.browser);
    }
};

} // namespace

class VersionTimerTest : public QObject {
    Q_OBJECT
private slots:
    // Four rows cover every combination, and only "both" expects a running timer.
    void timerAtStart_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("check");
        QTest::newRow("both") << true << true;
        QTest::newRow("internet only") << true << false;
        QTest::newRow("check only") << false << true;
        QTest::newRow("none") << false << false;
    }
    void timerAtStart()
    {
        QFETCH(bool, internet);
        QFETCH(bool, check);
        Started s(internet, check);
        // The interval equals kFirstCheckIntervalMs in all four rows, even when the timer is
        // stopped.
        QCOMPARE(test::child<QTimer>(s.window.get(), "Timer_Update")->isActive(), internet && check);
        QCOMPARE(test::child<QTimer>(s.window.get(), "Timer_Update")->interval(), kFirstCheckIntervalMs);
        QVERIFY(test::child<QLabel>(s.window.get(), "LL_Update")->isHidden());
    }

    void eachTickShowsOrHidesTheLink()
    {
        Started s(true, true);
        // The two replies serve two ticks in order. "VER. 1.002" is expected to reveal the link,
        // and "VER. 1.001" to hide it again.
        s.site.responses << test::http_response(200, "VER. 1.002") << test::http_response(200, "VER. 1.001");
        QLabel* link = test::child<QLabel>(s.window.get(), "LL_Update");

        s.window->on_update_timer();
        QVERIFY(!test::child<QTimer>(s.window.get(), "Timer_Update")->isActive()); // while the site is asked
        QTRY_VERIFY(!link->isHidden());
        const QString download = QString::fromStdString(download_page_url(s.f.state.web_base));
        QCOMPARE(link->text(), "<a href=\"" + download + "\">New Version Available. Click Here for more Details</a>");
        QVERIFY(test::child<QTimer>(s.window.get(), "Timer_Update")->isActive());
        // After the first answer, the timer restarts with the longer next-check interval.
        QCOMPARE(test::child<QTimer>(s.window.get(), "Timer_Update")->interval(), kNextCheckIntervalMs);
        // Activating the link sends the URL to the fixture's browser, which records it in opened.
        emit link->linkActivated(download);
        QCOMPARE(s.f.browser.opened, QStringList{download});

        s.window->on_update_timer();
        QTRY_VERIFY(link->isHidden());
        QTRY_VERIFY(test::child<QTimer>(s.window.get(), "Timer_Update")->isActive());
        // Two ticks made exactly two requests.
        QCOMPARE(s.site.requests.size(), 2);
    }

    void theManualCheckLeavesTheMainWindowAlone()
    {
        Started s(true, true);
        s.site.responses << test::http_response(200, "VER. 1.002");
        gui::OptionsDialog* options = &s.window->dialogs().options();
        // Btn_Opz runs the options dialog modally, so these clicks are queued with a zero timer to
        // run inside its event loop. Cancel ends that loop and lets the checks below run.
        QTimer::singleShot(0, [&] {
            test::child<QPushButton>(options, "Btn_Check_Update")->click();
            QTRY_VERIFY(!test::child<QLabel>(options, "LL_Check_Update")->isHidden());
            test::child<QPushButton>(options, "Btn_Cancel")->click();
        });
        s.window->findChild<QAbstractButton*>("Btn_Opz")->click();
        QVERIFY(test::child<QLabel>(options, "LL_Check_Update")->text().contains("New Version Available"));
        // The result shows only in the dialog, and the main window's link stays hidden.
        QVERIFY(test::child<QLabel>(s.window.get(), "LL_Update")->isHidden());
    }
};

MIRVANE_GUI_TEST(VersionTimerTest);
#include "version_timer_test.moc"
