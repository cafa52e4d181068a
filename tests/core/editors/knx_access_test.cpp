/*
 * Tests the KNX access editor: its row check, its message texts and its reading and writing of the
 * XML file. `check_message` builds a fresh session with no file on disk. It fills every row before
 * the tested one with the valid telegram from `fill_row`, applies the case's changes to the tested
 * row and returns the check's message, so an error names the tested row. The file tests write XML
 * into a temporary directory, open it, compare the cells, then save and compare the exact text.
 */
#include "core/editors/knx_access.h"

#include "tests/core/editors/editor_table_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

using namespace mirvane;
using namespace mirvane::knx;

namespace {

using Cells = std::initializer_list<std::pair<int, std::string>>;

// A valid telegram: 1.1.1 to group 1/2/3, written, 2 bytes from position 10.
void fill_row(RuleTable& table, int r, Cells changes = {})
{
    // The baseline row that passes the check. Every case in `CheckRulesAndMessages` starts from
    // it, so a failing case differs from it in only the columns it lists.
    const Cells valid = {{Enable, "Y"},
                         {SourceAddress, "1.1.1"},
                         {DestinationAddress, "1/2/3"},
                         {APCI, "Write"},
                         {Priority, "Low"},
                         {Format, "None"},
                         {Extended, "N"},
                         {ReTest, "N"},
                         {OnCommand, "N"},
                         {OnChange, "Y"},
                         {OnTimer, "N"},
                         {PollTime, ""},
                         {Position, "10"},
                         {BitMode, "No"},
                         {Length, "2"},
                         {Mnemonic, "lamp"}};
    for (const auto& [column, text] : valid)
        table.set_cell(r, column, text);
    // The changes are written after the valid cells, so a change replaces the baseline value of
    // its column and every other column keeps it.
    for (const auto& [column, text] : changes)
        table.set_cell(r, column, text);
}

// Returns an empty string when the check passes. Otherwise it returns the check's full message.
// For example, row 2 with source "16.1.1" leaves row 1 valid, so the message starts with "Error
// row 2".
std::string check_message(int row, Cells changes)
{
    EditorSession editor(editor_spec());
    // The status of opening is not looked at; the rows are written into the session's table
    // afterwards.
    test::open_from(editor, "/nonexistent/KNX_SetAccess.xml");
    for (int r = 1; r < row; ++r)
        fill_row(editor.table(0), r);
    fill_row(editor.table(0), row, changes);
    // A default-constructed `MessageTable` supplies the texts, so the expected strings below are
    // built from the same table.
    const Status check = editor.check(MessageTable());
    return check ? std::string() : check.message;
}

} // namespace

