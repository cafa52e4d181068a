/*
 * Tests the I/O map window against a two-slave rule table whose rows take 16+20 input bytes and
 * 8+4 output bytes, under limits of 40 and 20. Each test builds its own fixture, so the table,
 * queued prompt answers and project state do not carry over between tests. Slices are probed
 * through tooltips at points computed from the view's own bar area, so the same probe still works
 * after a resize. The tests cover rebuilding on model signals, CSV and report export through
 * queued file names, and the slave table dialog's Map button, which opens a single window that
 * follows unsaved grid edits and reopening.
 */
#include "core/slaves/ethernetip_rules.h"
#include "core/slaves/slave_table_editor.h"
#include "gui/slaves/io_map_view.h"
#include "gui/slaves/io_map_window.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QtTest>

using namespace mirvane;
using gui::IoMapWindow;

namespace {

// Opens a project and writes rows 1 and 2 of a reset rule table; every window under test gets the
// limits pair unchanged.
struct Fixture : test::GuiFixture {
    RuleTable table{ethernetip_rules_table_spec()};
    // The input limit comes first, then the output limit: the CSV totals below read 40 for inputs
    // and 20 for outputs.
    SlaveLimits limits{40, 20};

    Fixture()
    {
        open_project("Line");
        // Runs before the two set_row calls, so both rows are written onto a reset table.
        table.reset();
        set_row(1, "10.0.0.1", "16", "8", "Pump");
        set_row(2, "10.0.0.2", "20", "4", "Valves");
    }
    // Writes columns 1 to 14 of row r, leaving column 0 as the table holds it. Only the IP, the
    // two byte counts and the mnemonic differ between rows; both offsets are "0", so each slice
    // starts at slave byte 0.
    void set_row(int r, const char* ip, const char* num_input, const char* num_output, const char* mnemonic)
    {
        const std::vector<std::string> values = {"Y", ip,    "0", num_input, "0",       num_output, "100",
                                                 "1", "100", "1", "101",     "Default", "Default",  mnemonic};
        for (int c = 1; c <= 14; ++c)
            table.set_cell(r, c, values[static_cast<std::size_t>(c - 1)]);
    }
};

// The centre of the part of a direction's bar that holds DeviceNet byte `byte`.
QPoint point_of_byte(gui::IoMapView* view, bool inputs, double byte, double scale)
{
    // The x position is linear and truncated to int: byte 25 at scale 40 lands 25/40 of the area's
    // width right of its left edge. The y position is a fixed depth below the area's top.
    const QRect area = view->bar_area(inputs);
    return {area.left() + static_cast<int>(area.width() * byte / scale), area.top() + 22 + 18};
}

} // namespace

class IoMapWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the names, texts and slices of a freshly built window, then checks that slices still
    // resolve after the window shrinks.
    void showsTheTableAsItStandsWithATooltipPerSlice()
    {
        Fixture f;
        IoMapWindow w(f.ctx, f.table, f.limits, nullptr);
        QCOMPARE(w.objectName(), QStringLiteral("FIo_Map"));
        QCOMPARE(w.windowTitle(), QStringLiteral("I/O Map"));
        QVERIFY(!w.isModal());
        QCOMPARE(test::child<QPushButton>(&w, "Btn_Export_List")->text(), QStringLiteral("Export I/O List"));
        QCOMPARE(test::child<QPushButton>(&w, "Btn_Export_Report")->text(), QStringLiteral("Export Report"));
        auto* view = test::child<gui::IoMapView>(&w, "IoMapView");
        QVERIFY(view);
        // Both enabled rows become map entries.
        QCOMPARE(view->map().map.entries.size(), std::size_t{2});

        // Inputs: 36 of 40 bytes; row 2's slice is bytes 16..35.
        QCOMPARE(view->tooltip_at(point_of_byte(view, true, 25, 40)),
                 QStringLiteral("N 2 \u00B7 10.0.0.2 \u00B7 Valves\nSlave Bytes: 0..19\nDeviceNet Bytes: 16..35"));
        // Byte 38 lies past the 36 used bytes, so the tooltip shows only the free range 36..39
        // with no slave line.
        QCOMPARE(view->tooltip_at(point_of_byte(view, true, 38, 40)), QStringLiteral("DeviceNet Bytes: 36..39"));
        // Outputs use scale 20, and byte 2 falls in row 1's eight-byte slice 0..7.
        QCOMPARE(view->tooltip_at(point_of_byte(view, false, 2, 20)),
                 QStringLiteral("N 1 \u00B7 10.0.0.1 \u00B7 Pump\nSlave Bytes: 0..7\nDeviceNet Bytes: 0..7"));
        // A point near the view's corner hits no bar and gives an empty tooltip.
        QVERIFY(view->tooltip_at(QPoint(2, 2)).isEmpty());
        QVERIFY(test::child<QLabel>(&w, "L_Complaints")->text().isEmpty());

        // Before the window is shown, the view has the window's fixed client width.
        QCOMPARE(view->width(), IoMapWindow::kClientWidth);
        w.show();
        w.resize(600, IoMapWindow::kClientHeight); // a narrow screen: the bars shrink with the window
        QCOMPARE(view->width(), 600);
        // After the resize the same byte still lands in row 2's slice, because point_of_byte
        // recomputes the point from the narrower bar area.
        QCOMPARE(view->tooltip_at(point_of_byte(view, true, 25, 40)).left(5), QStringLiteral("N 2 \u00B7"));
    }

    void followsEveryChangeOfTheWatchedModel()
    {
        Fixture f;
        IoMapWindow w(f.ctx, f.table, f.limits, nullptr);
        QStandardItemModel model(10, 15);
        // The window only listens to this model's signals; the map is rebuilt from f.table, so the
        // model's own cells do not matter.
        w.watch(&model);
        f.set_row(3, "10.0.0.3", "10", "1", "Drive");
        // Row 3 was written to the table just before; this setData only emits the change. Its 10
        // input bytes make 16+20+10=46, which is over the limit of 40, so all three entries are
        // drawn and the complaints label shows the input range error.
        model.setData(model.index(3, 4), QStringLiteral("10")); // any edit of the table's model
        QCOMPARE(test::child<gui::IoMapView>(&w, "IoMapView")->map().map.entries.size(), std::size_t{3});
        QCOMPARE(test::child<gui::IoMapView>(&w, "IoMapView")->map().map.input.used, 46);
        QCOMPARE(test::child<QLabel>(&w, "L_Complaints")->text(),
                 QStringLiteral("Error!! The Total Number of Input Bytes must be between 0 and 40"));

        // Disabling row 2 drops its 20 input bytes. removeRows is just another signal; after it,
        // rows 1 and 3 use 26 bytes and the complaint clears.
        f.table.set_cell(2, SlaveEnable, "N");
        model.removeRows(9, 1);
        QCOMPARE(test::child<gui::IoMapView>(&w, "IoMapView")->map().map.entries.size(), std::size_t{2});
        QVERIFY(test::child<QLabel>(&w, "L_Complaints")->text().isEmpty());
    }

    void exportsTheIoListAndTheReport()
    {
        Fixture f;
        IoMapWindow w(f.ctx, f.table, f.limits, nullptr);
        // Each save prompt takes the next queued file name, in order.
        const auto csv = f.base / "list.csv";
        f.prompts.file_names.push_back(QString::fromStdString(csv.string()));
        test::child<QPushButton>(&w, "Btn_Export_List")->click();
        QCOMPARE(f.prompts.texts("save"), QStringList{QStringLiteral("CSV (*.csv)")});
        QCOMPARE(f.prompts.last_dir, gui::qpath(f.state.project.dir));
        // Each line holds the direction, index, table row, IP, first and last DeviceNet byte,
        // first and last slave byte, and byte count. For example, row 2's inputs follow row 1's 16
        // bytes, giving 16..35 for 20 bytes. The totals give used and limit, and every line ends
        // in CRLF.
        QCOMPARE(test::read_text(csv), std::string("in,0,1,10.0.0.1,0,15,0,15,16\r\n"
                                                   "in,1,2,10.0.0.2,16,35,0,19,20\r\n"
                                                   "out,0,1,10.0.0.1,0,7,0,7,8\r\n"
                                                   "out,1,2,10.0.0.2,8,11,0,3,4\r\n"
                                                   "total,in,36,40\r\n"
                                                   "total,out,12,20\r\n"));

        const auto html = f.base / "report.html";
        const auto pdf = f.base / "report.PDF";
        // Two names are queued for two clicks: the first writes HTML and the second writes a PDF,
        // even though its extension is upper case.
        f.prompts.file_names.push_back(QString::fromStdString(html.string()));
        f.prompts.file_names.push_back(QString::fromStdString(pdf.string()));
        test::child<QPushButton>(&w, "Btn_Export_Report")->click();
        test::child<QPushButton>(&w, "Btn_Export_Report")->click();
        QVERIFY(f.prompts.texts("error").isEmpty());
        const std::string page = test::read_text(html);
        QVERIFY(page.starts_with("<!DOCTYPE html>"));
        QVERIFY(page.find("<td>Valves</td>") != std::string::npos); // the unsaved table
        QVERIFY(test::read_text(pdf).starts_with("%PDF"));

        // A path inside a directory that does not exist makes the export fail with one error box
        // naming the file.
        f.prompts.file_names.push_back(QString::fromStdString((f.base / "missing" / "r.html").string()));
        test::child<QPushButton>(&w, "Btn_Export_Report")->click();
        QCOMPARE(f.prompts.texts("error").size(), 1);
        QVERIFY(f.prompts.texts("error").front().contains(QStringLiteral("r.html")));
    }

    // Reaches the window through the slave table dialog's Map button instead of constructing it
    // directly.
    void mapButtonOfTheSlaveTableFollowsItsUnsavedEdits()
    {
        Fixture f;
        // Par_Gen's output count becomes the input limit and its input count becomes the output
        // limit, so the window sees 40 in and 20 out as in the fixture. The rules file holds the
        // fixture's two rows.
        test::write_text(f.state.project.files.par_gen_file, "<Par_Gen><DNETS_NB_IN>20</DNETS_NB_IN>"
                                                             "<DNETS_NB_OUT>40</DNETS_NB_OUT></Par_Gen>");
        QVERIFY(write_ethernetip_rules(f.state.project.files.ethernetip_rules_file, f.table).ok);
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        auto* button = test::child<gui::FlatButton>(&d, "Btn_Map");
        QVERIFY(button);
        // The button takes the ninth slot of the button row, where buttons sit 118 pixels apart
        // starting at x=16.
        QCOMPARE(button->geometry(), QRect(16 + 118 * 8, 6, 110, 28));
        QCOMPARE(button->text(), QStringLiteral("Map"));
        QCOMPARE(button->toolTip(), QStringLiteral("Show where the Bytes of each Slave lie in the DeviceNet Data"));

        button->click();
        IoMapWindow* w = d.findChild<IoMapWindow*>();
        QVERIFY(w && w->isVisible());
        QCOMPARE(test::child<gui::IoMapView>(w, "IoMapView")->map().map.input.used, 36);

        QAbstractItemModel* model = test::grid(d, "ACG")->model();
        // Model row 0 is table row 1; its inputs drop from 16 to 4, so 4+20=24 bytes are used.
        QVERIFY(model->setData(model->index(0, SlaveNumInput), QStringLiteral("4")));
        QCOMPARE(test::child<gui::IoMapView>(w, "IoMapView")->map().map.input.used, 24); // unsaved, already on the map
        // Disabling model row 1 removes table row 2 from the map.
        QVERIFY(model->setData(model->index(1, SlaveEnable), QStringLiteral("N")));
        QCOMPARE(test::child<gui::IoMapView>(w, "IoMapView")->map().map.entries.size(), std::size_t{1});

        QVERIFY(d.open_session()); // reopening shows the saved table again
        QCOMPARE(test::child<gui::IoMapView>(w, "IoMapView")->map().map.input.used, 36);

        // Message ids 886 and 888 supply the button caption and the window title, and apply_texts
        // also updates the already open window.
        f.state.messages.set(886, "Belegung");
        f.state.messages.set(888, "E/A-Belegung");
        d.apply_texts();
        QCOMPARE(button->text(), QStringLiteral("Belegung"));
        QCOMPARE(w->windowTitle(), QStringLiteral("E/A-Belegung"));
        // A second click reuses the open window instead of adding another child.
        button->click();
        QCOMPARE(d.findChildren<IoMapWindow*>().size(), 1);
    }

    void cancelledSaveWritesNothing()
    {
        Fixture f;
        IoMapWindow w(f.ctx, f.table, f.limits, nullptr);
        // No file name is queued, so each button's save prompt is treated as cancelled and nothing
        // is written or reported.
        test::child<QPushButton>(&w, "Btn_Export_List")->click();
        test::child<QPushButton>(&w, "Btn_Export_Report")->click();
        QCOMPARE(f.prompts.texts("save").size(), 2);
        QVERIFY(f.prompts.texts("error").isEmpty());
    }
};

MIRVANE_GUI_TEST(IoMapWindowTest);
#include "io_map_window_test.moc"
