/*
 * Tests the dialog that updates a device over Ethernet: an address typed into four boxes, an
 * option combo and a read-back box, and an Update button that checks the address through an echo
 * service before anything is kept. When the check is answered, the dialog stores the address and
 * choices in the shared state, writes Ethernet_Update.xml in the base folder, makes sure the files
 * it names are there, starts the tool through a launcher and reports how the tool ended in one
 * prompt. BootFixture supplies fake echo, clock and launcher services, and the tests read the
 * outcome from the prompts, the state, the job file and the counters of the fakes. Some tests pass
 * nullptr for the echo service, which makes the dialog use its real client, or for the launcher,
 * which leaves the dialog with no tool to start.
 */
#include "core/update/bank_image.h"
#include "core/update/process_launcher.h"
#include "gui/update/update_device_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/update/update_fakes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace mirvane;
using gui::UpdateDeviceDialog;

namespace {

// The firmware and the configuration image that a job names.
void install_job_files(test::GuiFixture& f)
{
    // Puts in place the firmware file in the master folder and the configuration image at
    // bank_file_path of the project, so a job for option 0 finds both. Tests of missing files
    // remove them again afterwards.
    std::filesystem::create_directories(f.state.paths.master_dir);
    test::write_text(f.state.paths.master_dir / "Sim40312.sim", "firmware");
    // Relies on the project being open, since the image path is derived from state.project.dir.
    test::write_text(bank_file_path(f.state.project.dir), "image");
}

// The dialog over a fresh base folder with an open project and fake services.
struct BootFixture {
    test::GuiFixture f;
    test::FakeEcho echo;
    test::FakeClock clock;
    test::FakeLauncher launcher;
    UpdateDeviceDialog boot{f.ctx, nullptr, &echo, &launcher};

    // The project is opened before the job files are installed, because the image path depends on
    // the open project.
    BootFixture()
    {
        f.open_project("plant");
        install_job_files(f);
        boot.set_check_clock(clock);
    }
    // Fills E_IP1 to E_IP4 in order. Passing empty strings clears all four boxes.
    void set_address(const char* a, const char* b, const char* c, const char* d)
    {
        test::child<QLineEdit>(&boot, "E_IP1")->setText(QString::fromLatin1(a));
        test::child<QLineEdit>(&boot, "E_IP2")->setText(QString::fromLatin1(b));
        test::child<QLineEdit>(&boot, "E_IP3")->setText(QString::fromLatin1(c));
        test::child<QLineEdit>(&boot, "E_IP4")->setText(QString::fromLatin1(d));
    }
    // The job is written in the base folder, not in the project folder.
    std::filesystem::path job_file() const { return f.state.paths.base_dir / "Ethernet_Update.xml"; }
};

// Gathers the four boxes in order so that one QStringList comparison checks the whole address.
QStringList box_texts(UpdateDeviceDialog& boot)
{
    QStringList texts;
    for (const char* name : {"E_IP1", "E_IP2", "E_IP3", "E_IP4"})
        texts << test::child<QLineEdit>(&boot, name)->text();
    return texts;
}

} // namespace

class BootDialogTest : public QObject {
    Q_OBJECT
private slots:
    void firstShowingStartsFromTheProgramDefaults()
    {
        BootFixture b;
        b.boot.show();
        QCOMPARE(box_texts(b.boot), QStringList({"192", "168", "2", "205"}));
        QCOMPARE(test::child<QComboBox>(&b.boot, "CB_Update_Options")->currentIndex(), 0);
        QCOMPARE(test::child<QComboBox>(&b.boot, "CB_Update_Options")->currentText(),
                 QString("Firmware + Configuration"));
        QCOMPARE(test::child<QComboBox>(&b.boot, "CB_Update_Options")->count(), 3);
        QVERIFY(test::child<QCheckBox>(&b.boot, "CB_Update_Option_Read_Back")->isChecked());
        QCOMPARE(b.boot.windowTitle(), QString("Update Device by Ethernet (UDP)"));
        QCOMPARE(test::child<QLabel>(&b.boot, "L_SW_Desc")->text(), QString("Update Device Using the Ethernet Port"));
        QCOMPARE(b.boot.size(), QSize(449, 230));
        QVERIFY(test::child<QWidget>(&b.boot, "P_IP_Address")->isVisible());
        QVERIFY(test::child<QWidget>(&b.boot, "P_Options")->isVisible());
        QVERIFY(!test::child<QWidget>(&b.boot, "P_Serial")->isVisible());
        QVERIFY(!test::child<QWidget>(&b.boot, "P_Eth_Search")->isVisible());
        QCOMPARE(test::child<QPushButton>(&b.boot, "Btn_Update")->text(), QString("Execute Update Firmware"));
        QCOMPARE(test::child<QLineEdit>(&b.boot, "E_IP3")->toolTip(), QString("Insert third byte of IP Address"));
    }