// Each case runs in a new session. The tested row is 1 unless a case needs earlier valid rows to
// show the row number in the message.
TEST(KnxAccess, CheckRulesAndMessages)
{
    struct Case {
        const char* name;
        int row;
        Cells changes;
        std::string expected; // empty: passes
    };
    // The bounds traced by the pairs of cases are as follows. Position is 0..1559. Length is 1..14
    // bytes, or 1..255 with Extended. With a bit mode it is 1..112 bits (14*8), or 1..2040 (255*8)
    // with Extended. Some text checks are exact, such as Enable "y", while others ignore case,
    // such as OnTimer "y" and BitMode "no". A source with spaces around it is accepted.
    const Case cases[] = {
        {"valid", 1, {}, ""},
        {"source 16.1.1", 2, {{SourceAddress, "16.1.1"}}, "Error row 2" + MessageTable()[1749]},
        {"source 0.0.0 allowed", 1, {{SourceAddress, " 0.0.0 "}}, ""},
        {"source with slash", 1, {{SourceAddress, "1/2"}}, "Error row 1" + MessageTable()[1749]},
        {"group 32/0/1", 1, {{DestinationAddress, "32/0/1"}}, "Error row 1" + MessageTable()[1751]},
        {"group 0/0/0", 1, {{DestinationAddress, "0/0/0"}}, "Error row 1" + MessageTable()[1751]},
        {"group 1/2047", 1, {{DestinationAddress, "1/2047"}}, ""},
        {"individual destination", 1, {{DestinationAddress, "1.1.200"}}, ""},
        {"individual destination 1.16.1", 1, {{DestinationAddress, "1.16.1"}}, "Error row 1" + MessageTable()[1750]},
        {"APCI write any case", 1, {{APCI, "wRiTe"}}, ""},
        {"APCI 1023", 1, {{APCI, "1023"}}, ""},
        {"APCI 1024", 1, {{APCI, "1024"}}, "Error row 1!! APCI must be Read, Write or a number between 0 and 1023"},
        {"priority lower case",
         1,
         {{Priority, "normal"}},
         "Error row 1!! Priority must be System, Urgent, Normal or Low"},
        {"format empty", 1, {{Format, " "}}, "Error row 1!! Format must be selected"},
        {"poll time ignored", 1, {{PollTime, "0"}}, ""},
        {"poll time 0 on timer", 1, {{OnTimer, "y"}, {PollTime, "0"}}, "Error row 1" + MessageTable()[1755]},
        {"poll time 1 on timer", 1, {{OnTimer, "Y"}, {PollTime, "1"}}, ""},
        {"position 1560", 1, {{Position, "1560"}}, "Error row 1!! Position must be between 0 and 1559"},
        {"position empty", 3, {{Position, ""}}, "Error row 3!! Position must be between 0 and 1559"},
        {"bit mode 8", 1, {{BitMode, "8"}}, "Error row 1!! Bit Mode must be No or between 0 and 7"},
        {"bit mode empty", 1, {{BitMode, ""}}, "Error row 1!! Bit Mode must be No or between 0 and 7"},
        {"bit mode no any case", 1, {{BitMode, "no"}}, ""},
        {"bytes: 14", 1, {{Length, "14"}}, ""},
        {"bytes: 15", 1, {{Length, "15"}}, "Error row 1!! Length must be between 1 and 14"},
        {"bytes extended: 255", 1, {{Extended, "y"}, {Length, "255"}}, ""},
        {"bytes extended: 256",
         1,
         {{Extended, "Y"}, {Length, "256"}},
         "Error row 1!! Length must be between 1 and 255"},
        {"bits: 112", 1, {{BitMode, "0"}, {Length, "112"}}, ""},
        {"bits: 113", 1, {{BitMode, "0"}, {Length, "113"}}, "Error row 1!! Length must be between 1 and 112"},
        {"bits extended: 2040", 1, {{BitMode, "7"}, {Extended, "Y"}, {Length, "2040"}}, ""},
        {"bits extended: 2041",
         1,
         {{BitMode, "7"}, {Extended, "Y"}, {Length, "2041"}},
         "Error row 1!! Length must be between 1 and 2040"},
        {"length 0", 1, {{Length, "0"}}, "Error row 1!! Length must be between 1 and 14"},
        {"fits exactly in bits", 1, {{BitMode, "3"}, {Length, "112"}, {Position, "1545"}}, ""},
        {"one byte too far in bits",
         1,
         {{BitMode, "3"}, {Length, "112"}, {Position, "1546"}},
         "Error row 1" + MessageTable()[1759] + "1560"},
        {"bytes fit exactly", 1, {{Length, "14"}, {Position, "1546"}}, ""},
        {"bytes one too far", 1, {{Length, "14"}, {Position, "1547"}}, "Error row 1" + MessageTable()[1759] + "1560"},
        {"disabled row with bad addresses", 1, {{Enable, "N"}, {SourceAddress, "x"}, {DestinationAddress, "y"}}, ""},
        {"enable is exact Y", 1, {{Enable, "y"}, {SourceAddress, "x"}}, ""},
        {"list ends at an empty source", 2, {{SourceAddress, "  "}, {DestinationAddress, "x"}}, ""},
    };
    // The case name is streamed into the failure output so a broken case can be found in the
    // table.
    for (const Case& c : cases)
        EXPECT_EQ(check_message(c.row, c.changes), c.expected) << c.name;
}

// Checks message texts by their relation to other texts rather than by their wording.
TEST(KnxAccess, NewTextsFollowTheirSiblings)
{
    const MessageTable texts;
    EXPECT_EQ(texts[1701], texts[1700]);
    // Texts 1710..1713 must equal texts 1212..1215 one for one.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(texts[1710 + i], texts[1212 + i]);
    // Every message from 1749 to 1759 starts with "!! ". Appended directly after "Error row N", it
    // reads like the literal messages in `CheckRulesAndMessages`.
    for (int i = 1749; i <= 1759; ++i)
        EXPECT_EQ(texts[i].rfind("!! ", 0), 0u) << i;
    // These two texts end where a number is appended. The check tests bounds with exactly this
    // wording.
    EXPECT_TRUE(texts[1756].ends_with("between 0 and ")) << texts[1756];
    EXPECT_TRUE(texts[1758].ends_with("between 1 and ")) << texts[1758];
}

