/*
 * Exercises the main window through MainWindowHarness: folders and settings on a first start, step
 * buttons refusing without a project, geometry, texts and tool tips of each control, a remembered
 * project, what closing writes or reports, when the update timer runs, the maker's link, and how a
 * language reaches the window and its dialogs. Each test builds its own harness and writes any
 * settings with remember() before start(), so the window reads them while it is built. Controls
 * are found by object name. The dialogs come from the window's DialogSet, which builds each one on
 * first request and keeps it.
 */
#include "core/lang/language_file.h"
#include "gui/app/about_dialog.h"
#include "gui/app/new_project_dialog.h"
#include "gui/app/open_project_dialog.h"
#include "tests/gui/app/main_window_harness.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QLabel>
#include <QListWidget>
#include <QWindow>

using namespace mirvane;
using test::MainWindowHarness;

namespace {

// Step buttons that need an open project; 14 of these 17, from Btn_PROFINET_XML on, start hidden.
const char* const kStepButtons[] = {
    "Btn_Prm_Gen",        "Btn_EtherNetIP_Access",  "Btn_CreateBin",          "Btn_PROFINET_XML",
    "Btn_SNMP_Trap",      "Btn_SNMP_MIB",           "Btn_MQTT_Set_Topic",     "Btn_CAN_Rec_Frame",
    "Btn_CAN_Send_Frame", "Btn_KNX_Access",         "Btn_BACnet_SetAccess",   "Btn_BACnet_EDE_File",
    "Btn_PROFIBUS_GSD",   "Btn_SDO_Server_CANopen", "Btn_SDO_Client_CANopen", "Btn_PDO_CANopen",
    "Btn_CANopen_EDS",
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesFoldersAndRefusesEveryStep()
    {
        MainWindowHarness h;
        // The three folders are removed so that the start has to create them again.
        for (const auto& dir : {h.state.paths.master_dir, h.state.paths.projects_dir, h.state.paths.language_dir})
            std::filesystem::remove(dir);
        auto& window = h.start();

        for (const auto& dir : {h.state.paths.master_dir, h.state.paths.projects_dir, h.state.paths.language_dir})
            QVERIFY(std::filesystem::is_directory(dir));
        // Without a project both lines of the project box show the no-project texts, and under
        // default settings the update timer stays off.
        QCOMPARE(h.line(1), h.msg(9));
        QCOMPARE(h.line(2), h.msg(10));
        QVERIFY(!test::child<QTimer>(&window, "Timer_Update")->isActive());

        // Hidden buttons are dispatched like the visible ones.
        for (const char* name : kStepButtons) {
            h.prompts.clear();
            h.button(name)->click(); // hidden buttons too: through their clicked signal
            // Each refusal is exactly one error prompt with message 18; prompts are cleared before
            // every click so the counts do not add up.
            QCOMPARE(h.prompts.texts("error"), QStringList{h.msg(18)});
        }
        h.prompts.clear();
        // Btn_CreateBin is visible, so it is also pressed with a real mouse click, to check that
        // the same refusal arrives through mouse events.
        h.click("Btn_CreateBin");
        QCOMPARE(h.prompts.texts("error"), QStringList{h.msg(18)});

        window.close();
        // A complete file with the defaults.
        QVERIFY(std::filesystem::exists(h.base / kSettingsFileName));
        // The settings file is written at close even though nothing was changed, and it holds the
        // default project, address and language.
        const Settings written = read_settings(h.state.paths.base_dir);
        QCOMPARE(written.project_name, std::string());
        QCOMPARE(written.last_ip_address, std::string("192.168.2.205"));
        QCOMPARE(written.language_name, std::string("English"));
        // The flags are searched in the raw XML text, so each must be written as an explicit 0
        // rather than left out.
        for (const char* leaf :
             {"enable_internet", "enable_update", "enable_jump_field_tables", "Double_Click_Auto_Size"})
            QVERIFY(h.settings_file().find(std::string("<") + leaf + ">0</" + leaf + ">") != std::string::npos);
    }

    // Enter on a focused button presses it, as Space does.
    void enterPressesTheFocusedButton()
    {
        MainWindowHarness h;
        auto& window = h.start();
        window.show();
        // A key click reaches the focused button only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        h.button("Btn_Prm_Gen")->setFocus();
        QTest::keyClick(h.button("Btn_Prm_Gen"), Qt::Key_Return);
        QCOMPARE(h.prompts.texts("error"), QStringList{h.msg(18)});

        QWidget* shown = nullptr;
        // Btn_Info opens a modal dialog whose exec() blocks, so the zero timer records and rejects
        // whatever is modal; the check then proves it was the about dialog from the window's set.
        QTimer::singleShot(0, [&shown] {
            shown = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(shown)) dialog->reject();
        });
        h.button("Btn_Info")->setFocus();
        QTest::keyClick(h.button("Btn_Info"), Qt::Key_Return);
        QCOMPARE(shown, static_cast<QWidget*>(&window.dialogs().about()));
    }

