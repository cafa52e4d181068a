/*
 * Tests the receive and transmit CAN frame editors through EditorSession. Opening a file fills
 * missing attributes with per-column defaults, and a missing file simply gives empty tables.
 * Saving writes rows up to the first empty CobID and appends a version comment. The check reports
 * the first broken rule as "Error row N!! ...". The helpers fill rows with valid frames, so each
 * case changes only the cells that matter.
 */
#include "core/editors/can_frames.h"

#include "tests/core/editors/editor_table_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

using namespace mirvane;

namespace {

using Cells = std::initializer_list<std::pair<int, std::string>>;

// Applies the pairs in order, so a later pair for the same column wins. Cells not listed keep
// their values.
void set_row(RuleTable& table, int r, Cells cells)
{
    for (const auto& [column, text] : cells)
        table.set_cell(r, column, text);
}

// A valid received frame: CobID 385, two bytes at positions 0 and 1, no timeout.
void fill_receive_row(RuleTable& table, int r)
{
    // Byte1 + 1 is the Byte2 column, because the byte columns follow one another.
    set_row(table, r,
            {{receive_can::CobID, "385"},
             {receive_can::Type, kCanType11Bits},
             {receive_can::Dimension, "2"},
             {receive_can::TimeOut, "0"},
             {receive_can::Byte1, "0"},
             {receive_can::Byte1 + 1, "1"}});
}

// A valid transmit frame: hex CobID 0x181, one byte set to None, sent on change but not on timer,
// so its Time cell is never checked.
void fill_transmit_row(RuleTable& table, int r)
{
    set_row(table, r,
            {{transmit_can::CobID, "0x181"},
             {transmit_can::Type, kCanType11Bits},
             {transmit_can::Dimension, "1"},
             {transmit_can::OnChange, "Y"},
             {transmit_can::OnTimer, "N"},
             {transmit_can::Byte1, "None"}});
}

// Each test gets a fresh temporary directory. The file inside it exists only once the test writes
// it.
struct CanFiles : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path file = dir / "CAN_Frames.xml";
};

} // namespace

