/*
 * Tests the SNMP trap access editor made from editor_spec(), which holds a read and a write table
 * on two tabs. Fixture opens a project and builds the dialog; its read() and write() return Cells
 * handles for kReadTable and kWriteTable, and fill_read_row fills one read row through such a
 * handle. The tests cover the tabbed layout, per-table numbering after Enable changes, copy,
 * paste, delete and insert limited to one table, the check for a description used in both tables,
 * and the length limit on names.
 */
#include "core/editors/snmp_trap_access.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

using namespace mirvane;
using namespace mirvane::snmp_trap;

namespace {

// Takes Cells by value; the later comparisons of read rows show its writes still reach the dialog.
void fill_read_row(test::Cells table, int r, const std::string& description)
{
    const std::pair<int, std::string> cells[] = {{ReadCommunityName, "Public"},
                                                 {ReadType, "Int"},
                                                 {ReadOnTimer, "N"},
                                                 {ReadPosition, "0"},
                                                 {ReadBit, "0"},
                                                 {ReadNumBits, "8"},
                                                 {ReadDescription, description},
                                                 {ReadIpAddress, "10.0.0.1"},
                                                 {ReadConversion, "None"}};
    for (const auto& [column, text] : cells)
        table.set_cell(r, column, text);
}

struct Fixture {
    test::GuiFixture gui;
    std::unique_ptr<gui::TableEditorDialog> dialog;

    Fixture()
    {
        gui.open_project("Plant");
        dialog = test::make_editor(gui.ctx, editor_spec());
    }
    // Fresh handles on each call, addressing the read and write tables by index.
    test::Cells read() { return {*dialog, kReadTable}; }
    test::Cells write() { return {*dialog, kWriteTable}; }
};

} // namespace

class SnmpTrapAccessDialogTest : public QObject {
    Q_OBJECT
private slots:
    void two_tables_on_tabs()
    {
        Fixture f;
        gui::TableEditorDialog& d = *f.dialog;
        QCOMPARE(d.objectName(), QStringLiteral("FSNMP_Trap_Access"));
        QCOMPARE(d.size(), QSize(1256, 337));
        QCOMPARE(d.windowTitle(), QStringLiteral("Set SNMP Trap Access"));
        QVERIFY(test::tabs(d));
        QCOMPARE(test::tabs(d)->count(), 2);
        QCOMPARE(test::tabs(d)->tabText(0), QStringLiteral("SNMP Read"));
        QCOMPARE(test::tabs(d)->tabText(1), QStringLiteral("SNMP Write"));
        QCOMPARE(test::tabs(d)->widget(0)->objectName(), QStringLiteral("TS_SNMP_Read"));
        QCOMPARE(test::grid(d, "ACG_SNMP_Read")->objectName(), QStringLiteral("ACG_SNMP_Read"));
        QCOMPARE(test::grid(d, "ACG_SNMP_Write")->model()->rowCount(), 256);
        QCOMPARE(test::grid(d, "ACG_SNMP_Write")->model()->columnCount(), 10);
        QCOMPARE(test::grid(d, "ACG_SNMP_Write")->columnWidth(WriteMnemonic), 500);
        QCOMPARE(test::button(d, "Btn_CopyRow")->toolTip(), f.gui.ctx.msg(1214) + " (Ctrl+Shift+C)");
    }

