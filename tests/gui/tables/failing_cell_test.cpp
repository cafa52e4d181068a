// After a failed check's box the dialog shows the cell at fault: its tab
// current, the cell selected, in view and in edit. Every editor of the
// registry, through the dialog the program builds.
#include "core/editors/bacnet_access.h"
#include "core/editors/can_frames.h"
#include "core/editors/canopen_pdo.h"
#include "core/editors/canopen_sdo.h"
#include "core/editors/knx_access.h"
#include "core/editors/mqtt_topics.h"
#include "core/registry/table_editors.h"
#include "core/slaves/ethernetip_rules.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QScrollBar>
#include <QtTest>

using namespace mirvane;

namespace {

using Typed = test::TypedCell;

// One editor of the registry: the cells to type, and the table, row and column where the cursor
// must land after the failed check.
struct Case {
    const char* editor_id;
    std::vector<Typed> typed; // into a fresh opening
    int t, row, column;       // where the cursor must land
};

// Searches the registered editors by id; an unknown id ends the test run through qFatal.
TableEditorSpec spec_of(const std::string& id)
{
    for (const RegisteredEditor& entry : table_editors()) {
        TableEditorSpec spec = entry.spec();
        if (spec.id == id) return spec;
    }
    qFatal("no editor %s", id.c_str());
}

// A whole valid slave row but for its Dim Header T > O, far right of the opening view.
std::vector<Typed> slave_row_with_bad_header(int row)
{
    const std::vector<std::string> values = {"Y",   "10.0.0.5", "0",   "4", "0",       "4",    "100",
                                             "101", "1",        "100", "9", "Default", "press"};
    // Thirteen values go to columns 1 to 10 and 12 to 14, then column 11 gets 1; element 10 puts 9
    // in column 12, the entry the third test replaces with a valid header.
    const int columns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};
    std::vector<Typed> typed;
    for (std::size_t i = 0; i < values.size(); ++i)
        typed.push_back({0, row, columns[i], values[i]});
    typed.push_back({0, row, 11, "1"});
    return typed;
}

std::vector<Case> cases()
{
    // Row 1 gets columns 1 to 7 here and 8 to 13 below, so the check is expected to stop on row 2,
    // appended after it.
    std::vector<Typed> slave = {{0, 1, 1, "Y"}, {0, 1, 2, "10.0.0.4"}, {0, 1, 3, "0"},  {0, 1, 4, "1"},
                                {0, 1, 5, "0"}, {0, 1, 6, "1"},        {0, 1, 7, "100"}};
    const std::vector<Typed> second = slave_row_with_bad_header(2);
    // Row 1 valid in every cell the check reads (its Instance and Connection Point cells too).
    for (int c = 8; c <= 13; ++c)
        slave.push_back({0, 1, c, "1"});
    slave.insert(slave.end(), second.begin(), second.end());
    // For the two-table editors the typed cells and the expected cursor sit in table 1.
    return {
        {"slave_table", slave, 0, 2, SlaveDimHeaderTO},
        {"snmp_trap", {{1, 1, 1, "Y"}, {1, 1, 2, "bad name"}}, 1, 1, 2},
        {"mqtt_topics",
         {{1, 1, MqttSubTopic, "t"}, {1, 1, MqttSubDataType, "Int"}, {1, 1, MqttSubDimension, "3"}},
         1,
         1,
         MqttSubDimension},
        {"can_receive", {{0, 1, 1, "Y"}, {0, 1, receive_can::CobID, "-5"}}, 0, 1, receive_can::CobID},
        {"knx_access", {{0, 1, 1, "Y"}, {0, 1, knx::SourceAddress, "bad"}}, 0, 1, knx::SourceAddress},
        {"bacnet_objects",
         {{0, 1, 1, "Y"}, {0, 1, BacnetName, "n"}, {0, 1, BacnetObjectType, "Nope"}},
         0,
         1,
         BacnetObjectType},
        {"pdo", {{1, 1, PDO_COB_ID, "5000"}}, 1, 1, PDO_COB_ID},
        {"sdo_client", {{1, 1, SdoClientDeviceId, "0"}}, 1, 1, SdoClientDeviceId},
    };
}

} // namespace