TEST_F(CanFiles, ReceiveFileFillsMissingAttributesWithTheirDefaults)
{
    // The root is named Anything, and the read still accepts it.
    test::write_text(file, "<Anything><row COBID=\"385\" Dim=\"2\" Byte1=\"7\"/>"
                           "<row Enable=\"N\" COBID=\"1\" CAN_Type=\"2.0B (29 bits)\" TimeOut=\"50\" Mnemonic=\"m\"/>"
                           "</Anything>");
    EditorSession editor(receive_can::editor_spec());
    ASSERT_TRUE(test::open_from(editor, file));
    const RuleTable& table = editor.table(0);
    // In the receive file a missing Enable reads as "Y", a missing CAN_Type and Dim read as empty,
    // and a missing TimeOut reads as "0".
    EXPECT_EQ(table.row_values(1),
              (std::vector<std::string>{"Y", "385", "", "2", "0", "7", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(table.row_values(2),
              (std::vector<std::string>{"N", "1", "2.0B (29 bits)", "", "50", "", "", "", "", "", "", "", "", "m"}));
    EXPECT_EQ(table.row_values(3)[0], "Y"); // reset rows are enabled and empty
    // Column 0 holds the row number, and the table reaches row 512.
    EXPECT_EQ(table.cell(512, 0), "512");
}

TEST_F(CanFiles, TransmitFileDefaultsAndTheTimeOfRowsSentOnTimer)
{
    test::write_text(file,
                     "<Transmit_Frames><row COBID=\"1\"/>"
                     "<row COBID=\"2\" OnTimer=\"Y\" OnCMD=\"Y\"/>"
                     "<row COBID=\"3\" OnTimer=\"Y\" Time=\"\"/>"
                     "<row COBID=\"4\" OnChange=\"N\" OnTimer=\"N\" Time=\"250\" CAN_Type=\"x\"/></Transmit_Frames>");
    EditorSession editor(transmit_can::editor_spec());
    ASSERT_TRUE(test::open_from(editor, file));
    const RuleTable& table = editor.table(0);
    using namespace transmit_can;
    struct Expected {
        int row;
        std::string type, on_change, on_cmd, on_timer, time;
    };
    // In the transmit file a missing CAN_Type reads as 11 bits and a missing OnChange as "Y".
    // OnCMD reads as "N" even where the file says "Y". Time becomes "0" only when OnTimer is "Y"
    // and the attribute is absent. An explicitly empty Time stays empty, and row 4 keeps its Time
    // of 250 although it is not sent on timer.
    const Expected rows[] = {
        {1, kCanType11Bits, "Y", "N", "N", ""},
        {2, kCanType11Bits, "Y", "N", "Y", "0"},
        {3, kCanType11Bits, "Y", "N", "Y", ""},
        {4, "x", "N", "N", "N", "250"},
    };
    for (const Expected& e : rows) {
        // SCOPED_TRACE tags each failure with its row.
        SCOPED_TRACE(e.row);
        EXPECT_EQ(table.cell(e.row, Enable), "Y");
        EXPECT_EQ(table.cell(e.row, Type), e.type);
        EXPECT_EQ(table.cell(e.row, OnChange), e.on_change);
        EXPECT_EQ(table.cell(e.row, OnCMD), e.on_cmd);
        EXPECT_EQ(table.cell(e.row, OnTimer), e.on_timer);
        EXPECT_EQ(table.cell(e.row, Time), e.time);
    }
}

TEST_F(CanFiles, SavingWritesRowsUpToTheFirstEmptyCobIDWithOnCmdAlwaysN)
{
    EditorSession editor(transmit_can::editor_spec());
    // The file does not exist yet, and opening still succeeds with empty tables.
    ASSERT_TRUE(test::open_from(editor, file));
    RuleTable& table = editor.table(0);
    fill_transmit_row(table, 1);
    table.set_cell(1, transmit_can::OnCMD, "Y");
    table.set_cell(1, transmit_can::Mnemonic, " keep  me ");
    fill_transmit_row(table, 2);
    table.set_cell(2, transmit_can::Enable, "N");
    fill_transmit_row(table, 4); // after the empty CobID of row 3: not saved
    ASSERT_TRUE(test::save_to(editor, file));
    const std::string row =
        "COBID=\"0x181\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\" OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"N\" "
        "Time=\"\" Byte1=\"None\" Byte2=\"\" Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" "
        "Byte8=\"\" Mnemonic=";
    // The disabled row 2 is still saved. The OnCMD that row 1 set to "Y" is written as "N", and
    // the spaces around the mnemonic are kept as they are.
    EXPECT_EQ(test::read_text(file), "<Transmit_Frames><row Enable=\"Y\" " + row +
                                         "\" keep  me \"/><row Enable=\"N\" " + row +
                                         "\"\"/></Transmit_Frames><!--SW_VERSION = 1.000-->");

    EditorSession reopened(transmit_can::editor_spec());
    ASSERT_TRUE(test::open_from(reopened, file));
    // Reopening shows the mnemonic spacing survives, OnCMD stays "N", and row 4 was never saved.
    EXPECT_EQ(reopened.table(0).cell(1, transmit_can::Mnemonic), " keep  me ");
    EXPECT_EQ(reopened.table(0).cell(1, transmit_can::OnCMD), "N");
    EXPECT_EQ(reopened.table(0).cell(4, transmit_can::CobID), "");
}

TEST_F(CanFiles, ReceiveRoundTripKeepsTheExampleFrame)
{
    EditorSession editor(receive_can::editor_spec());
    ASSERT_TRUE(test::open_from(editor, file));
    fill_receive_row(editor.table(0), 1);
    editor.table(0).set_cell(1, receive_can::Mnemonic, "speed");
    ASSERT_TRUE(test::save_to(editor, file));
    // Attribute order follows the columns, and the byte cells past Byte2 are written empty.
    EXPECT_EQ(test::read_text(file),
              "<Receive_Frames><row Enable=\"Y\" COBID=\"385\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" TimeOut=\"0\" "
              "Byte1=\"0\" Byte2=\"1\" Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" Byte8=\"\" "
              "Mnemonic=\"speed\"/></Receive_Frames><!--SW_VERSION = 1.000-->");
}

TEST_F(CanFiles, RowsBeyondTheTableAreIgnored)
{
    std::string text = "<Receive_Frames>";
    // The file holds kCanFrameRows + 3 rows, each with a COBID equal to its row number.
    for (int i = 1; i <= kCanFrameRows + 3; ++i)
        text += "<row COBID=\"" + std::to_string(i) + "\"/>";
    test::write_text(file, text + "</Receive_Frames>");
    EditorSession editor(receive_can::editor_spec());
    ASSERT_TRUE(test::open_from(editor, file));
    // Reading stops at the table's last rule row, so the extra rows are dropped; the last kept row
    // carries COBID 512.
    EXPECT_EQ(editor.table(0).row_count(), kCanFrameRows + 1);
    EXPECT_EQ(editor.table(0).cell(kCanFrameRows, receive_can::CobID), "512");
}

TEST_F(CanFiles, AMalformedFileIsReportedByName)
{
    // The row element is never closed, so the parse fails and the message must name the file.
    test::write_text(file, "<Receive_Frames><row COBID=\"1\"></Receive_Frames>");
    EditorSession editor(receive_can::editor_spec());
    const Status read = test::open_from(editor, file);
    ASSERT_FALSE(read);
    EXPECT_NE(read.message.find("CAN_Frames.xml"), std::string::npos) << read.message;
}

TEST(CanFrames, ByteColumnsOfferNoneAndEveryPositionAfterOpening)
{
    EditorSession editor(receive_can::editor_spec());
    // Opening a path that does not exist succeeds and sets up the column lists.
    ASSERT_TRUE(test::open_from(editor, "/nonexistent/CAN_Rec_Frames.xml"));
    const auto& items = editor.table(0).column(receive_can::Byte1 + 7).items;
    // The list is "None" followed by positions 0 through 1499, 1501 entries in all.
    ASSERT_EQ(items.size(), 1501u);
    EXPECT_EQ(items.front(), "None");
    EXPECT_EQ(items[1], "0");
    EXPECT_EQ(items.back(), "1499");
    EditorSession transmit(transmit_can::editor_spec());
    // OnCMD is hidden, matching how it is always read and saved as "N".
    EXPECT_TRUE(transmit.table(0).column(transmit_can::OnCMD).hidden);
}

namespace {

// One check scenario: a label for failure output, the cells to change, the last filled row, and
// the expected message.
struct CheckCase {
    const char* name;
    Cells cells; // applied to row `row` after a valid frame was put in rows 1..row
    int row;
    std::string expected; // empty: passes
};

// Fills rows 1 through c.row with valid frames and then changes only the last one, so any error
// must belong to that row. It returns an empty string when the check passes, and the open result
// is ignored.
std::string run_check(bool receive, const CheckCase& c)
{
    EditorSession editor(receive ? receive_can::editor_spec() : transmit_can::editor_spec());
    test::open_from(editor, "/nonexistent/file.xml");
    RuleTable& table = editor.table(0);
    for (int r = 1; r <= c.row; ++r)
        receive ? fill_receive_row(table, r) : fill_transmit_row(table, r);
    set_row(table, c.row, c.cells);
    const Status check = editor.check(MessageTable());
    return check ? std::string() : check.message;
}

} // namespace

TEST(CanFrames, ReceiveCheckRulesAndMessages)
{
    using namespace receive_can;
    // Byte2 and Byte3 are derived from Byte1 because the byte columns are consecutive.
    const int Byte2 = Byte1 + 1, Byte3 = Byte1 + 2;
    // An 11-bit CobID ends at 2047, while 29-bit and empty types allow up to 0x1FFFFFFF, written
    // with 0x or $. The type and Enable are compared trimmed, and Enable ignores case. A
    // non-number CobID gets the range message. An empty TimeOut fails. A byte may be None or
    // empty, and bytes past the dimension are not checked. Disabled rows are skipped, and a blank
    // CobID ends the list before row 1 is checked.
    const CheckCase cases[] = {
        {"valid", {}, 2, ""},
        {"11-bit CobID 2047", {{CobID, "2047"}}, 1, ""},
        {"11-bit CobID 2048", {{CobID, "2048"}}, 1, "Error row 1!! CobID must be between 0 and 2047"},
        {"29-bit CobID 2048", {{CobID, "2048"}, {Type, kCanType29Bits}}, 1, ""},
        {"empty type takes 29 bits", {{CobID, "$1FFFFFFF"}, {Type, ""}}, 1, ""},
        {"29-bit CobID too big",
         {{CobID, "0x20000000"}, {Type, ""}},
         2,
         "Error row 2!! CobID must be between 0x00000000 and 0x1FFFFFFF"},
        {"type compared trimmed",
         {{CobID, "4000"}, {Type, " 2.0A (11 bits) "}},
         1,
         "Error row 1!! CobID must be between 0 and 2047"},
        {"CobID not a number", {{CobID, "abc"}}, 1, "Error row 1!! CobID must be between 0 and 2047"},
        {"dimension 0", {{Dimension, "0"}}, 1, "Error row 1!! Dimension must be between 1 and 8"},
        {"dimension 9", {{Dimension, "9"}}, 1, "Error row 1!! Dimension must be between 1 and 8"},
        {"timeout too long",
         {{TimeOut, "100000001"}},
         1,
         "Error row 1!! TimeOut must be between 0 and 100000000 milliseconds"},
        {"timeout empty", {{TimeOut, ""}}, 1, "Error row 1!! TimeOut must be between 0 and 100000000 milliseconds"},
        {"byte 2 beyond the array", {{Byte2, "1600"}}, 3, "Error row 3!! Byte2 must be between 0 and 1499 or None"},
        {"byte 1 not a number", {{Byte1, "x"}}, 1, "Error row 1!! Byte1 must be between 0 and 1499 or None"},
        {"byte None or empty", {{Byte1, " None "}, {Byte2, ""}}, 1, ""},
        {"byte beyond the dimension", {{Byte3, "9999"}}, 1, ""},
        {"byte 8 within dimension 8",
         {{Dimension, "8"}, {Byte1 + 7, "1500"}},
         1,
         "Error row 1!! Byte8 must be between 0 and 1499 or None"},
        {"disabled row", {{Enable, "N"}, {CobID, "5000"}, {Dimension, "0"}}, 1, ""},
        {"enable any case", {{Enable, " y "}, {Dimension, "0"}}, 1, "Error row 1!! Dimension must be between 1 and 8"},
        {"list ends at an empty CobID", {{CobID, " "}, {Dimension, "0"}}, 1, ""},
    };
    // Each case runs on a fresh session, so one case cannot affect another.
    for (const CheckCase& c : cases)
        EXPECT_EQ(run_check(true, c), c.expected) << c.name;
}

TEST(CanFrames, TransmitCheckRulesAndMessages)
{
    using namespace transmit_can;
    // Time is checked only when OnTimer is set, in any case, and then 0 passes while 100000001
    // fails. An empty Dimension fails, and a byte of -1 fails on the fourth row.
    const CheckCase cases[] = {
        {"valid", {}, 1, ""},
        {"11-bit CobID", {{CobID, "2048"}}, 1, "Error row 1!! CobID must be between 0 and 2047"},
        {"dimension", {{Dimension, ""}}, 2, "Error row 2!! Dimension must be between 1 and 8"},
        {"time ignored without timer", {{Time, "-5"}}, 1, ""},
        {"time on timer",
         {{OnTimer, "y"}, {Time, "100000001"}},
         1,
         "Error row 1!! Time must be between 0 and 100000000 milliseconds"},
        {"time 0 on timer", {{OnTimer, "Y"}, {Time, "0"}}, 1, ""},
        {"byte", {{Dimension, "2"}, {Byte1 + 1, "-1"}}, 4, "Error row 4!! Byte2 must be between 0 and 1499 or None"},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(run_check(false, c), c.expected) << c.name;
}

TEST(CanFrames, RowsAfterTheFirstEmptyCobIDAreNeitherCheckedNorSaved)
{
    EditorSession editor(receive_can::editor_spec());
    test::open_from(editor, "/nonexistent/file.xml");
    RuleTable& table = editor.table(0);
    fill_receive_row(table, 1);
    fill_receive_row(table, 2);
    // Row 3 stays empty, so row 4 and its invalid dimension of 0 fall after the list's end.
    fill_receive_row(table, 4);
    table.set_cell(4, receive_can::Dimension, "0");
    EXPECT_TRUE(editor.check(MessageTable()));
    const std::string text = editor.file_text();
    std::size_t saved = 0;
    // Counts "<row" occurrences in the saved text. Only rows 1 and 2 should appear.
    for (auto at = text.find("<row"); at != std::string::npos; at = text.find("<row", at + 1))
        ++saved;
    EXPECT_EQ(saved, 2u);
}
