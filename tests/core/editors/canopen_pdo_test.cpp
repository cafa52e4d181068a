/*
 * Tests the CANopen PDO editor, whose receive and transmit tables are checked together by
 * check_pdo_tables against kCanopenLimits and saved in one file through write_rule_file and
 * read_rule_file. The receive table is checked before the transmit table, and in each table the
 * rules stop at the first empty COB-ID. Errors follow the pattern built by test::row_error from
 * header message 2068.
 */
#include "core/editors/canopen_pdo.h"
#include "tests/core/editors/editor_table_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// The receive table takes its shape from the spec's first table and the transmit table from its
// second, matching the order passed to the check and the file functions.
struct PdoTables {
    RuleTable receive{pdo_editor_spec().tables[0].shape};
    RuleTable transmit{pdo_editor_spec().tables[1].shape};
};

// Runs the check with the default limits and message texts.
Status check(const PdoTables& t)
{
    return check_pdo_tables(t.receive, t.transmit, kCanopenLimits, MessageTable());
}

// COB-ID "0x181", Dimension 2, Add B1 0, Add B2 1439, TimeOut 0.
const std::vector<std::string> kGoodReceive = {"0x181", "2", "0", "1439", "", "", "", "", "", "", "0", "door"};
// Transmit row: COB-ID $201 in hex, Dimension 1, Add B1 7, Send Time 100, On Change "Y", mnemonic
// lamp.
const std::vector<std::string> kGoodTransmit = {"$201", "1", "7", "", "", "", "", "", "", "", "100", "Y", "lamp"};

} // namespace

TEST(PdoEditor, ShapeOfBothTables)
{
    const TableEditorSpec editor = pdo_editor_spec();
    EXPECT_EQ(editor.client_width, 798);
    for (const EditorTable& table : editor.tables) {
        EXPECT_EQ(table.shape.rule_rows, 30);
        EXPECT_EQ(table.shape.key_column, 1);
    }
    // The transmit table has one more column, the On Change check box.
    EXPECT_EQ(editor.tables[0].shape.columns.size(), 13u);
    EXPECT_EQ(editor.tables[1].shape.columns.size(), 14u);
    EXPECT_EQ(editor.tables[1].shape.columns[PdoOnChange].kind, CellKind::CheckBox);
    RuleTable receive(editor.tables[0].shape);
    receive.apply_texts(MessageTable());
    // Header texts come from apply_texts, so Add B8 sits seven columns after Add B1.
    EXPECT_EQ(receive.cell(0, PdoAddressB1 + 7), "Add B8");
    EXPECT_EQ(receive.cell(0, PdoTimeOut), "TimeOut");
}

TEST(PdoEditor, AcceptsTheHexadecimalRowWithTheLastAddressOfTheArray)
{
    PdoTables t;
    test::set_row(t.receive, 1, kGoodReceive);
    test::set_row(t.transmit, 1, kGoodTransmit);
    // Both 0x and $ hex prefixes pass, and 1439 is the last address accepted.
    EXPECT_TRUE(check(t)) << check(t).message;
}

TEST(PdoEditor, AddressesBeyondTheDimensionAreNotChecked)
{
    PdoTables t;
    test::set_row(t.receive, 1, kGoodReceive);
    // With Dimension 2, only Add B1 and Add B2 are checked, so garbage in B3 to B8 passes.
    for (int k = 2; k < 8; ++k)
        t.receive.set_cell(1, PdoAddressB1 + k, "garbage");
    EXPECT_TRUE(check(t));
}

