/*
 * Exercises the KNX set-access table editor built from knx::editor_spec() through a GuiFixture:
 * its fixed layout and texts, how a saved file is shown on opening, row selection by the number
 * column, and the Cancel and OK paths. Each test builds its own fixture and dialog, so nothing
 * carries over between tests. The tests that read or write the access file call open_project and
 * write the file before make_editor and open_session, because the session reads the file when it
 * opens.
 */
#include "core/editors/knx_access.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QLabel>
#include <QtTest>

using namespace mirvane;
using namespace mirvane::knx;

class KnxAccessDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Checks only what exists before any session is opened: the table already has 1024 rows and 17
    // visible columns, and button tooltips join the message text with the key shortcut in
    // parentheses.
    void layout_and_texts()
    {
        test::GuiFixture f;
        auto dialog_owner = test::make_editor(f.ctx, knx::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QCOMPARE(dialog.objectName(), QStringLiteral("FKNXAccess"));
        QCOMPARE(dialog.size(), QSize(1141, 337));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("KNX Set Access"));
        QCOMPARE(test::child<QLabel>(&dialog, "L_SW_Desc")->text(), f.ctx.msg(1701));
        QCOMPARE(test::button(dialog, "Btn_InsRow")->toolTip(), f.ctx.msg(1711) + " (Ctrl+Ins)");
        gui::RuleTableView* grid = test::grid(dialog, "ACG_KNX_in_Write");
        QCOMPARE(grid->model()->rowCount(), 1024);
        QCOMPARE(grid->visible_columns().size(), std::size_t(17));
        QCOMPARE(grid->columnWidth(Mnemonic), 96);
        QCOMPARE(grid->model()->headerData(OnCommand, Qt::Horizontal, Qt::ToolTipRole).toString(), f.ctx.msg(1740));
    }

    void opening_shows_priorities_as_offered_and_the_position_choices()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        // The file uses lowercase "normal" and leaves OnTimer out, to see how the editor shows
        // both.
        test::write_text(f.state.project.files.knx_access_file,
                         "<BACnet_to_KNX><KNX_in_Write><row Source_Address=\"1.1.1\" Priority=\"normal\"/>"
                         "</KNX_in_Write></BACnet_to_KNX>");
        auto dialog_owner = test::make_editor(f.ctx, knx::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        // open_session loads the file and must succeed before the model holds the file's row.
        QVERIFY(dialog.open_session());
        gui::RuleTableModel* model = test::grid(dialog, "ACG_KNX_in_Write")->rule_model();
        // cell_index takes the 1-based rule row, so row 1 holds the file's only row; the stored
        // "normal" is shown as the offered "Normal".
        QCOMPARE(model->cell_index(1, Priority).data().toString(), QStringLiteral("Normal"));
        // A flag missing from the file shows as an unchecked box.
        QCOMPARE(model->cell_index(1, OnTimer).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
        // Position offers 1560 choices; the OK test below expects the same 1560 in its range
        // error.
        QCOMPARE(model->items_model(Position)->rowCount(), 1560);
        // Column 0 carries the row number, so the last of the 1024 rows reads "1024".
        QCOMPARE(model->cell_index(1024, 0).data().toString(), QStringLiteral("1024"));
    }

    void clicking_the_number_selects_the_row()
    {
        test::GuiFixture f;
        auto dialog_owner = test::make_editor(f.ctx, knx::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QVERIFY(dialog.open_session());
        // The dialog must be shown and exposed before visualRect gives a rectangle the mouse click
        // can hit.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        gui::RuleTableView* grid = test::grid(dialog, "ACG_KNX_in_Write");
        const QRect cell = grid->visualRect(grid->rule_model()->cell_index(3, 0));
        // Clicking column 0 of row 3 selects the whole row: 17 indexes, one for each visible
        // column counted in the layout test.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(grid->current_row(), 3);
        QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 17);
        dialog.reject();
    }

    void cancel_writes_nothing()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        // The exact file text, compared byte for byte after Cancel.
        const std::string saved = "<BACnet_to_KNX><KNX_in_Write/></BACnet_to_KNX><!--SW_VERSION = 1.000-->";
        test::write_text(f.state.project.files.knx_access_file, saved);
        auto dialog_owner = test::make_editor(f.ctx, knx::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QVERIFY(dialog.open_session());
        // set_cell takes the table index first (0 here), then the 1-based row and the column.
        dialog.set_cell(0, 1, SourceAddress, "1.1.1");
        test::button(dialog, "Btn_Cancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(test::read_text(f.state.project.files.knx_access_file), saved);
        QVERIFY(dialog.open_session()); // the next opening shows the file again
        // The edit made before Cancel is gone because the reopened session read the untouched
        // file.
        QCOMPARE(dialog.table().cell(1, SourceAddress), std::string(""));
    }

    void ok_checks_then_writes_disabled_rows_too()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        auto dialog_owner = test::make_editor(f.ctx, knx::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QVERIFY(dialog.open_session());
        // Cells addresses table 0 of the dialog for the set_cell calls below.
        test::Cells table{dialog, 0};
        // A complete row 1; with Position 1545 it passes every check.
        const std::pair<int, std::string> cells[] = {{SourceAddress, "1.1.1"}, {DestinationAddress, "1/2/3"},
                                                     {APCI, "Write"},          {Priority, "Low"},
                                                     {Format, "None"},         {Position, "1545"},
                                                     {BitMode, "3"},           {Length, "112"}};
        for (const auto& [column, text] : cells)
            table.set_cell(1, column, text);
        // Row 2 is disabled and holds a source address that is not valid.
        table.set_cell(2, Enable, "N");
        table.set_cell(2, SourceAddress, "bad");
        // Position 1546 makes OK refuse row 1 with the range message ending in 1560, while 1545 is
        // accepted.
        table.set_cell(1, Position, "1546");
        test::click(dialog, "Btn_OK");
        // Only one error appears, for row 1, so the disabled row 2 raised none.
        QCOMPARE(f.prompts.texts("error"), QStringList{"Error row 1" + f.ctx.msg(1759) + "1560"});
        table.set_cell(1, Position, "1545");
        test::click(dialog, "Btn_OK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const std::string text = test::read_text(f.state.project.files.knx_access_file);
        // The disabled row is still written, with its address exactly as typed.
        QVERIFY(text.find("Source_Address=\"bad\"") != std::string::npos);
    }
};

MIRVANE_GUI_TEST(KnxAccessDialogTest);
#include "knx_access_dialog_test.moc"