class FailingCellTest : public QObject {
    Q_OBJECT
private slots:
    void theBoxIsFollowedByTheCellAtFaultInEdit()
    {
        for (const Case& c : cases()) {
            // A fresh fixture and dialog for each case, so neither boxes nor files carry over.
            test::GuiFixture f;
            f.open_project("P");
            auto owner = test::make_editor(f.ctx, spec_of(c.editor_id));
            gui::TableEditorDialog& d = *owner;
            QVERIFY(d.open_session());
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            for (const Typed& typed : c.typed)
                d.set_cell(typed.t, typed.row, typed.column, typed.text);
            // 1 - c.t puts the other tab in front, so the check must switch tabs itself to pass;
            // editors without tabs skip this.
            if (test::tabs(d)) test::tabs(d)->setCurrentIndex(1 - c.t); // the other table in front
            test::click(d, "Btn_OK");

            // QVERIFY2 prints the editor id when a case fails.
            QVERIFY2(f.prompts.texts("error").size() == 1, c.editor_id);
            QVERIFY2(d.isVisible(), c.editor_id);
            if (test::tabs(d)) QCOMPARE(test::tabs(d)->currentIndex(), c.t);
            gui::RuleTableView* view = test::grid(d, c.t);
            // Focus may sit on the view or on a widget inside it, such as an open editor.
            QVERIFY2(view->hasFocus() || view->isAncestorOf(QApplication::focusWidget()), c.editor_id);
            QCOMPARE(view->current_row(), c.row);
            QCOMPARE(view->current_column(), c.column);
            const QModelIndex index = view->currentIndex();
            QVERIFY(view->selectionModel()->isSelected(index));
            // The cell lies wholly inside the viewport, so it was scrolled into view.
            QVERIFY2(view->viewport()->rect().contains(view->visualRect(index)), c.editor_id);
            QVERIFY(view->editing());
        }
    }

    void theSlaveRowIsScrolledToThePartOfTheRowBeyondTheOpeningView()
    {
        test::ShownEditor editor(spec_of("slave_table"));
        test::GuiFixture& f = editor.f;
        gui::TableEditorDialog& d = editor.d;
        gui::RuleTableView* view = test::grid(d, 0);
        // At the opening the Dim Header T > O column lies beyond the right edge.
        QVERIFY(
            !view->viewport()->rect().contains(view->visualRect(view->rule_model()->cell_index(1, SlaveDimHeaderTO))));
        // The helper's table index is 0 already; the row is 1 here instead of 2.
        for (const Typed& typed : slave_row_with_bad_header(1))
            d.set_cell(0, typed.row, typed.column, typed.text);
        test::click(d, "Btn_OK");
        // The exact box text names row 1 and the header range 0 to 7.
        QCOMPARE(f.prompts.texts("error"),
                 QStringList{
                     QStringLiteral("Error row 1!! Dimension Header T > O must be between 0 and 7. Default Value 0")});
        // A scroll value above 0 shows the view moved right to bring the header column in.
        QVERIFY(view->horizontalScrollBar()->value() > 0);
        QCOMPARE(view->current_column(), int(SlaveDimHeaderTO));
        QVERIFY(view->editing());
    }

    void aFailureWithoutARowLeavesTheCursorAlone()
    {
        // The totals of the slave table name no row.
        test::ShownEditor editor(spec_of("slave_table"));
        test::GuiFixture& f = editor.f;
        gui::TableEditorDialog& d = editor.d;
        // Starts from the bad-header row, then swaps in an oversized Num Input and a valid header,
        // so only the totals fail.
        std::vector<Typed> row = slave_row_with_bad_header(1);
        row[3].text = "9999"; // Num Input, over the total
        row[10].text = "1";   // a valid Dim Header T > O
        for (const Typed& typed : row)
            d.set_cell(0, typed.row, typed.column, typed.text);
        gui::RuleTableView* view = test::grid(d, 0);
        // A distinctive cursor position away from the typed row, so any move by the check would
        // show.
        view->set_current_cell(3, 14);
        test::click(d, "Btn_OK");
        QCOMPARE(f.prompts.texts("error").size(), 1);
        QCOMPARE(view->current_row(), 3);
        QCOMPARE(view->current_column(), 14);
        // No edit opens, since the failure names no cell.
        QVERIFY(!view->editing());
    }
};

MIRVANE_GUI_TEST(FailingCellTest);
#include "failing_cell_test.moc"
