// Step 4 from the main window's point of view: the image is built and
// written, then the update dialog opens; the device check runs against
// loopback only.
#include "core/update/bank_image.h"
#include "core/update/process_launcher.h"
#include "gui/update/update_device.h"
#include "gui/update/update_device_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/update/update_fakes.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <functional>

using namespace mirvane;
using gui::UpdateDeviceDialog;

namespace {

// A stand-in for the update tool that leaves a mark in the program folder.
void install_stand_in_tool(const std::filesystem::path& exe_dir, const std::string& body)
{
    const auto tool = update_tool_path(exe_dir);
    test::write_text(tool, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
}

// The firmware file the job names, as the installation provides it.
void install_firmware(test::GuiFixture& f)
{
    // The master folder may not exist in a fresh fixture, so it is created before the firmware
    // file is written into it. Only the file's name matters here, not its content.
    std::filesystem::create_directories(f.state.paths.master_dir);
    test::write_text(f.state.paths.master_dir / "Sim40312.sim", "firmware");
}

// Runs Step 4; while the dialog is open, `in_dialog` runs and then the
// dialog is closed. Returns whether the dialog opened.
bool press_update_device(test::GuiFixture& f, UpdateDeviceDialog& boot, const std::function<void()>& in_dialog = {})
{
    // The zero-delay timer fires at the next event processing. If update_device shows the dialog
    // and spins events while it is open, the lambda runs `in_dialog` there and reject() ends the
    // dialog. If the dialog is never visible, `opened` stays false.
    bool opened = false;
    QTimer::singleShot(0, &boot, [&] {
        if (!boot.isVisible()) return;
        opened = true;
        if (in_dialog) in_dialog();
        boot.reject();
    });
    gui::update_device(f.ctx, boot, nullptr);
    // When update_device returns without showing the dialog, the pending timer has not fired yet.
    // Processing events here lets it fire and find the dialog hidden before `opened` is returned.
    QCoreApplication::processEvents();
    return opened;
}

} // namespace

class UpdateDeviceTest : public QObject {
    Q_OBJECT
private slots:
    void runsFromEndToEndAgainstLoopback()
    {
        // This test needs a real ICMP echo to loopback. When the system echo client reports
        // Unusable, the test is skipped rather than failed.
        const auto probe = make_system_echo_client()->echo("127.0.0.1", "probe", std::chrono::milliseconds(400));
        if (probe.kind == EchoReply::Kind::Unusable) QSKIP(("no ICMP socket here: " + probe.error).c_str());

        test::GuiFixture f;
        f.open_project("plant");
        // The 5 written into DNETS_ID_DEV is the value later checked at bank::kSlaveId in the
        // written image.
        test::write_text(f.state.project.files.par_gen_file, "<Par_Gen><DNETS_ID_DEV>5</DNETS_ID_DEV></Par_Gen>");
        f.state.settings.last_ip_address = "127.0.0.1";
        // The script copies the job file Ethernet_Update.xml from its own folder to seen.xml, so
        // the job can still be read after the tool has ended.
        install_stand_in_tool(f.state.paths.base_dir,
                              "cp \"$(dirname \"$0\")/Ethernet_Update.xml\" \"$(dirname \"$0\")/seen.xml\"");
        install_firmware(f);
        UpdateDeviceDialog boot(f.ctx, nullptr);

        QVERIFY(press_update_device(f, boot, [&] { test::child<QPushButton>(&boot, "Btn_Update")->click(); }));
        QCOMPARE(f.prompts.texts("information"),
                 QStringList({"The update tool Ethernet_Update ended normally after 0 s."}));
        QCOMPARE(f.prompts.shown.size(), std::size_t{1});
        QVERIFY(boot.transport() == UpdateDeviceDialog::Transport::Ethernet);
        const std::string image = test::read_text(bank_file_path(f.state.project.dir));
        // The image must have the full fixed size, with the slave id from the Par_Gen file at its
        // fixed offset.
        QCOMPARE(image.size(), bank::kImageSize);
        QCOMPARE(static_cast<unsigned char>(image[bank::kSlaveId]), 5);
        const std::string job = test::read_text(f.state.paths.base_dir / "seen.xml"); // what the tool found
        QVERIFY(job.find("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>") != std::string::npos);
        QVERIFY(job.find(bank_file_path(f.state.project.dir).string()) != std::string::npos);
        QCOMPARE(f.state.settings.last_ip_address, std::string("127.0.0.1"));
    }

