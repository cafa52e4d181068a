#include "core/update/process_launcher.h"
#include "gui/update/update_device_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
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

// The dialog over a fresh base folder with an open project and fake services.
struct BootFixture {
    test::GuiFixture f;
    test::FakeEcho echo;
    test::FakeClock clock;
    test::FakeLauncher launcher;
    UpdateDeviceDialog boot{f.ctx, nullptr, &echo, &launcher};

    BootFixture()
    {
        f.open_project("plant");
        boot.ping_clock = &clock;
    }
    void set_address(const char* a, const char* b, const char* c, const char* d)
    {
        boot.E_IP1->setText(QString::fromLatin1(a));
        boot.E_IP2->setText(QString::fromLatin1(b));
        boot.E_IP3->setText(QString::fromLatin1(c));
        boot.E_IP4->setText(QString::fromLatin1(d));
    }
    std::filesystem::path job_file() const { return f.state.Exe_Dir / "Ethernet_Update.xml"; }
};

QStringList box_texts(const UpdateDeviceDialog& boot)
{
    return {boot.E_IP1->text(), boot.E_IP2->text(), boot.E_IP3->text(), boot.E_IP4->text()};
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
        QCOMPARE(b.boot.CB_Update_Options->currentIndex(), 0);
        QCOMPARE(b.boot.CB_Update_Options->currentText(), QString("Firmware + Configuration"));
        QCOMPARE(b.boot.CB_Update_Options->count(), 3);
        QVERIFY(b.boot.CB_Update_Option_Read_Back->isChecked());
        QCOMPARE(b.boot.windowTitle(), QString("Update Device by Ethernet (UDP)"));
        QCOMPARE(b.boot.L_SW_Desc->text(), QString("Update Device Using the Ethernet Port"));
        QCOMPARE(b.boot.size(), QSize(449, 230));
        QVERIFY(b.boot.P_IP_Address->isVisible());
        QVERIFY(b.boot.P_Options->isVisible());
        QVERIFY(!b.boot.P_Serial->isVisible());
        QVERIFY(!b.boot.P_Eth_Search->isVisible());
        QCOMPARE(b.boot.Btn_Update->text(), QString("Execute Update Firmware"));
        QCOMPARE(b.boot.E_IP3->toolTip(), QString("Insert third byte of IP Address"));
    }

    void invalidRememberedAddressLeavesTheBoxes()
    {
        BootFixture b;
        b.f.state.settings.Last_IP_Address = "10.0.0";
        b.boot.show();
        QCOMPARE(box_texts(b.boot), QStringList({"0", "0", "0", "0"}));
    }

    // Every opening starts in the first box with its text selected, so typing
    // replaces the remembered address.
    void eachOpeningStartsInTheFirstBoxSelected()
    {
        BootFixture b;
        for (int opening = 0; opening < 2; ++opening) {
            b.boot.show();
            b.boot.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&b.boot));
            QCOMPARE(b.boot.focusWidget(), b.boot.E_IP1);
            QCOMPARE(b.boot.E_IP1->selectedText(), QStringLiteral("192"));
            QTest::keyClick(b.boot.E_IP1, Qt::Key_End);
            b.boot.CB_Update_Options->setFocus();
            b.boot.hide();
        }
    }

    void tabWalksTheBoxesTheOptionsAndTheButtons()
    {
        BootFixture b;
        b.boot.show();
        b.boot.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b.boot));
        const QList<QWidget*> order = {b.boot.E_IP2,
                                       b.boot.E_IP3,
                                       b.boot.E_IP4,
                                       b.boot.CB_Update_Options,
                                       b.boot.CB_Update_Option_Read_Back,
                                       b.boot.Btn_Cancel,
                                       b.boot.Btn_Update,
                                       b.boot.E_IP1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // Enter in an address box starts nothing; on a focused button it presses it.
    void enterPressesOnlyAFocusedButton()
    {
        BootFixture b;
        b.boot.show();
        b.boot.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b.boot));
        b.set_address("10", "0", "0", "9");
        QTest::keyClick(b.boot.E_IP4, Qt::Key_Return);
        QCOMPARE(b.echo.calls.load(), 0);
        QVERIFY(b.boot.isVisible());

        b.boot.Btn_Update->setFocus();
        QTest::keyClick(b.boot.Btn_Update, Qt::Key_Return);
        QCOMPARE(b.echo.calls.load(), 2);
        QCOMPARE(b.launcher.started.size(), std::size_t{1});

        b.boot.Btn_Cancel->setFocus();
        QTest::keyClick(b.boot.Btn_Cancel, Qt::Key_Enter);
        QVERIFY(!b.boot.isVisible());
        QCOMPARE(b.boot.result(), int(QDialog::Rejected));
    }

    void fullStopMovesToTheNextBoxAndIsNeverInserted()
    {
        BootFixture b;
        b.boot.show();
        QVERIFY(QTest::qWaitForWindowActive(&b.boot));
        b.set_address("", "", "", "");
        b.boot.E_IP1->setFocus();
        for (const QChar c : QString("10.0.0.9.")) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, c.toLatin1());
        }
        QCOMPARE(box_texts(b.boot), QStringList({"10", "0", "0", "9"}));
        QCOMPARE(QApplication::focusWidget(), b.boot.E_IP4);
    }

    void answeredCheckStoresTheChoicesWritesTheJobAndRunsTheTool()
    {
        BootFixture b;
        b.boot.show();
        b.set_address("10", "0", "0", "9");
        b.boot.CB_Update_Options->setCurrentIndex(2);
        b.boot.CB_Update_Option_Read_Back->setChecked(false);
        b.boot.Btn_Update->click();

        QVERIFY(b.f.prompts.shown.empty());
        QCOMPARE(b.echo.calls.load(), 2);
        QCOMPARE(b.f.state.settings.Last_IP_Address, std::string("10.0.0.9"));
        QCOMPARE(b.f.state.Update_Option, 2);
        QCOMPARE(b.f.state.Read_Back, false);
        const std::string job = test::read_text(b.job_file());
        QVERIFY(job.find("<IP_Address_Dev>10.0.0.9</IP_Address_Dev>") != std::string::npos);
        QVERIFY(job.find("<Ope_Read_Back>0</Ope_Read_Back>") != std::string::npos);
        QVERIFY(job.find("Sim40312.sim") == std::string::npos);
        QCOMPARE(b.launcher.started.size(), std::size_t{1});
        QCOMPARE(b.launcher.started.front(), update_tool_path(b.f.state.Exe_Dir));
        QVERIFY(b.boot.isVisible()); // the dialog stays open
    }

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
        b.echo.reply = {static_cast<EchoReply::Kind>(kind), static_cast<std::size_t>(bytes), "bad"};
        b.boot.show();
        b.set_address("10", "0", "0", "9");
        b.boot.E_IP2->setText(second_box);
        b.boot.CB_Update_Options->setCurrentIndex(1);
        b.boot.Btn_Update->click();

        QCOMPARE(b.f.prompts.texts(box), QStringList({text}));
        QCOMPARE(b.f.prompts.shown.size(), std::size_t{1});
        QCOMPARE(b.f.state.settings.Last_IP_Address, std::string("192.168.2.205"));
        QCOMPARE(b.f.state.Update_Option, 0);
        QVERIFY(!std::filesystem::exists(b.job_file()));
        QVERIFY(b.launcher.started.empty());
    }

    void unusableSystemIsNamedUnderTheMessage()
    {
        BootFixture b;
        b.echo.reply = {EchoReply::Kind::Unusable, 0, "cannot open an ICMP socket: Operation not permitted"};
        b.boot.show();
        b.set_address("10", "0", "0", "9");
        b.boot.Btn_Update->click();
        QCOMPARE(b.f.prompts.texts("error"),
                 QStringList({"Error!!! Check the Ip Address\n\ncannot open an ICMP socket: Operation not permitted"}));
    }

    void emptyBoxIsAnUnusableAddressForTheRealClient()
    {
        test::GuiFixture f;
        test::FakeLauncher launcher;
        UpdateDeviceDialog boot(f.ctx, nullptr, nullptr, &launcher);
        boot.show();
        boot.E_IP1->setText("127");
        boot.E_IP2->setText("0");
        boot.E_IP3->clear(); // "127.0..1": rejected before anything is sent
        boot.E_IP4->setText("1");
        boot.Btn_Update->click();
        QCOMPARE(f.prompts.texts("error"), QStringList({"Error!!! Check the Ip Address"}));
        QVERIFY(launcher.started.empty());
    }

    void cancelKeepsTheEarlierChoices()
    {
        BootFixture b;
        b.boot.show();
        b.boot.CB_Update_Options->setCurrentIndex(2);
        b.boot.CB_Update_Option_Read_Back->setChecked(false);
        b.set_address("10", "1", "1", "1");
        b.boot.Btn_Cancel->click();
        QVERIFY(!b.boot.isVisible());
        b.boot.show();
        QCOMPARE(b.boot.CB_Update_Options->currentIndex(), 0);
        QVERIFY(b.boot.CB_Update_Option_Read_Back->isChecked());
        QCOMPARE(box_texts(b.boot), QStringList({"192", "168", "2", "205"}));

        // After an update the next showing starts from what was used.
        b.boot.CB_Update_Options->setCurrentIndex(1);
        b.set_address("10", "0", "0", "9");
        b.boot.Btn_Update->click();
        b.boot.Btn_Cancel->click();
        b.boot.show();
        QCOMPARE(b.boot.CB_Update_Options->currentIndex(), 1);
        QCOMPARE(box_texts(b.boot), QStringList({"10", "0", "0", "9"}));
    }

    void secondPressDuringACheckDoesNothing()
    {
        BootFixture b;
        b.echo.delay_ms = 100;
        b.boot.show();
        bool was_checking = false;
        QTimer::singleShot(30, &b.boot, [&] {
            was_checking = b.boot.checking();
            b.boot.Btn_UpdateClick();
            b.boot.Btn_Update->click();
        });
        b.boot.Btn_Update->click();
        QVERIFY(was_checking);
        QCOMPARE(b.echo.calls.load(), 2);
        QCOMPARE(b.launcher.started.size(), std::size_t{1});
        QVERIFY(b.boot.Btn_Update->isEnabled());
    }

    void cancelDuringACheckKeepsNothing()
    {
        BootFixture b;
        b.echo.delay_ms = 100;
        b.boot.show();
        b.set_address("10", "0", "0", "9");
        QTimer::singleShot(30, &b.boot, [&] { b.boot.Btn_Cancel->click(); });
        b.boot.Btn_Update->click();
        QVERIFY(!b.boot.isVisible());
        QCOMPARE(b.f.state.settings.Last_IP_Address, std::string("192.168.2.205"));
        QVERIFY(b.launcher.started.empty());
        QVERIFY(b.f.prompts.shown.empty());
    }

    void missingToolIsReportedWithItsPath()
    {
        test::GuiFixture f;
        f.open_project("plant");
        test::FakeEcho echo;
        UpdateDeviceDialog boot(f.ctx, nullptr, &echo, nullptr);
        boot.show();
        boot.Btn_Update->click();
        const QStringList errors = f.prompts.texts("error");
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains(gui::qpath(update_tool_path(f.state.Exe_Dir))), qPrintable(errors.front()));
        QVERIFY(std::filesystem::exists(f.state.Exe_Dir / "Ethernet_Update.xml"));
    }

    void languageChangeResetsTheOptionUntilTheNextShowing()
    {
        BootFixture b;
        b.f.state.Update_Option = 2;
        b.boot.show();
        QCOMPARE(b.boot.CB_Update_Options->currentIndex(), 2);
        b.boot.Set_Lang();
        QCOMPARE(b.boot.CB_Update_Options->currentIndex(), 0);
    }
};

QTEST_MAIN(BootDialogTest)
#include "update_device_dialog_test.moc"
