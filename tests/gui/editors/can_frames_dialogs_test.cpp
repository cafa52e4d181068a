/*
 * Checks the receive and transmit CAN frame editors: their size, captions, headers and catalogue
 * column hints. It covers the load and save round trip that fills in defaults and a row range
 * check that blocks saving. It also checks that a malformed file keeps the editor closed, and that
 * deleting a row asks a question with the row number. Dialogs are built from
 * receive_can::editor_spec or transmit_can::editor_spec over a GuiFixture, with file paths from
 * the opened project.
 */
#include "core/editors/can_frames.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QtTest>

using namespace mirvane;

namespace {

// This is the row as the receive editor writes it back. Attributes missing from the source get
// defaults (Enable "Y", TimeOut "0") or empty byte slots, in this fixed order.
const std::string kReceiveRow = "<row Enable=\"Y\" COBID=\"385\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" TimeOut=\"0\" "
                                "Byte1=\"0\" Byte2=\"1\" Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" "
                                "Byte8=\"\" Mnemonic=\"speed\"/>";

// Collects the display header of every model column from left to right, including the row-number
// column "N".
QStringList headers(gui::RuleTableView* grid)
{
    QStringList out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        out << grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return out;
}

// Returns the header tooltip, which the tests compare with catalogue messages fetched by number.
QString header_hint(gui::RuleTableView* grid, int column)
{
    return grid->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
}

} // namespace

class CanFramesDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void receive_editor_layout_and_texts()
    {
        test::GuiFixture f;
        auto dialog_owner = test::make_editor(f.ctx, receive_can::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QCOMPARE(dialog.objectName(), QStringLiteral("FReceiveCAN"));
        QCOMPARE(dialog.size(), QSize(1010, 337));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Receive CAN Frames Set Access"));
        QCOMPARE(test::child<QLabel>(&dialog, "L_SW_Desc")->text(), QStringLiteral("Receive CAN Frames Set Access"));
        QCOMPARE(test::button(dialog, "Btn_DelRow")->text(), QStringLiteral("Delete Row"));
        QCOMPARE(test::button(dialog, "Btn_PasteRow")->geometry(), QRect(606, 6, 110, 28));
        QCOMPARE(test::button(dialog, "Btn_OK")->toolTip(),
                 QStringLiteral("Confirm and save the Receive CAN Frames List"));
        gui::RuleTableView* grid = test::grid(dialog, "ACG_CAN_Receive");
        QCOMPARE(grid->objectName(), QStringLiteral("ACG_CAN_Receive"));
        // The receive grid always shows 512 rows, whether or not a file was loaded.
        QCOMPARE(grid->model()->rowCount(), 512);
        QCOMPARE(headers(grid), QStringList({"N", "Enable", "CobID", "Type", "Dimension", "TimeOut", "Byte1", "Byte2",
                                             "Byte3", "Byte4", "Byte5", "Byte6", "Byte7", "Byte8", "Mnemonic"}));
        QCOMPARE(header_hint(grid, 5), f.ctx.msg(1434));
        QCOMPARE(header_hint(grid, 13), f.ctx.msg(1442));
        QCOMPARE(grid->columnWidth(14), 185);
    }

    void transmit_editor_hides_on_cmd()
    {
        test::GuiFixture f;
        auto dialog_owner = test::make_editor(f.ctx, transmit_can::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QCOMPARE(dialog.size(), QSize(1100, 337));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Transmit CAN Frames Set Access"));
        gui::RuleTableView* grid = test::grid(dialog, "ACG_CAN_Transmit");
        // OnCMD is still a model column, counted in the 18, but the view hides it.
        QVERIFY(grid->isColumnHidden(transmit_can::OnCMD));
        QCOMPARE(header_hint(grid, transmit_can::OnTimer), f.ctx.msg(1336));
        QCOMPARE(header_hint(grid, transmit_can::Time), f.ctx.msg(1337));
        QCOMPARE(grid->model()->columnCount(), 18);
    }

    void opening_reads_the_file_and_ok_writes_it_back()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        const auto file = f.state.project.files.can_receive_frames_file;
        // This row lacks Enable and TimeOut, and its attributes are out of order. Saving therefore
        // checks both the defaults and the normalised order against kReceiveRow.
        test::write_text(file, "<Receive_Frames><row COBID=\"385\" Dim=\"2\" Byte1=\"0\" Byte2=\"1\" "
                               "CAN_Type=\"2.0A (11 bits)\" Mnemonic=\"speed\"/></Receive_Frames>");
        auto dialog_owner = test::make_editor(f.ctx, receive_can::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QVERIFY(dialog.open_session());
        QCOMPARE(dialog.table().cell(1, receive_can::TimeOut), std::string("0"));
        QCOMPARE(dialog.table().cell(1, receive_can::Enable), std::string("Y"));
        const QModelIndex byte_cell =
            test::grid(dialog, "ACG_CAN_Receive")->rule_model()->cell_index(1, receive_can::Byte1);
        QCOMPARE(test::grid(dialog, "ACG_CAN_Receive")->rule_model()->items_model(receive_can::Byte1)->rowCount(),
                 1501);
        QCOMPARE(byte_cell.data().toString(), QStringLiteral("0"));
        dialog.show();
        dialog.activateWindow();
        // The window must be active before focus is checked, because the grid is expected to hold
        // focus once shown.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(test::grid(dialog, "ACG_CAN_Receive")));
        test::click(dialog, "Btn_OK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(test::read_text(file),
                 "<Receive_Frames>" + kReceiveRow + "</Receive_Frames><!--SW_VERSION = 1.000-->");
    }

    void a_failed_check_shows_the_message_and_writes_nothing()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        const auto file = f.state.project.files.can_receive_frames_file;
        auto dialog_owner = test::make_editor(f.ctx, receive_can::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QVERIFY(dialog.open_session());
        // Cells gives row and column access to table 0 of the dialog.
        test::Cells table{dialog, 0};
        // Rows 1 to 3 get identical valid fields, so only the byte below can fail.
        for (int r = 1; r <= 3; ++r) {
            table.set_cell(r, receive_can::CobID, "1");
            table.set_cell(r, receive_can::Type, kCanType11Bits);
            table.set_cell(r, receive_can::Dimension, "2");
            table.set_cell(r, receive_can::TimeOut, "0");
        }
        // Byte1 + 1 is the Byte2 column. 1600 exceeds the 1499 named in the message, so the error
        // reports row 3 and Byte2.
        table.set_cell(3, receive_can::Byte1 + 1, "1600");
        test::click(dialog, "Btn_OK");
        QCOMPARE(f.prompts.texts("error"), QStringList{"Error row 3!! Byte2 must be between 0 and 1499 or None"});
        // No file existed, and a failed check creates none. The dialog also ends up Rejected.
        QVERIFY(!std::filesystem::exists(file));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void a_malformed_file_is_named_and_the_editor_stays_closed()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        const auto file = f.state.project.files.can_transmit_frames_file;
        const std::string broken = "<Transmit_Frames><row COBID=\"1\">";
        test::write_text(file, broken);
        auto dialog_owner = test::make_editor(f.ctx, transmit_can::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        // exec returns Rejected without ever showing the dialog. One error names the file, and the
        // broken text is left as written.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(f.prompts.texts("error").size(), 1);
        QVERIFY(f.prompts.texts("error").front().contains(QStringLiteral("CAN_Send_Frames.xml")));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(test::read_text(file), broken);
    }

    void delete_asks_its_own_question_with_the_row_number()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        auto dialog_owner = test::make_editor(f.ctx, transmit_can::editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QVERIFY(dialog.open_session());
        dialog.set_cell(0, 1, transmit_can::CobID, "1");
        dialog.set_cell(0, 2, transmit_can::CobID, "2");
        test::grid(dialog, "ACG_CAN_Transmit")->set_current_cell(1, transmit_can::CobID);
        // The first question is answered No, so row 1 keeps CobID "1".
        f.prompts.answers.push_back(gui::Prompts::Answer::No);
        test::click(dialog, "Btn_DelRow");
        // The question is message 1361 followed by the row number.
        QCOMPARE(f.prompts.last_text(), f.ctx.msg(1361) + "1");
        QCOMPARE(dialog.table().cell(1, transmit_can::CobID), std::string("1"));
        test::click(dialog, "Btn_DelRow"); // answered Yes
        QCOMPARE(dialog.table().cell(1, transmit_can::CobID), std::string("2"));
        // Inserting at row 1 moves CobID "2" down to row 2 and enables the new row.
        test::click(dialog, "Btn_InsRow");
        QCOMPARE(dialog.table().cell(1, transmit_can::Enable), std::string("Y"));
        QCOMPARE(dialog.table().cell(2, transmit_can::CobID), std::string("2"));
    }
};

MIRVANE_GUI_TEST(CanFramesDialogsTest);
#include "can_frames_dialogs_test.moc"