    void malformedProjectFileStopsBeforeTheDialog()
    {
        test::GuiFixture f;
        f.open_project("plant");
        // The rules file ends inside an unclosed element. This must stop Step 4 before the dialog,
        // with exactly one error naming the file and no bank image left behind.
        test::write_text(f.state.project.files.ethernetip_rules_file, "<EtherNetIP_Master_Access><row");
        test::FakeEcho echo; // nothing leaves this machine
        UpdateDeviceDialog boot(f.ctx, nullptr, &echo, nullptr);
        QVERIFY(!press_update_device(f, boot));
        const QStringList errors = f.prompts.texts("error");
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.front().contains("EtherNetIP_Master_Rules.xml"));
        QVERIFY(!std::filesystem::exists(bank_file_path(f.state.project.dir)));
    }

    void imageThatCannotBeWrittenIsReported()
    {
        test::GuiFixture f;
        f.open_project("plant");
        // A plain file named bin takes the folder's place, so writing bank.bin inside it fails.
        // That failure must surface as exactly one error naming bank.bin.
        std::filesystem::remove(f.state.project.dir / "bin");
        test::write_text(f.state.project.dir / "bin", "not a folder");
        test::FakeEcho echo; // nothing leaves this machine
        UpdateDeviceDialog boot(f.ctx, nullptr, &echo, nullptr);
        QVERIFY(!press_update_device(f, boot));
        const QStringList errors = f.prompts.texts("error");
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.front().contains("bank.bin"));
    }

    void missingBinFolderIsCreated()
    {
        test::GuiFixture f;
        f.open_project("plant");
        // With only the bin folder removed, the dialog still opens and the image has kImageSize
        // bytes, which shows the folder was created again.
        std::filesystem::remove(f.state.project.dir / "bin");
        test::FakeEcho echo; // nothing leaves this machine
        UpdateDeviceDialog boot(f.ctx, nullptr, &echo, nullptr);
        QVERIFY(press_update_device(f, boot));
        QCOMPARE(std::filesystem::file_size(bank_file_path(f.state.project.dir)), bank::kImageSize);
    }

    void toolThatOutlivesTheLimitIsLeftRunning()
    {
        test::GuiFixture f;
        f.open_project("plant");
        // The script writes its own pid, then exec replaces the shell with sleep 30, so the
        // recorded pid stays that of the still-running process.
        install_stand_in_tool(f.state.paths.base_dir, "echo $$ > \"$(dirname \"$0\")/pid.txt\"; exec sleep 30");
        install_firmware(f);
        test::write_text(bank_file_path(f.state.project.dir), "image"); // as Step 4 leaves it
        test::FakeEcho echo;
        UpdateDeviceDialog boot(f.ctx, nullptr, &echo, nullptr);
        // With a 300 ms limit, the click must return long before the 30 s sleep ends. The check
        // allows up to 5000 ms.
        boot.set_tool_wait_limit_ms(300);
        bool wait_window_seen = false;
        // The 20 ms poll can only fire while click() is processing events. Seeing the visible
        // FToolWait window therefore proves the wait window was shown during the wait.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "FToolWait" && w->isVisible()) wait_window_seen = true;
        });
        poll.start(20);
        boot.show();
        QElapsedTimer elapsed;
        elapsed.start();
        test::child<QPushButton>(&boot, "Btn_Update")->click();
        QVERIFY(elapsed.elapsed() < 5000);
        QVERIFY(wait_window_seen);
        // Running past the limit is not an error, so no prompt of any kind may appear.
        QVERIFY(f.prompts.shown.empty());
        const int pid = std::stoi(test::read_text(f.state.paths.base_dir / "pid.txt"));
        QCOMPARE(::kill(pid, 0), 0); // still running
        ::kill(pid, SIGTERM);
    }
};

// Registers the test class with the GUI test runner.
MIRVANE_GUI_TEST(UpdateDeviceTest);
#include "update_device_test.moc"