TEST(PdoEditor, EachRuleGivesItsMessage)
{
    // Cases marked true change the transmit table, the only one with a Send Time column. COB-ID
    // 2048 fails in receive, and 0x800 (2048) fails in transmit. A non-number in Add B1 gets that
    // address's range message with suffix 1439.
    test::expect_rule_cases(pdo_editor_spec(), kGoodReceive, kGoodTransmit, 2068,
                            {
                                {false, PDO_COB_ID, "2048", 2069, ""},
                                {false, PDO_COB_ID, "-1", 2069, ""},
                                {false, PdoDimension, "0", 2070, ""},
                                {false, PdoDimension, "9", 2070, ""},
                                {false, PdoAddressB1 + 1, "1440", 2072, "1439"},
                                {false, PdoAddressB1, "x", 2071, "1439"},
                                {false, PdoTimeOut, "65536", 2079, ""},
                                {true, PDO_COB_ID, "0x800", 2080, ""},
                                {true, PdoDimension, "", 2081, ""},
                                {true, PdoAddressB1, "1440", 2082, "1439"},
                                {true, PdoSendTime, "100000001", 2090, ""},
                            },
                            [](const RuleTable& receive, const RuleTable& transmit) {
                                return check_pdo_tables(receive, transmit, kCanopenLimits, MessageTable());
                            });
    // The suffix is appended to the message text, here giving the last valid address.
    EXPECT_EQ(MessageTable()[2072] + "1439", "!! [Receive PDO] Add B2 must be between 0 and 1439");
}

TEST(PdoEditor, ReceiveTableIsCheckedFirstAndRowsAfterAnEmptyCobIdAreIgnored)
{
    PdoTables t;
    // Row 1 is empty, so row 3 with Dimension 99 is never checked.
    t.receive.set_cell(3, PdoDimension, "99"); // after the empty row 1: not a rule
    t.transmit.set_cell(1, PDO_COB_ID, "5000");
    // While receive is empty, the transmit error on row 1 is the first one reported.
    EXPECT_EQ(check(t).message, test::row_error(MessageTable(), 2068, 1, 2080));
    t.receive.set_cell(1, PDO_COB_ID, "5000");
    // Once receive row 1 fails too, its error wins because the receive table is checked first.
    EXPECT_EQ(check(t).message, test::row_error(MessageTable(), 2068, 1, 2069));
}

TEST(PdoEditor, FileRoundTripWithVersionComment)
{
    test::TempDir dir;
    const auto file = dir / "PDO_CANopen.xml";
    PdoTables t;
    test::set_row(t.receive, 1, kGoodReceive);
    test::set_row(t.transmit, 1, kGoodTransmit);
    test::set_row(t.transmit, 2, kGoodTransmit);
    // The mnemonic holds spaces and XML special characters, and it must survive the round trip.
    t.transmit.set_cell(2, PdoTransmitMnemonic, " spaced <&> ");
    test::set_row(t.transmit, 4, kGoodTransmit); // after the empty row 3: not saved
    ASSERT_TRUE(write_rule_file(file, pdo_editor_spec().file, {&t.receive, &t.transmit}));
    const std::string text = test::read_text(file);
    EXPECT_EQ(text.rfind("<PDO_CANopen><Receive_PDO><row COB-ID=\"0x181\" Dimension=\"2\" Address_B1=\"0\" "
                         "Address_B2=\"1439\" Address_B3=\"\"",
                         0),
              0u);
    // In the transmit rows, Send_Time and On_Change come before Mnemonic.
    EXPECT_NE(text.find("Send_Time=\"100\" On_Change=\"Y\" Mnemonic=\"lamp\"/>"), std::string::npos);
    EXPECT_NE(text.find("</PDO_CANopen><!--SW_VERSION = 1.001-->"), std::string::npos);

    PdoTables back;
    ASSERT_TRUE(read_rule_file(file, pdo_editor_spec().file, {&back.receive, &back.transmit}));
    for (int r = 1; r <= kPdoRuleRows; ++r) {
        EXPECT_EQ(back.receive.row_values(r), t.receive.row_values(r)) << r;
        // Row 4 follows the empty row 3, so it was not saved and reads back empty.
        if (r != 4) {
            EXPECT_EQ(back.transmit.row_values(r), t.transmit.row_values(r)) << r;
        }
    }
    EXPECT_EQ(back.transmit.cell(4, PDO_COB_ID), "");
}
