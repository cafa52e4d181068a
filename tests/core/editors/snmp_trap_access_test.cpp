/*
 * Tests the SNMP trap editor: its name character rule, the checks of the read and write tables,
 * the duplicate description check across both tables, the numbering of enabled rows and the file
 * format. `fill_read_row` and `fill_write_row` write valid rows whose descriptions include the row
 * number, so duplicates only arise where a case sets them. `opened_editor` opens a missing file to
 * get empty tables, and `message_of` returns the check's message or an empty string. `prefixed`
 * builds the expected "Error row N" text for a message number.
 */
#include "core/editors/snmp_trap_access.h"

#include "tests/core/editors/editor_table_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

using namespace mirvane;
using namespace mirvane::snmp_trap;

namespace {

using Cells = std::initializer_list<std::pair<int, std::string>>;

// Writes the pairs in order, so a later pair for the same column overwrites an earlier one.
void set_cells(RuleTable& table, int r, Cells cells)
{
    for (const auto& [column, text] : cells)
        table.set_cell(r, column, text);
}

// Valid rows whose descriptions differ by row and table.
void fill_read_row(RuleTable& table, int r, Cells changes = {})
{
    // The description "read1", "read2", ... passes the description rule: it starts with a
    // lowercase letter and continues with letters and digits. "Public" would pass only the
    // community rule.
    set_cells(table, r,
              {{ReadEnable, "Y"},
               {ReadCommunityName, "Public"},
               {ReadType, "Int"},
               {ReadOnChange, "Y"},
               {ReadOnCommand, "N"},
               {ReadOnTimer, "N"},
               {ReadPosition, "0"},
               {ReadBit, "0"},
               {ReadNumBits, "16"},
               {ReadDescription, "read" + std::to_string(r)},
               {ReadIpAddress, "192.168.1.125"},
               {ReadConversion, "None"}});
    // The changes are applied last and replace the baseline values of their columns.
    set_cells(table, r, changes);
}

void fill_write_row(RuleTable& table, int r, Cells changes = {})
{
    // A String row with start bit 0 and 16 passes. The write cases below change one of these
    // values to reach each write message.
    set_cells(table, r,
              {{WriteEnable, "Y"},
               {WriteCommunityName, "Private"},
               {WriteType, "String"},
               {WritePosition, "100"},
               {WriteBit, "0"},
               {WriteNumBits, "16"},
               {WriteDescription, "write" + std::to_string(r)},
               {WriteConversion, "Float"}});
    set_cells(table, r, changes);
}

// The file does not exist, and its open status is ignored. Only the session's empty tables are
// used.
EditorSession opened_editor()
{
    EditorSession editor(editor_spec());
    test::open_from(editor, "/nonexistent/SNMP_Trap.xml");
    return editor;
}

// Returns an empty string on a pass, or the check's message, which row errors start with "Error
// row N".
std::string message_of(const EditorSession& editor)
{
    const Status check = editor.check(MessageTable());
    return check ? std::string() : check.message;
}

std::string prefixed(int row, int msg)
{
    // The message text is appended right after the number, with no separator added here.
    return "Error row " + std::to_string(row) + MessageTable()[msg];
}

} // namespace

// From the cases, both rules fail on blanks, underscores, trailing spaces and non-ASCII bytes, and
// both accept the empty text. The description rule also needs a lowercase first letter: "Temp1"
// and "1temp" fail, but "z9Z" passes because later capitals are allowed.
TEST(SnmpTrapAccess, CharacterRule)
{
    struct Case {
        const char* text;
        bool community_fails;
        bool description_fails;
    };
    const Case cases[] = {
        {"", false, false},          {"Public", false, true}, {"temp1", false, false}, {"Temp1", false, true},
        {"1temp", false, true},      {"a b", true, true},     {"a_b", true, true},     {"public ", true, true},
        {"caf\xC3\xA9", true, true}, {"z9Z", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breaks_name_rule(c.text, NameRule::CommunityName), c.community_fails) << c.text;
        EXPECT_EQ(breaks_name_rule(c.text, NameRule::Description), c.description_fails) << c.text;
    }
}

