/*
 * Runs the slave check from the slave table dialog against in-process adapter simulators on
 * loopback addresses. Rows are typed into the open dialog without being saved. The check window
 * runs asynchronously, so each test polls running() with a timeout before it reads progress,
 * result rows or the copied report. One test covers the one-time notice, an ok verdict, an
 * owner-conflict verdict and a second run; the other cancels mid-check and checks that the
 * simulator saw its connection closed.
 */
#include "core/slaves/slave_table_editor.h"
#include "gui/slaves/slave_check_window.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"
#include "tests/support/adapter_simulator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

using namespace mirvane;
using gui::SlaveCheckWindow;
using test::AdapterConfig;
using test::AdapterFault;

namespace {

struct Fixture : test::GuiFixture {
    Fixture() { open_project("P"); }
};

// A row for a simulated slave (32 bytes each way, O > T header 4).
void fill(test::Cells table, int r, const std::string& ip, const std::string& time_poll = "20")
{
    // Every column except the IP and the poll time is fixed, so two rows can point at one
    // simulator address.
    const std::vector<std::string> values = {"Y", ip,    "0", "32",  "0",       "32",      time_poll,
                                             "1", "100", "1", "101", "Default", "Default", "slave"};
    for (int c = 1; c <= 14; ++c)
        table.set_cell(r, c, values[c - 1]);
}

// Builds a simulator config for one address, with no fault unless one is given.
AdapterConfig adapter(const std::string& address, AdapterFault fault = AdapterFault::None)
{
    AdapterConfig c;
    c.address = address;
    c.fault = fault;
    return c;
}

} // namespace

class SlaveCheckTest : public QObject {
    Q_OBJECT
private slots:
    void checksTheRowsAsTheyStandWithProgressAndResults()
    {
        // The simulators are declared before the fixture, so they are destroyed after the dialog
        // and its check window.
        test::AdapterSimulator good(adapter("127.77.2.1"));
        test::AdapterSimulator owned(adapter("127.77.2.2", AdapterFault::OwnerConflict));
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        d.show();
        auto* button = test::child<gui::FlatButton>(&d, "Btn_Check_Slaves");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Check Slaves"));
        // The button takes the eighth slot of the button row, just left of Map.
        QCOMPARE(button->geometry().x(), 16 + 7 * 118);

        // Unsaved edits count; nothing is written.
        fill(test::Cells{d, 0}, 1, "127.77.2.1");
        fill(test::Cells{d, 0}, 2, "127.77.2.2");
        QTest::mouseClick(button, Qt::LeftButton);
        // The first click shows one information notice before the run starts.
        QCOMPARE(f.prompts.texts("information").size(), 1);
        QVERIFY(f.prompts.texts("information")[0].startsWith("The check briefly opens a connection"));

        SlaveCheckWindow* window = d.findChild<SlaveCheckWindow*>();
        QVERIFY(window && window->isVisible());
        // The check runs in the background; this waits up to ten seconds for it to end.
        QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 10000);
        QCOMPARE(test::child<QLabel>(window, "L_Progress")->text(), QStringLiteral("slave 2 of 2"));
        QCOMPARE(test::child<QTableWidget>(window, "LV_Results")->rowCount(), 2);
        QCOMPARE(test::child<QTableWidget>(window, "LV_Results")->item(0, 0)->text(), QStringLiteral("ok"));
        // Row 2's simulator has an owner conflict, so its verdict is busy while row 1 reports ok.
        QCOMPARE(test::child<QTableWidget>(window, "LV_Results")->item(1, 0)->text(), QStringLiteral("busy"));
        QVERIFY(test::child<QTableWidget>(window, "LV_Results")->item(0, 3)->text().contains("\"Sim Adapter\""));
        QVERIFY(
            test::child<QTableWidget>(window, "LV_Results")->item(1, 4)->text().contains("owned by another scanner"));
        QVERIFY(!test::child<QTableWidget>(window, "LV_Results")->item(1, 0)->icon().isNull());

        // Copy puts a text report on the system clipboard, with a block per row that includes its
        // verdict line.
        QTest::mouseClick(test::child<QPushButton>(window, "Btn_Copy"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.contains("row 1  127.77.2.1"));
        QVERIFY(copied.contains("verdict    busy  0x01/0x0106"));
        // The rules file never appears, so the check read the unsaved grid without saving it.
        QVERIFY(!std::filesystem::exists(f.state.project.files.ethernetip_rules_file));

        // The notice comes once per run.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 10000);
        // The second run replaces the earlier results instead of appending to them, and it shows
        // no second notice.
        QCOMPARE(test::child<QTableWidget>(window, "LV_Results")->rowCount(), 2);
        QCOMPARE(f.prompts.texts("information").size(), 1);
    }

    void cancelEndsTheRunAndClosesTheConnection()
    {
        test::AdapterSimulator slow(adapter("127.77.2.3"));
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        fill(test::Cells{d, 0}, 1, "127.77.2.3", "800"); // a long watch of the data
        fill(test::Cells{d, 0}, 2, "127.77.2.3", "800");
        QTest::mouseClick(test::button(d, "Btn_Check_Slaves"), Qt::LeftButton);
        SlaveCheckWindow* window = d.findChild<SlaveCheckWindow*>();
        // Waits until the simulator holds the first row's connection, so that Cancel lands
        // mid-check.
        QTRY_COMPARE(slow.open_connections(), 1);
        QVERIFY(window->running());
        // The spy is attached before the click, so the finished signal cannot be missed.
        QSignalSpy done(window, &SlaveCheckWindow::check_finished);
        QTest::mouseClick(test::child<QPushButton>(window, "Btn_Cancel"), Qt::LeftButton);
        QVERIFY(done.wait(3000));
        QVERIFY(!window->running());
        // A cancelled run leaves no result rows, and the progress label stays at the first slave.
        QCOMPARE(test::child<QTableWidget>(window, "LV_Results")->rowCount(), 0);
        QCOMPARE(test::child<QLabel>(window, "L_Progress")->text(), QStringLiteral("slave 1 of 2"));
        // The simulator saw the connection ended with a forward close and has none left open.
        QCOMPARE(slow.open_connections(), 0);
        QCOMPARE(slow.forward_closes(), 1);
    }
};

MIRVANE_GUI_TEST(SlaveCheckTest);
#include "slave_check_test.moc"