    void ticking_enable_renumbers_that_table()
    {
        Fixture f;
        QVERIFY(f.dialog->open_session());
        gui::RuleTableModel* model = test::grid(*f.dialog, "ACG_SNMP_Read")->rule_model();
        // Unchecking Enable through the model, as a click on the box would, renumbers the read
        // table at once.
        QVERIFY(model->setData(model->cell_index(2, ReadEnable), Qt::Unchecked, Qt::CheckStateRole));
        // Column 0 counts only enabled rows: row 2 loses its number and row 3 becomes 2.
        QCOMPARE(f.read().cell(1, 0), std::string("1"));
        QCOMPARE(f.read().cell(2, 0), std::string(""));
        QCOMPARE(f.read().cell(3, 0), std::string("2"));
        QCOMPARE(model->cell_index(3, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(f.write().cell(3, 0), std::string("3")); // the other table keeps its numbers
    }

    void a_row_copied_in_one_table_is_refused_by_the_other()
    {
        Fixture f;
        gui::TableEditorDialog& d = *f.dialog;
        QVERIFY(d.open_session());
        fill_read_row(f.read(), 1, "temp1");
        test::grid(d, "ACG_SNMP_Read")->set_current_cell(1, ReadCommunityName);
        // Copies the current read row 1.
        test::click(d, "Btn_CopyRow");

        test::tabs(d)->setCurrentIndex(kWriteTable);
        test::grid(d, "ACG_SNMP_Write")->set_current_cell(2, WriteCommunityName);
        test::click(d, "Btn_PasteRow");
        // Pasting a read row into the write table is refused with an error.
        QCOMPARE(f.gui.prompts.texts("error"), QStringList{f.gui.ctx.msg(1102)});

        test::tabs(d)->setCurrentIndex(kReadTable);
        test::grid(d, "ACG_SNMP_Read")->set_current_cell(2, ReadCommunityName);
        test::click(d, "Btn_PasteRow");
        // Within the read table the paste copies every value of row 1 into row 2.
        QCOMPARE(f.read().row_values(2), f.read().row_values(1));

        test::click(d, "Btn_DelRow"); // on the read table's current row 2
        // The confirmation names row 2, and the row is then cleared.
        QCOMPARE(f.gui.prompts.last_text(), f.gui.ctx.msg(1275) + "2");
        QCOMPARE(f.read().cell(2, ReadCommunityName), std::string(""));

        test::tabs(d)->setCurrentIndex(kWriteTable); // insert acts on the write table only
        f.write().set_cell(1, WriteDescription, "first");
        test::grid(d, "ACG_SNMP_Write")->set_current_cell(1, WriteDescription);
        test::click(d, "Btn_InsRow");
        QCOMPARE(f.write().cell(1, WriteDescription), std::string(""));
        // The new row 1 starts enabled with an empty description, and the old row 1 moves to row
        // 2.
        QCOMPARE(f.write().cell(1, WriteEnable), std::string("Y"));
        QCOMPARE(f.write().cell(2, WriteDescription), std::string("first"));
        // The read table keeps its row 1.
        QCOMPARE(f.read().cell(1, ReadDescription), std::string("temp1"));
    }

    void duplicate_descriptions_across_tables_block_ok()
    {
        Fixture f;
        gui::TableEditorDialog& d = *f.dialog;
        QVERIFY(d.open_session());
        // temp1 is used as the description in both tables.
        fill_read_row(f.read(), 1, "temp1");
        const std::pair<int, std::string> cells[] = {{WriteCommunityName, "Private"},
                                                     {WriteType, "Int"},
                                                     {WritePosition, "1"},
                                                     {WriteBit, "0"},
                                                     {WriteNumBits, "8"},
                                                     {WriteDescription, "temp1"},
                                                     {WriteConversion, "Float"}};
        for (const auto& [column, text] : cells)
            f.write().set_cell(1, column, text);
        test::click(d, "Btn_OK");
        // OK refuses the duplicate and writes no file.
        QCOMPARE(f.gui.prompts.texts("error"), QStringList{f.gui.ctx.msg(1280)});
        QVERIFY(!std::filesystem::exists(f.gui.state.project.files.snmp_trap_file));

        // With distinct descriptions OK accepts and saves.
        f.write().set_cell(1, WriteDescription, "temp2");
        test::click(d, "Btn_OK");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const std::string text = test::read_text(f.gui.state.project.files.snmp_trap_file);
        QVERIFY(text.find("Description=\"temp2\"") != std::string::npos);
    }

    void names_are_limited_to_fifteen_characters()
    {
        Fixture f;
        QVERIFY(f.dialog->open_session());
        // The grid must be shown so edit() creates a line editor for the cell.
        f.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        gui::RuleTableView* grid = test::grid(*f.dialog, "ACG_SNMP_Read");
        grid->set_current_cell(1, ReadDescription);
        grid->edit(grid->currentIndex());
        auto* editor = grid->findChild<QLineEdit*>();
        QVERIFY(editor);
        // The description editor accepts at most 15 characters.
        QCOMPARE(editor->maxLength(), 15);
        f.dialog->reject();
    }
};

MIRVANE_GUI_TEST(SnmpTrapAccessDialogTest);
#include "snmp_trap_access_dialog_test.moc"