    // "10.0.0" has only three parts, so it is not used. All four boxes show 0 rather than the
    // program defaults.
    void invalidRememberedAddressLeavesTheBoxes()
    {
        BootFixture b;
        b.f.state.settings.last_ip_address = "10.0.0";
        b.boot.show();
        QCOMPARE(box_texts(b.boot), QStringList({"0", "0", "0", "0"}));
    }

    // Every opening starts in the first box with its text selected, so typing
    // replaces the remembered address.
    void eachOpeningStartsInTheFirstBoxSelected()
    {
        // Before hiding, the first pass clears the selection with End and moves focus to the
        // combo. The second pass therefore shows that focus and selection are set again on each
        // opening, not left over from the last one.
        BootFixture b;
        for (int opening = 0; opening < 2; ++opening) {
            b.boot.show();
            b.boot.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&b.boot));
            QCOMPARE(b.boot.focusWidget(), test::child<QLineEdit>(&b.boot, "E_IP1"));
            QCOMPARE(test::child<QLineEdit>(&b.boot, "E_IP1")->selectedText(), QStringLiteral("192"));
            QTest::keyClick(test::child<QLineEdit>(&b.boot, "E_IP1"), Qt::Key_End);
            test::child<QComboBox>(&b.boot, "CB_Update_Options")->setFocus();
            b.boot.hide();
        }
    }

    // Focus starts in E_IP1, so the walk begins at E_IP2. Cancel comes before Update, and Tab
    // after Update wraps back to E_IP1.
    void tabWalksTheBoxesTheOptionsAndTheButtons()
    {
        BootFixture b;
        b.boot.show();
        b.boot.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b.boot));
        const QList<QWidget*> order = {test::child<QLineEdit>(&b.boot, "E_IP2"),
                                       test::child<QLineEdit>(&b.boot, "E_IP3"),
                                       test::child<QLineEdit>(&b.boot, "E_IP4"),
                                       test::child<QComboBox>(&b.boot, "CB_Update_Options"),
                                       test::child<QCheckBox>(&b.boot, "CB_Update_Option_Read_Back"),
                                       test::child<QPushButton>(&b.boot, "Btn_Cancel"),
                                       test::child<QPushButton>(&b.boot, "Btn_Update"),
                                       test::child<QLineEdit>(&b.boot, "E_IP1")};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // Enter in an address box starts nothing; on a focused button it presses it.
    void enterPressesOnlyAFocusedButton()
    {
        // Return in an address box makes no echo call and leaves the dialog open. Return on the
        // focused Update button makes the usual two echo calls and one launch, and Enter on Cancel
        // closes the dialog as Rejected.
        BootFixture b;
        b.boot.show();
        b.boot.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b.boot));
        b.set_address("10", "0", "0", "9");
        QTest::keyClick(test::child<QLineEdit>(&b.boot, "E_IP4"), Qt::Key_Return);
        QCOMPARE(b.echo.calls.load(), 0);
        QVERIFY(b.boot.isVisible());

        test::child<QPushButton>(&b.boot, "Btn_Update")->setFocus();
        QTest::keyClick(test::child<QPushButton>(&b.boot, "Btn_Update"), Qt::Key_Return);
        QCOMPARE(b.echo.calls.load(), 2);
        QCOMPARE(b.launcher.started.size(), std::size_t{1});

        test::child<QPushButton>(&b.boot, "Btn_Cancel")->setFocus();
        QTest::keyClick(test::child<QPushButton>(&b.boot, "Btn_Cancel"), Qt::Key_Enter);
        QVERIFY(!b.boot.isVisible());
        QCOMPARE(b.boot.result(), int(QDialog::Rejected));
    }

    // Typing "10.0.0.9." one key at a time: each full stop moves to the next box and none is
    // inserted. The last one, in E_IP4, has no box to move to, so focus stays there and E_IP4
    // holds "9".
    void fullStopMovesToTheNextBoxAndIsNeverInserted()
    {
        BootFixture b;
        b.boot.show();
        QVERIFY(QTest::qWaitForWindowActive(&b.boot));
        b.set_address("", "", "", "");
        test::child<QLineEdit>(&b.boot, "E_IP1")->setFocus();
        for (const QChar c : QString("10.0.0.9.")) {
            // The focused widget is read again before every key, because the full stops move focus
            // between the boxes.
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, c.toLatin1());
        }
        QCOMPARE(box_texts(b.boot), QStringList({"10", "0", "0", "9"}));
        QCOMPARE(QApplication::focusWidget(), test::child<QLineEdit>(&b.boot, "E_IP4"));
    }

    // Option 2 is the image-only choice, as the missing-file rows show, so the firmware name must
    // not appear in the job. Read-back off is written as 0. The address and choices are stored,
    // one information prompt is shown, the tool at update_tool_path is started, and the dialog
    // stays open.
    void answeredCheckStoresTheChoicesWritesTheJobAndRunsTheTool()
    {
        BootFixture b;
        b.boot.show();
        b.set_address("10", "0", "0", "9");
        test::child<QComboBox>(&b.boot, "CB_Update_Options")->setCurrentIndex(2);
        test::child<QCheckBox>(&b.boot, "CB_Update_Option_Read_Back")->setChecked(false);
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();

        QCOMPARE(b.f.prompts.texts("information"),
                 QStringList({"The update tool Ethernet_Update ended normally after 0 s."}));
        QCOMPARE(b.f.prompts.shown.size(), std::size_t{1});
        QCOMPARE(b.echo.calls.load(), 2);
        QCOMPARE(b.f.state.settings.last_ip_address, std::string("10.0.0.9"));
        QCOMPARE(b.f.state.update.update_option, 2);
        QCOMPARE(b.f.state.update.read_back, false);
        const std::string job = test::read_text(b.job_file());
        QVERIFY(job.find("<IP_Address_Dev>10.0.0.9</IP_Address_Dev>") != std::string::npos);
        QVERIFY(job.find("<Ope_Read_Back>0</Ope_Read_Back>") != std::string::npos);
        QVERIFY(job.find("Sim40312.sim") == std::string::npos);
        QCOMPARE(b.launcher.started.size(), std::size_t{1});
        QCOMPARE(b.launcher.started.front(), update_tool_path(b.f.state.paths.base_dir));
        QVERIFY(b.boot.isVisible()); // the dialog stays open
    }

    // Three ways a check fails. No answer and an answer of zero bytes both give "Device Not
    // Found!" as a warning. An unusable address, here with E_IP2 left empty, gives the error text.
    void failedCheckShowsItsMessageAndKeepsNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("second_box");
        QTest::newRow("no answer") << int(EchoReply::Kind::TimedOut) << 0 << "warning"
                                   << "Device Not Found!"
                                   << "0";
        QTest::newRow("empty reply") << int(EchoReply::Kind::Answered) << 0 << "warning"
                                     << "Device Not Found!"
                                     << "0";
        QTest::newRow("unusable address") << int(EchoReply::Kind::Unusable) << 0 << "error"
                                          << "Error!!! Check the Ip Address"
                                          << "";
    }
    void failedCheckShowsItsMessageAndKeepsNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, bytes);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, second_box);
        BootFixture b;
        // The fake's reply is made of the kind, the byte count and a message.
        b.echo.reply = {static_cast<EchoReply::Kind>(kind), static_cast<std::size_t>(bytes), "bad"};
        b.boot.show();
        b.set_address("10", "0", "0", "9");
        test::child<QLineEdit>(&b.boot, "E_IP2")->setText(second_box);
        test::child<QComboBox>(&b.boot, "CB_Update_Options")->setCurrentIndex(1);
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();

        // Nothing is kept: the remembered address stays the default, the option stays 0 although
        // the combo showed 1, no job file is written and nothing is started.
        QCOMPARE(b.f.prompts.texts(box), QStringList({text}));
        QCOMPARE(b.f.prompts.shown.size(), std::size_t{1});
        QCOMPARE(b.f.state.settings.last_ip_address, std::string("192.168.2.205"));
        QCOMPARE(b.f.state.update.update_option, 0);
        QVERIFY(!std::filesystem::exists(b.job_file()));
        QVERIFY(b.launcher.started.empty());
    }

    // The system's reason is added below the error text, after a blank line.
    void unusableSystemIsNamedUnderTheMessage()
    {
        BootFixture b;
        b.echo.reply = {EchoReply::Kind::Unusable, 0, "cannot open an ICMP socket: Operation not permitted"};
        b.boot.show();
        b.set_address("10", "0", "0", "9");
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();
        QCOMPARE(b.f.prompts.texts("error"),
                 QStringList({"Error!!! Check the Ip Address\n\ncannot open an ICMP socket: Operation not permitted"}));
    }

    // With a null echo service the dialog uses its real client. An empty third box makes the
    // address unusable, and the error comes with no added reason and no launch.
    void emptyBoxIsAnUnusableAddressForTheRealClient()
    {
        test::GuiFixture f;
        test::FakeLauncher launcher;
        UpdateDeviceDialog boot(f.ctx, nullptr, nullptr, &launcher);
        boot.show();
        test::child<QLineEdit>(&boot, "E_IP1")->setText("127");
        test::child<QLineEdit>(&boot, "E_IP2")->setText("0");
        test::child<QLineEdit>(&boot, "E_IP3")->clear(); // "127.0..1": rejected before anything is sent
        test::child<QLineEdit>(&boot, "E_IP4")->setText("1");
        test::child<QPushButton>(&boot, "Btn_Update")->click();
        QCOMPARE(f.prompts.texts("error"), QStringList({"Error!!! Check the Ip Address"}));
        QVERIFY(launcher.started.empty());
    }

    // Cancel throws away what was changed. The next showing returns to the stored option,
    // read-back and address.
    void cancelKeepsTheEarlierChoices()
    {
        BootFixture b;
        b.boot.show();
        test::child<QComboBox>(&b.boot, "CB_Update_Options")->setCurrentIndex(2);
        test::child<QCheckBox>(&b.boot, "CB_Update_Option_Read_Back")->setChecked(false);
        b.set_address("10", "1", "1", "1");
        test::child<QPushButton>(&b.boot, "Btn_Cancel")->click();
        QVERIFY(!b.boot.isVisible());
        b.boot.show();
        QCOMPARE(test::child<QComboBox>(&b.boot, "CB_Update_Options")->currentIndex(), 0);
        QVERIFY(test::child<QCheckBox>(&b.boot, "CB_Update_Option_Read_Back")->isChecked());
        QCOMPARE(box_texts(b.boot), QStringList({"192", "168", "2", "205"}));

        // After an update the next showing starts from what was used.
        test::child<QComboBox>(&b.boot, "CB_Update_Options")->setCurrentIndex(1);
        b.set_address("10", "0", "0", "9");
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();
        // click() on Update returns only after the check and the tool have finished, so Cancel
        // here closes a dialog whose update is done and whose choices are stored.
        test::child<QPushButton>(&b.boot, "Btn_Cancel")->click();
        b.boot.show();
        QCOMPARE(test::child<QComboBox>(&b.boot, "CB_Update_Options")->currentIndex(), 1);
        QCOMPARE(box_texts(b.boot), QStringList({"10", "0", "0", "9"}));
    }

    // The check lasts 100 ms and click() does not return until it ends, so the 30 ms timer fires
    // during it. Both start_update() and a second click are then ignored: there are still only two
    // echo calls and one launch, and Update is enabled again afterwards.
    void secondPressDuringACheckDoesNothing()
    {
        BootFixture b;
        b.echo.delay_ms = 100;
        b.boot.show();
        bool was_checking = false;
        QTimer::singleShot(30, &b.boot, [&] {
            was_checking = b.boot.checking();
            b.boot.start_update();
            test::child<QPushButton>(&b.boot, "Btn_Update")->click();
        });
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();
        QVERIFY(was_checking);
        QCOMPARE(b.echo.calls.load(), 2);
        QCOMPARE(b.launcher.started.size(), std::size_t{1});
        QVERIFY(test::child<QPushButton>(&b.boot, "Btn_Update")->isEnabled());
    }

    // Cancel pressed 30 ms into a 100 ms check closes the dialog and keeps nothing. No address is
    // stored, no tool is started and no prompt is shown.
    void cancelDuringACheckKeepsNothing()
    {
        BootFixture b;
        b.echo.delay_ms = 100;
        b.boot.show();
        b.set_address("10", "0", "0", "9");
        QTimer::singleShot(30, &b.boot, [&] { test::child<QPushButton>(&b.boot, "Btn_Cancel")->click(); });
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();
        QVERIFY(!b.boot.isVisible());
        QCOMPARE(b.f.state.settings.last_ip_address, std::string("192.168.2.205"));
        QVERIFY(b.launcher.started.empty());
        QVERIFY(b.f.prompts.shown.empty());
    }

    // A null launcher leaves the dialog with no tool to start. The error names the tool's path,
    // and the job file has already been written by then.
    void missingToolIsReportedWithItsPath()
    {
        test::GuiFixture f;
        f.open_project("plant");
        install_job_files(f);
        test::FakeEcho echo;
        UpdateDeviceDialog boot(f.ctx, nullptr, &echo, nullptr);
        boot.show();
        test::child<QPushButton>(&boot, "Btn_Update")->click();
        const QStringList errors = f.prompts.texts("error");
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains(gui::qpath(update_tool_path(f.state.paths.base_dir))),
                 qPrintable(errors.front()));
        QVERIFY(std::filesystem::exists(f.state.paths.base_dir / "Ethernet_Update.xml"));
    }

    // The check may last 5 seconds: the cursor and a status line say that it runs.
    void checkShowsABusyCursorAndCountsTheSeconds()
    {
        BootFixture b;
        b.echo.delay_ms = 100;
        b.boot.show();
        b.set_address("10", "0", "0", "9");
        auto* status = test::child<QLabel>(&b.boot, "L_Check_Status");
        QVERIFY(status->text().isEmpty());
        Qt::CursorShape during = Qt::ArrowCursor;
        QString status_during;
        // Sampled at 30 ms, while the 100 ms check is running. Afterwards the cursor is back to
        // the arrow and the status line is empty.
        QTimer::singleShot(30, &b.boot, [&] {
            during = b.boot.cursor().shape();
            status_during = status->text();
        });
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();
        QCOMPARE(during, Qt::BusyCursor);
        QCOMPARE(status_during, QStringLiteral("Checking 10.0.0.9 ... 0 s"));
        QCOMPARE(b.boot.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(status->text().isEmpty());
    }

    // The tool would find a missing file only after reaching the device.
    void missingJobFileIsReportedBeforeTheToolStarts_data()
    {
        // Option 1 sends only the firmware, option 2 only the image and option 0 both. When both
        // are missing under option 0, the firmware is the one reported.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("removed");
        QTest::newRow("firmware") << 1 << "MASTER/Sim40312.sim";
        QTest::newRow("image") << 2 << "PROJECTS/plant/bin/bank.bin";
        QTest::newRow("both, firmware first") << 0 << "MASTER/Sim40312.sim";
    }
    void missingJobFileIsReportedBeforeTheToolStarts()
    {
        QFETCH(int, option);
        QFETCH(QString, removed);
        BootFixture b;
        // Both files are removed. For option 1 the image is written back, so under every option
        // exactly the expected file is the one reported missing.
        std::filesystem::remove(b.f.state.paths.master_dir / "Sim40312.sim");
        std::filesystem::remove(bank_file_path(b.f.state.project.dir));
        if (option == 1) test::write_text(bank_file_path(b.f.state.project.dir), "image"); // not sent
        b.boot.show();
        test::child<QComboBox>(&b.boot, "CB_Update_Options")->setCurrentIndex(option);
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();

        // The removed path is relative to the base folder and is turned into a filesystem path to
        // build the expected message.
        const auto missing = b.f.state.paths.base_dir / gui::fspath(removed);
        QCOMPARE(b.f.prompts.texts("error"),
                 QStringList({"The file " + gui::qpath(missing) +
                              " named in the update job does not exist: the update tool is not started."}));
        QVERIFY(b.launcher.started.empty());
        // The job file is still written even though the tool is not started.
        QVERIFY(std::filesystem::exists(b.job_file()));
    }

    // A folder in place of the image exists but cannot be read as a file, so it gets its own
    // message instead of "does not exist".
    void anImageThatCannotBeReadIsNotCalledMissing()
    {
        BootFixture b;
        const auto image = bank_file_path(b.f.state.project.dir);
        std::filesystem::remove(image);
        std::filesystem::create_directory(image);
        b.boot.show();
        test::child<QComboBox>(&b.boot, "CB_Update_Options")->setCurrentIndex(2);
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();

        QCOMPARE(b.f.prompts.texts("error"),
                 QStringList({"The file " + gui::qpath(image) +
                              " named in the update job is there but cannot be read (a folder, a special file or no "
                              "permission): the update tool is not started."}));
        QVERIFY(b.launcher.started.empty());
    }

    // A normal end gives an information prompt. An exit code (3) or a signal (9) gives a warning
    // naming the number, and each case shows exactly one prompt.
    void howTheToolEndedIsSaid_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("normally") << int(ToolExit::Kind::Normal) << 0 << "information"
                                  << "The update tool Ethernet_Update ended normally after 0 s.";
        QTest::newRow("exit code") << int(ToolExit::Kind::ExitCode) << 3 << "warning"
                                   << "The update tool Ethernet_Update ended with exit code 3 after 0 s.";
        QTest::newRow("signal") << int(ToolExit::Kind::Signal) << 9 << "warning"
                                << "The update tool Ethernet_Update was stopped by signal 9 after 0 s.";
    }
    void howTheToolEndedIsSaid()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, box);
        QFETCH(QString, text);
        BootFixture b;
        b.launcher.exit = {static_cast<ToolExit::Kind>(kind), code};
        b.boot.show();
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();
        QCOMPARE(b.f.prompts.texts(box), QStringList({text}));
        QCOMPARE(b.f.prompts.shown.size(), std::size_t{1});
    }

    // The tool runs for 1300 ms and the wait window is polled every 20 ms. Seconds are counted
    // whole, so the elapsed label shows 0 s and then 1 s, never 2 s, and the final message says 1
    // s.
    void waitWindowNamesTheToolAndCountsTheSeconds()
    {
        BootFixture b;
        b.launcher.run_ms = 1300;
        QStringList seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "FToolWait" && w->isVisible()) {
                    const QString text = test::child<QLabel>(w, "L_Tool_Elapsed")->text();
                    if (!seen.contains(text)) seen << text;
                    QCOMPARE(test::child<QLabel>(w, "L_Tool_Wait")->text(),
                             QStringLiteral("Waiting for the update tool to finish..."));
                }
        });
        poll.start(20);
        b.boot.show();
        test::child<QPushButton>(&b.boot, "Btn_Update")->click();
        QCOMPARE(seen, QStringList({"Ethernet_Update running for 0 s", "Ethernet_Update running for 1 s"}));
        QCOMPARE(b.f.prompts.texts("information"),
                 QStringList({"The update tool Ethernet_Update ended normally after 1 s."}));
    }

    // The stored option 2 is shown on opening. apply_texts() then sets the combo back to 0 while
    // the dialog is still showing.
    void languageChangeResetsTheOptionUntilTheNextShowing()
    {
        BootFixture b;
        b.f.state.update.update_option = 2;
        b.boot.show();
        QCOMPARE(test::child<QComboBox>(&b.boot, "CB_Update_Options")->currentIndex(), 2);
        b.boot.apply_texts();
        QCOMPARE(test::child<QComboBox>(&b.boot, "CB_Update_Options")->currentIndex(), 0);
    }
};

MIRVANE_GUI_TEST(BootDialogTest);
#include "update_device_dialog_test.moc"