// Missing attributes get defaults when read. Enable becomes "Y", On_Command and On_Timer become
// "N", Format becomes "None" and the rest stay empty. Priority "normal" is stored as "Normal".
TEST(KnxAccess, FileRoundTripWithDefaultsForMissingAttributes)
{
    test::TempDir dir;
    const auto file = dir / "KNX_SetAccess.xml";
    test::write_text(file, "<BACnet_to_KNX><KNX_in_Write>"
                           "<row Source_Address=\"1.1.1\" Priority=\"normal\"/>"
                           "<row Enable=\"N\" Source_Address=\"2.2.2\" Priority=\"Urgent\" Format=\"Swap16\" "
                           "On_Command=\"Y\" On_Timer=\"Y\" Poll_Time=\"100\"/>"
                           "</KNX_in_Write></BACnet_to_KNX><!--SW_VERSION = 1.000-->");
    EditorSession editor(editor_spec());
    ASSERT_TRUE(test::open_from(editor, file));
    const RuleTable& table = editor.table(0);
    // The second row's explicit Enable="N" is kept rather than defaulted, and the attributes it
    // sets are read as given.
    EXPECT_EQ(table.row_values(1), (std::vector<std::string>{"Y", "1.1.1", "", "", "Normal", "None", "", "", "N", "",
                                                             "N", "", "", "", "", ""}));
    EXPECT_EQ(table.row_values(2), (std::vector<std::string>{"N", "2.2.2", "", "", "Urgent", "Swap16", "", "", "Y", "",
                                                             "Y", "100", "", "", "", ""}));
    EXPECT_EQ(table.row_count(), 1025);
    // The Position list holds one item per allowed position, "0" through "1559", so it has 1560
    // entries.
    EXPECT_EQ(table.column(Position).items.size(), 1560u);
    EXPECT_EQ(table.column(Position).items.back(), "1559");

    // Saving writes all 16 attributes of each row in column order, even the empty ones. It also
    // writes the version comment after the root element.
    ASSERT_TRUE(test::save_to(editor, file));
    EXPECT_EQ(test::read_text(file),
              "<BACnet_to_KNX><KNX_in_Write>"
              "<row Enable=\"Y\" Source_Address=\"1.1.1\" Destination_Address=\"\" APCI=\"\" Priority=\"Normal\" "
              "Format=\"None\" Extended=\"\" ReTest=\"\" On_Command=\"N\" On_Change=\"\" On_Timer=\"N\" Poll_Time=\"\" "
              "Position=\"\" Bit_Mode=\"\" Length=\"\" Mnemonic=\"\"/>"
              "<row Enable=\"N\" Source_Address=\"2.2.2\" Destination_Address=\"\" APCI=\"\" Priority=\"Urgent\" "
              "Format=\"Swap16\" Extended=\"\" ReTest=\"\" On_Command=\"Y\" On_Change=\"\" On_Timer=\"Y\" "
              "Poll_Time=\"100\" Position=\"\" Bit_Mode=\"\" Length=\"\" Mnemonic=\"\"/>"
              "</KNX_in_Write></BACnet_to_KNX><!--SW_VERSION = 1.000-->");
}

// Row 1 is disabled and row 2 is left empty, so only row 1 reaches the file text and row 3 is
// never written.
TEST(KnxAccess, SavingStopsAtTheFirstEmptySourceAndKeepsDisabledRows)
{
    EditorSession editor(editor_spec());
    test::open_from(editor, "/nonexistent/KNX_SetAccess.xml");
    fill_row(editor.table(0), 1, {{Enable, "N"}, {Mnemonic, " a&b "}});
    fill_row(editor.table(0), 3);
    const std::string text = editor.file_text();
    EXPECT_NE(text.find("Enable=\"N\""), std::string::npos);
    // The mnemonic keeps its leading and trailing spaces, and the ampersand is written as an XML
    // entity.
    EXPECT_NE(text.find("Mnemonic=\" a&amp;b \""), std::string::npos);
    // This searches for a second "<row" after the first one; finding none shows that the list
    // ended at the empty row 2.
    EXPECT_EQ(text.find("<row", text.find("<row") + 1), std::string::npos);
}