// Row 1 is valid and row 2 carries the changes, so each message names row 2. A type other than
// "Int" in any letter case counts as a string: "Integer" with bit 1 gets the string start-bit
// message. Strings allow up to 16 bytes, ints 1..64 bits, and a disabled row is not checked.
TEST(SnmpTrapAccess, ReadTableRules)
{
    struct Case {
        const char* name;
        Cells changes;
        int expected_msg; // kNoMessage: passes
    };
    const Case cases[] = {
        {"valid", {}, kNoMessage},
        {"community with blank", {{ReadCommunityName, "my name"}}, 1276},
        {"type empty", {{ReadType, " "}}, 1261},
        {"timer off: time unchecked", {{ReadTime, ""}}, kNoMessage},
        {"timer on, time 0", {{ReadOnTimer, "y"}, {ReadTime, "0"}}, 1262},
        {"timer on, time max", {{ReadOnTimer, "Y"}, {ReadTime, "1000000000"}}, kNoMessage},
        {"position empty", {{ReadPosition, ""}}, 1263},
        {"start bit empty", {{ReadBit, ""}}, 1264},
        {"string with start bit 3", {{ReadType, "String"}, {ReadBit, "3"}}, 1265},
        {"string with 17 bytes", {{ReadType, "String"}, {ReadNumBits, "17"}}, 1267},
        {"string with 16 bytes", {{ReadType, "String"}, {ReadNumBits, "16"}}, kNoMessage},
        {"any other type is a string", {{ReadType, "Integer"}, {ReadBit, "1"}}, 1265},
        {"int with 64 bits", {{ReadType, "INT"}, {ReadNumBits, "64"}, {ReadBit, "5"}}, kNoMessage},
        {"int with 65 bits", {{ReadNumBits, "65"}}, 1266},
        {"int with 0 bits", {{ReadNumBits, "0"}}, 1266},
        {"description capital", {{ReadDescription, "Temp1"}}, 1277},
        {"ip address", {{ReadIpAddress, "192.168.0"}}, 1268},
        {"conversion empty", {{ReadConversion, ""}}, 1285},
        {"disabled row unchecked", {{ReadEnable, "N"}, {ReadType, ""}, {ReadIpAddress, "x"}}, kNoMessage},
    };
    for (const Case& c : cases) {
        EditorSession editor = opened_editor();
        fill_read_row(editor.table(kReadTable), 1);
        fill_read_row(editor.table(kReadTable), 2, c.changes);
        EXPECT_EQ(message_of(editor), c.expected_msg == kNoMessage ? "" : prefixed(2, c.expected_msg)) << c.name;
    }
}

// The read table holds one valid row so that it passes. Any message then comes from write row 1,
// where the baseline type String makes bit 2 and size 0 fail.
TEST(SnmpTrapAccess, WriteTableRules)
{
    struct Case {
        const char* name;
        Cells changes;
        int expected_msg;
    };
    const Case cases[] = {
        {"valid", {}, kNoMessage},
        {"community", {{WriteCommunityName, "a_b"}}, 1278},
        {"type", {{WriteType, ""}}, 1269},
        {"position", {{WritePosition, ""}}, 1270},
        {"start bit", {{WriteBit, ""}}, 1271},
        {"string start bit", {{WriteBit, "2"}}, 1272},
        {"int size", {{WriteType, "int"}, {WriteNumBits, "65"}}, 1273},
        {"string size", {{WriteNumBits, "0"}}, 1274},
        {"description", {{WriteDescription, "9lives"}}, 1279},
        {"conversion", {{WriteConversion, " "}}, 1286},
    };
    for (const Case& c : cases) {
        EditorSession editor = opened_editor();
        fill_read_row(editor.table(kReadTable), 1);
        fill_write_row(editor.table(kWriteTable), 1, c.changes);
        EXPECT_EQ(message_of(editor), c.expected_msg == kNoMessage ? "" : prefixed(1, c.expected_msg)) << c.name;
    }
}

// The duplicate message has no "Error row" prefix, unlike the row errors.
TEST(SnmpTrapAccess, DescriptionsMustDifferAcrossBothTables)
{
    const std::string duplicate = MessageTable()[1280];
    {
        EditorSession editor = opened_editor();
        fill_read_row(editor.table(kReadTable), 1, {{ReadDescription, "temp1"}});
        fill_write_row(editor.table(kWriteTable), 1, {{WriteDescription, "temp1"}});
        EXPECT_EQ(message_of(editor), duplicate);
        // The dialog is sent to the later of the two descriptions.
        const Status::Place place = editor.check(MessageTable()).place;
        EXPECT_EQ(place.table, kWriteTable);
        EXPECT_EQ(place.row, 1);
        EXPECT_EQ(place.column, int(WriteDescription));
    }
    {
        // Two empty descriptions count as equal.
        EditorSession editor = opened_editor(); // two empty descriptions are equal too
        fill_read_row(editor.table(kReadTable), 1, {{ReadDescription, ""}});
        fill_read_row(editor.table(kReadTable), 2, {{ReadDescription, ""}});
        EXPECT_EQ(message_of(editor), duplicate);
    }
    {
        // The comparison is case-sensitive, so "temp" and "tEMP" differ. The disabled write row's
        // "temp" is left out of the comparison.
        EditorSession editor = opened_editor(); // letter case counts; disabled rows are not gathered
        fill_read_row(editor.table(kReadTable), 1, {{ReadDescription, "temp"}});
        fill_read_row(editor.table(kReadTable), 2, {{ReadDescription, "tEMP"}});
        fill_write_row(editor.table(kWriteTable), 1, {{WriteEnable, "N"}, {WriteDescription, "temp"}});
        EXPECT_EQ(message_of(editor), "");
    }
    {
        // Write rows 1 and 2 keep row 3 inside the write list. Its row error is reported even
        // though read rows 1 and 2 share "same", so both tables' row checks run before the
        // duplicate check.
        EditorSession editor = opened_editor(); // a row error in the write table comes before the duplicates
        fill_read_row(editor.table(kReadTable), 1, {{ReadDescription, "same"}});
        fill_read_row(editor.table(kReadTable), 2, {{ReadDescription, "same"}});
        fill_write_row(editor.table(kWriteTable), 3, {{WriteType, ""}});
        fill_write_row(editor.table(kWriteTable), 1);
        fill_write_row(editor.table(kWriteTable), 2);
        EXPECT_EQ(message_of(editor), prefixed(3, 1269));
    }
}