    void layoutFollowsTheTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // width or height -1: sized by its text
        QTest::addColumn<bool>("visible");
        const auto row = [](const char* name, QRect geometry, bool visible = true) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << visible;
        };
        row("L_SW_Code", {16, 8, -1, -1});
        row("L_SW_Desc", {16, 42, -1, -1});
        // Rows marked false are hidden in the default layout; their positions are checked all the
        // same.
        row("LL_Update", {208, 19, -1, -1}, false);
        row("Btn_Info", {516, 8, 50, 50});
        row("Btn_Opz", {574, 8, 50, 50});
        row("Btn_Close", {632, 8, 50, 50});
        row("Shape2", {80, 70, 348, 36});
        row("L_Name_Conf", {87, 75, -1, -1});
        row("L_Name_Conf_L2", {87, 88, -1, -1});
        row("L_Begin", {16, 84, -1, -1});
        row("L_Step_1", {16, 128, -1, -1});
        row("Btn_New", {80, 112, 170, 36});
        row("Btn_Open", {258, 112, 170, 36});
        row("L_Step_2", {16, 172, -1, -1});
        row("Btn_Prm_Gen", {80, 156, 170, 36});
        row("L_Step_3", {16, 216, -1, -1});
        row("Btn_EtherNetIP_Access", {80, 200, 170, 36});
        row("L_Step_4", {16, 260, -1, -1});
        row("L_Talvenor", {565, 260, -1, -1});
        row("Btn_CreateBin", {80, 244, 170, 36});
        row("Shape1", {10, 295, 674, 1});
        row("L_Step_5", {16, 304, -1, -1}, false);
        row("L_Step_6", {16, 348, -1, -1}, false);
        row("L_Step_7", {16, 392, -1, -1}, false);
        row("L_Step_8", {16, 436, -1, -1}, false);
    }
    void layoutFollowsTheTable()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        MainWindowHarness h;
        auto& window = h.start();
        window.show();
        const auto* widget = window.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->pos(), geometry.topLeft());
        // A width of -1 marks a label sized by its text, so only its position is compared.
        if (geometry.width() > 0) QCOMPARE(widget->size(), geometry.size());
        QCOMPARE(widget->isVisible(), visible);
    }

    void windowFrameAndTexts()
    {
        MainWindowHarness h;
        auto& window = h.start();
        QCOMPARE(window.size(), QSize(694, 396));
        // Equal minimum and maximum sizes fix the window at 694 by 396.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // Neither a minimize nor a maximize button is offered, but the system menu stays.
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(window.windowFlags() & Qt::WindowSystemMenuHint);
        QCOMPARE(window.windowTitle(), QString::fromLatin1(kSwTitle));
        QCOMPARE(test::child<QLabel>(&window, "L_SW_Code")->text(), QString::fromLatin1(kSwCode));
        QCOMPARE(test::child<QLabel>(&window, "L_SW_Desc")->text(), QString::fromLatin1(kSwDesc));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(248, 247, 237));
        QCOMPARE(test::child<QLabel>(&window, "L_Talvenor")->cursor().shape(), Qt::PointingHandCursor);

        struct Texts {
            const char* name;
            int caption; // -1: an icon button without caption
            int hint;
        };
        const Texts buttons[] = {
            {"Btn_Info", -1, 12},
            {"Btn_Opz", -1, 13},
            {"Btn_Close", -1, 14},
            {"Btn_New", 15, 22},
            {"Btn_Open", 16, 23},
            {"Btn_CreateBin", 17, 26},
            {"Btn_Prm_Gen", 20, 24},
            {"Btn_EtherNetIP_Access", 21, 25},
            {"Btn_PROFINET_XML", 27, 28},
            {"Btn_SNMP_Trap", 29, 30},
            {"Btn_SNMP_MIB", 31, 32},
            {"Btn_MQTT_Set_Topic", 33, 34},
            {"Btn_CAN_Rec_Frame", 35, 36},
            {"Btn_CAN_Send_Frame", 37, 38},
            {"Btn_KNX_Access", 39, 40},
            {"Btn_BACnet_SetAccess", 41, 42},
            {"Btn_BACnet_EDE_File", 43, 44},
            {"Btn_PROFIBUS_GSD", 45, 46},
            {"Btn_SDO_Server_CANopen", 47, 48},
            {"Btn_SDO_Client_CANopen", 49, 50},
            {"Btn_PDO_CANopen", 51, 52},
            {"Btn_CANopen_EDS", 53, 54},
        };
        for (const auto& b : buttons) {
            const auto* button = h.button(b.name);
            QVERIFY2(button, b.name);
            // Icon buttons carry no caption; every button's tool tip comes from its hint message.
            QCOMPARE(button->text(), b.caption < 0 ? QString() : h.msg(b.caption));
            QCOMPARE(button->toolTip(), h.msg(b.hint));
            // Buttons with a caption index of 27 or above, Btn_PROFINET_XML and after, start
            // hidden.
            QCOMPARE(button->isHidden(), b.caption >= 27);
        }
        // L_Step_1 to L_Step_8 take messages 1 to 8 in order, so L_Step_3 shows message 3; L_Begin
        // takes message 0.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(test::child<QLabel>(&window, qPrintable(QStringLiteral("L_Step_%1").arg(i + 1)))->text(),
                     h.msg(i + 1));
        QCOMPARE(test::child<QLabel>(&window, "L_Begin")->text(), h.msg(0));
        // 60000 ms, one check per minute while the timer runs.
        QCOMPARE(test::child<QTimer>(&window, "Timer_Update")->interval(), 60000);
    }

    void rememberedProjectOpensWhenItsFolderExists()
    {
        MainWindowHarness h;
        std::filesystem::create_directory(h.state.paths.projects_dir / "Plant 1");
        test::write_text(h.state.paths.projects_dir / "Plant 1" / "ParGen.xml",
                         "<Par_Gen/>"); // else the GSD button refuses
        Settings settings;
        settings.project_name = "Plant 1";
        h.remember(settings);
        h.start();

        // The project files are set up from the remembered folder, with ParGen.xml as the general
        // parameter file.
        QCOMPARE(h.state.project.dir, h.state.paths.projects_dir / "Plant 1");
        QCOMPARE(h.state.project.files.par_gen_file, h.state.paths.projects_dir / "Plant 1" / "ParGen.xml");
        QCOMPARE(h.line(1), h.msg(11));
        QCOMPARE(h.line(2), QStringLiteral("Plant 1"));
        // With a project open every step button must pass its project check; any dialog a button
        // opens is cancelled, and no error prompt may appear.
        for (const char* name : kStepButtons)
            h.click_cancelling_dialogs(name);
        QVERIFY(h.prompts.texts("error").isEmpty());
    }

    void rememberedProjectWhoseFolderIsGoneStaysRemembered()
    {
        MainWindowHarness h;
        Settings settings;
        settings.project_name = "Gone";
        h.remember(settings);
        // The file is captured before start, and close must leave it byte for byte unchanged,
        // including the name of the vanished project.
        const std::string before = h.settings_file();
        h.start();

        QVERIFY(!h.state.project.is_open());
        QCOMPARE(h.line(1), h.msg(9));
        QCOMPARE(h.line(2), h.msg(10));
        h.window->close();
        QCOMPARE(h.settings_file(), before);
    }

    void closingFromTheWindowManagerWritesWhatBtnCloseWrites()
    {
        Settings settings;
        settings.project_name = "Plant";
        settings.last_ip_address = "10.0.0.7";
        settings.internet_enabled = true;
        settings.auto_size_on_double_click = true;

        MainWindowHarness by_button;
        by_button.remember(settings);
        by_button.start();
        // The file is deleted after start, so whatever is compared afterwards was written by the
        // close itself.
        std::filesystem::remove(by_button.base / kSettingsFileName);
        by_button.click("Btn_Close");

        MainWindowHarness by_system_menu;
        by_system_menu.remember(settings);
        auto& window = by_system_menu.start();
        std::filesystem::remove(by_system_menu.base / kSettingsFileName);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.windowHandle()->close(); // what the system menu, Alt+F4 and the title bar do

        QVERIFY(!window.isVisible());
        QVERIFY(!by_button.window->isVisible());
        // Closing by button and through the window handle must produce identical files, and the
        // remembered address must be in them.
        QCOMPARE(by_system_menu.settings_file(), by_button.settings_file());
        QVERIFY(by_button.settings_file().find("<ipaddress>10.0.0.7</ipaddress>") != std::string::npos);
    }

    // A settings file that cannot be written is reported, not lost silently.
    void unwritableSettingsFileIsReportedAtClose()
    {
        MainWindowHarness h;
        std::filesystem::create_directory(h.base / kSettingsFileName); // in the way of the file
        auto& window = h.start();
        window.show();
        window.close();
        // Exactly one error prompt, naming the settings file, and the window still closes.
        QCOMPARE(h.prompts.texts("error").size(), 1);
        QVERIFY(h.prompts.texts("error").front().contains(QString::fromLatin1(kSettingsFileName)));
        QVERIFY(!window.isVisible());
    }

    void updateTimerRunsOnlyWithInternetAndUpdateCheck_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("update_check");
        QTest::addColumn<bool>("active");
        // The timer runs only when both internet access and the update check are on.
        QTest::newRow("both") << true << true << true;
        QTest::newRow("internet only") << true << false << false;
        QTest::newRow("update check only") << false << true << false;
        QTest::newRow("neither") << false << false << false;
    }
    void updateTimerRunsOnlyWithInternetAndUpdateCheck()
    {
        QFETCH(bool, internet);
        QFETCH(bool, update_check);
        QFETCH(bool, active);
        MainWindowHarness h;
        Settings settings;
        settings.internet_enabled = internet;
        settings.update_check_enabled = update_check;
        h.remember(settings);
        QCOMPARE(test::child<QTimer>(&h.start(), "Timer_Update")->isActive(), active);
    }

    void makersLinkOpensTheHomePageOfTheConfiguredSite()
    {
        MainWindowHarness h;
        h.state.web_base = "http://127.0.0.1:9/";
        auto& window = h.start();
        // The link shows only the host of the configured web base, without scheme or port, and a
        // click opens the home page under that base.
        QCOMPARE(test::child<QLabel>(&window, "L_Talvenor")->text(), QStringLiteral("127.0.0.1"));
        QTest::mouseClick(test::child<QLabel>(&window, "L_Talvenor"), Qt::LeftButton);
        QCOMPARE(h.browser.opened, QStringList{"http://127.0.0.1:9/HOME/default.asp?frompg=SW40312"});
    }

    void rememberedLanguageReachesEveryDialogAtStart()
    {
        MainWindowHarness h;
        // The language file holds only the STR lines listed; the checks cover the main window and
        // both project dialogs, which are built only after the language was loaded.
        test::write_text(h.state.paths.language_dir / "Deutsch.lng",
                         "STR15 = Neue Konfiguration\nSTR100 = Neue Konfiguration anlegen\n"
                         "STR200 = Konfiguration öffnen\n");
        Settings settings;
        settings.language_name = "Deutsch";
        h.remember(settings);
        auto& window = h.start();
        QCOMPARE(test::child<gui::FlatButton>(&window, "Btn_New")->text(), QStringLiteral("Neue Konfiguration"));
        QCOMPARE(window.dialogs().new_project().windowTitle(), QStringLiteral("Neue Konfiguration anlegen"));
        QCOMPARE(window.dialogs().open_project().windowTitle(), QStringLiteral("Konfiguration öffnen"));
    }

    void languageChangeReappliesEveryText()
    {
        MainWindowHarness h;
        auto& window = h.start();
        h.open_project("Plant");
        test::write_text(h.state.paths.language_dir / "Deutsch.lng",
                         "STR1 = Schritt 1\nSTR11 = ¶Geöffnete Konfiguration : ¶\nSTR14 = Beenden\n"
                         "STR16 = Konfiguration öffnen\nSTR53 = EDS-Datei\nSTR102 = Name\nSTR205 = Auswahl\n");
        h.state.settings.language_name = "Deutsch";
        // Both dialogs are built before the switch, so the checks prove the new texts reach
        // dialogs that already exist.
        window.dialogs().new_project();
        window.dialogs().open_project();
        // The messages are reloaded into the state first, and apply_language then sets the texts
        // from the reloaded table.
        load_language(h.state.messages, h.state.paths.language_dir, h.state.settings.language_name);
        window.apply_language();

        QCOMPARE(test::child<QLabel>(&window, "L_Step_1")->text(), QStringLiteral("Schritt 1"));
        QCOMPARE(h.line(1), QStringLiteral("Geöffnete Konfiguration : "));
        QCOMPARE(h.line(2), QStringLiteral("Plant"));
        QCOMPARE(test::child<gui::FlatButton>(&window, "Btn_Close")->toolTip(), QStringLiteral("Beenden"));
        QCOMPARE(test::child<gui::FlatButton>(&window, "Btn_Open")->text(), QStringLiteral("Konfiguration öffnen"));
        QCOMPARE(h.button("Btn_CANopen_EDS")->text(), QStringLiteral("EDS-Datei"));
        QCOMPARE(test::child<QLabel>(&window.dialogs().new_project(), "Label1")->text(), QStringLiteral("Name"));
        QCOMPARE(test::child<QListWidget>(&window.dialogs().open_project(), "ListBox1")->toolTip(),
                 QStringLiteral("Auswahl"));
    }

    void dialogsAreBuiltOnFirstUseAndKept()
    {
        MainWindowHarness h;
        auto& window = h.start();
        gui::DialogSet& dialogs = window.dialogs();
        // Nothing is built at start: the built list is empty and the window has no dialog
        // children.
        QVERIFY(dialogs.built().empty());
        QVERIFY(window.findChildren<QDialog*>().isEmpty());

        gui::ConfigDialog* about = &dialogs.about();
        // A second request returns the same object and builds nothing more.
        QCOMPARE(&dialogs.about(), about);
        QCOMPARE(dialogs.built().size(), std::size_t(1));
    }

    void everyDialogIsBuiltOnceAsChildOfTheMainWindow()
    {
        MainWindowHarness h;
        auto& window = h.start();
        // After build_all, the new and open project dialogs lead the built list; object names are
        // unique, and each dialog is a hidden child of the main window.
        window.dialogs().build_all();
        const auto& all = window.dialogs().built();
        QVERIFY(all.size() >= 2);
        QCOMPARE(all[0], static_cast<gui::ConfigDialog*>(&window.dialogs().new_project()));
        QCOMPARE(all[1], static_cast<gui::ConfigDialog*>(&window.dialogs().open_project()));
        QSet<QString> names;
        for (const auto* dialog : all) {
            QVERIFY2(!names.contains(dialog->objectName()), qPrintable(dialog->objectName()));
            names.insert(dialog->objectName());
            QCOMPARE(dialog->parentWidget(), &window);
            QVERIFY(!dialog->isVisible());
        }
    }
};

MIRVANE_GUI_TEST(MainWindowTest);
#include "main_window_test.moc"