// Column 0 numbers the enabled rows of each table from 1 and leaves disabled rows empty. Here,
// unlike the check, Enable "y" counts as enabled. Row 4, absent from the file, also gets a number.
TEST(SnmpTrapAccess, EnabledRowsAreNumberedOnOpening)
{
    test::TempDir dir;
    const auto file = dir / "SNMP_Trap.xml";
    test::write_text(file, "<SNMP_Trap><SNMP_Trap_Read><row Community_Name=\"a\"/><row Enable=\"N\" "
                           "Community_Name=\"b\"/><row Enable=\"y\" Community_Name=\"c\"/></SNMP_Trap_Read>"
                           "<SNMP_Trap_Write><row Enable=\"N\" Community_Name=\"d\"/></SNMP_Trap_Write></SNMP_Trap>");
    EditorSession editor(editor_spec());
    ASSERT_TRUE(test::open_from(editor, file));
    const RuleTable& read = editor.table(kReadTable);
    EXPECT_EQ(read.cell(1, 0), "1");
    EXPECT_EQ(read.cell(2, 0), "");
    EXPECT_EQ(read.cell(3, 0), "2");
    EXPECT_EQ(read.cell(4, 0), "3"); // reset rows are enabled
    // The write table is numbered on its own: its disabled row 1 is empty and row 2 gets 1.
    EXPECT_EQ(editor.table(kWriteTable).cell(1, 0), "");
    EXPECT_EQ(editor.table(kWriteTable).cell(2, 0), "1");
}

// Defaults on reading are Enable "Y", the three On_ flags "N" and Conversion "None", with other
// missing attributes empty. The root element name in the file is not kept: saving writes
// "SNMP_Trap" and appends the version comment.
TEST(SnmpTrapAccess, FileRoundTripWithDefaultsForMissingAttributes)
{
    test::TempDir dir;
    const auto file = dir / "SNMP_Trap.xml";
    test::write_text(file, "<Root><SNMP_Trap_Read><row Community_Name=\"Public\" Type=\"Int\"/></SNMP_Trap_Read>"
                           "<SNMP_Trap_Write><row Community_Name=\"Private\" Enable=\"N\"/>"
                           "<row Community_Name=\"x\"/></SNMP_Trap_Write></Root>");
    EditorSession editor(editor_spec());
    ASSERT_TRUE(test::open_from(editor, file));
    EXPECT_EQ(editor.table(kReadTable).row_values(1),
              (std::vector<std::string>{"Y", "Public", "Int", "N", "N", "N", "", "", "", "", "", "", "None", ""}));
    EXPECT_EQ(editor.table(kWriteTable).row_values(1),
              (std::vector<std::string>{"N", "Private", "", "", "", "", "", "None", ""}));
    // The position lists hold "0" to "1437", which is 1438 items.
    EXPECT_EQ(editor.table(kReadTable).column(ReadPosition).items.size(), 1438u);
    EXPECT_EQ(editor.table(kWriteTable).column(WritePosition).items.back(), "1437");

    // Clearing row 2's community name ends the write list, so only row 1 is saved. This holds even
    // though row 2 came from the file.
    editor.table(kWriteTable).set_cell(2, WriteCommunityName, ""); // the write list now ends after row 1
    editor.table(kReadTable).set_cell(1, ReadMnemonic, " as typed ");
    ASSERT_TRUE(test::save_to(editor, file));
    EXPECT_EQ(test::read_text(file),
              "<SNMP_Trap><SNMP_Trap_Read><row Enable=\"Y\" Community_Name=\"Public\" Type=\"Int\" On_Change=\"N\" "
              "On_Command=\"N\" On_Timer=\"N\" Time=\"\" Position=\"\" Bit=\"\" NumBits=\"\" Description=\"\" "
              "IP_Address=\"\" Conversion=\"None\" Mnemonic=\" as typed \"/></SNMP_Trap_Read>"
              "<SNMP_Trap_Write><row Enable=\"N\" Community_Name=\"Private\" Type=\"\" Position=\"\" Bit=\"\" "
              "NumBits=\"\" Description=\"\" Conversion=\"None\" Mnemonic=\"\"/></SNMP_Trap_Write></SNMP_Trap>"
              "<!--SW_VERSION = 1.000-->");
}

// An empty read table still writes a self-closing element before the write table. `rfind` at
// position 0 tests that the text starts with this prefix.
TEST(SnmpTrapAccess, EmptyReadTableStillWritesItsElement)
{
    EditorSession editor = opened_editor();
    fill_write_row(editor.table(kWriteTable), 1);
    fill_write_row(editor.table(kWriteTable), 2);
    const std::string text = editor.file_text();
    EXPECT_EQ(text.rfind("<SNMP_Trap><SNMP_Trap_Read/><SNMP_Trap_Write><row ", 0), 0u) << text;
}
