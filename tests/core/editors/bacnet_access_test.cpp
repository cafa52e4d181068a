/*
 * Tests the BACnet object table: its shape and header texts, the rules and messages of
 * check_bacnet_objects, the XML written by write_bacnet_objects and read back by
 * read_bacnet_objects, and the engineering unit lookup. Each rule case builds a two-row table and
 * replaces one cell of row 2, so every expected failure is reported for row 2.
 */
#include "core/editors/bacnet_access.h"
#include "core/editors/bacnet_units.h"
#include "tests/core/editors/editor_table_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// Enable, Object Type, Instance, Name, Position, Length, Eng. Unit, Mnemonic.
const std::vector<std::string> kTemperature = {"Y", "Analog Input", "1", "Temp_1", "0", "2", "degrees-celsius", "t"};
// kPump starts at position 2, just after the two bytes 0 and 1 that kTemperature uses. It reuses
// instance 1 under another object type, so the two rows never count as duplicates.
const std::vector<std::string> kPump = {"Y", "Binary Output", "1", "Pump_1", "2", "1", "", "pump"};

// Runs the check with a default MessageTable, the same texts that test::row_error uses to build
// the expected messages.
Status check(const RuleTable& table)
{
    return check_bacnet_objects(table, MessageTable());
}

} // namespace

TEST(BACnetAccess, ShapeAndTexts)
{
    RuleTable table(bacnet_table_spec());
    table.apply_texts(MessageTable());
    // Row 0 is the header row that apply_texts fills, so the table has one row more than the rule
    // rows, and rule rows start enabled with "Y".
    EXPECT_EQ(table.row_count(), kBacnetRuleRows + 1);
    EXPECT_EQ(table.cell(0, BacnetObjectType), "Object Type");
    EXPECT_EQ(table.cell(0, BacnetEngUnit), "Eng. Unit");
    EXPECT_EQ(table.cell(1, BacnetEnable), "Y");
    EXPECT_EQ(table.column(BacnetObjectType).items.size(), bacnet_object_types().size());
    EXPECT_EQ(table.column(BacnetName).max_length, 64);
}

TEST(BACnetAccess, Rules)
{
    const MessageTable texts;
    struct Case {
        int column;
        std::string text;
        int message; // 0: passes
        std::string suffix;
    };
    // Row 2 starts as Analog Input instance 2, named Temp_2, with length 4. Position 1440 lies
    // past the last address 1439. With length 4, position 1438 fails with a different message
    // because bytes 1438 to 1441 run past 1439. Length 3 fails, while 1, 2 and 4 pass elsewhere.
    // Hex 0x3FFFFE (4194302) passes but 4194303 fails, and a blank unit passes. Instance 1 or name
    // Temp_1 repeats row 1, and both duplicate errors carry the suffix "1".
    const Case cases[] = {
        {BacnetObjectType, "Analog Thing", 1540, ""},
        {BacnetObjectType, "", 1540, ""},
        {BacnetInstance, "4194303", 1541, ""},
        {BacnetInstance, "0x3FFFFE", 0, ""},
        {BacnetPosition, "1440", 1542, "1439"},
        {BacnetLength, "3", 1543, ""},
        {BacnetPosition, "1438", 1544, "1439"}, // four bytes from 1438 run past 1439
        {BacnetEngUnit, "furlongs", 1545, ""},
        {BacnetEngUnit, " ", 0, ""},
        {BacnetInstance, "1", 1546, "1"}, // Analog Input 1 again
        {BacnetName, "Temp_1", 1547, "1"},
    };
    for (const Case& c : cases) {
        RuleTable table(bacnet_table_spec());
        test::set_row(table, 1, kTemperature);
        test::set_row(table, 2, kTemperature);
        table.set_cell(2, BacnetInstance, "2");
        table.set_cell(2, BacnetName, "Temp_2");
        table.set_cell(2, BacnetLength, "4");
        table.set_cell(2, c.column, c.text);
        const Status status = check(table);
        // A message of 0 marks a value that must pass.
        if (c.message == 0) {
            EXPECT_TRUE(status) << c.text << ": " << status.message;
        } else {
            EXPECT_EQ(status.message, test::row_error(texts, 1515, 2, c.message, c.suffix)) << c.text;
        }
    }
}

TEST(BACnetAccess, DisabledRowsAreNeitherCheckedNorCountedAsDuplicates)
{
    RuleTable table(bacnet_table_spec());
    test::set_row(table, 1, kTemperature);
    // Row 1 is disabled and has an invalid length 7, yet it holds the same object and name as row
    // 2, and still neither its rules nor the duplicate check fire.
    table.set_cell(1, BacnetEnable, "N");
    table.set_cell(1, BacnetLength, "7");
    test::set_row(table, 2, kTemperature);
    test::set_row(table, 3, kPump);
    EXPECT_TRUE(check(table)) << check(table).message;
    // The check stops there, so it ignores the invalid object type in row 5.
    table.set_cell(5, BacnetObjectType, "nonsense"); // after the blank name of row 4
    EXPECT_TRUE(check(table));
}

TEST(BACnetAccess, FileRoundTrip)
{
    test::TempDir dir;
    const auto file = dir / "BACnet_Slave_SetAccess.xml";
    RuleTable table(bacnet_table_spec());
    test::set_row(table, 1, kTemperature);
    test::set_row(table, 2, kPump);
    table.set_cell(2, BacnetEnable, "N");
    ASSERT_TRUE(write_bacnet_objects(file, table));
    // Rows are written as attributes in column order, with disabled rows included and empty cells
    // as empty attributes. The empty rows after row 2 are not written, and a version comment
    // follows the root.
    EXPECT_EQ(test::read_text(file),
              "<BACnet_Slave_SetAccess><row Enable=\"Y\" ObjectType=\"Analog Input\" Instance=\"1\" Name=\"Temp_1\" "
              "Position=\"0\" Length=\"2\" EngUnit=\"degrees-celsius\" Mnemonic=\"t\"/><row Enable=\"N\" "
              "ObjectType=\"Binary Output\" Instance=\"1\" Name=\"Pump_1\" Position=\"2\" Length=\"1\" EngUnit=\"\" "
              "Mnemonic=\"pump\"/></BACnet_Slave_SetAccess><!--SW_VERSION = 1.001-->");
    RuleTable back(bacnet_table_spec());
    ASSERT_TRUE(read_bacnet_objects(file, back));
    // Every rule row, including the empty unwritten ones, must read back equal.
    for (int r = 1; r <= kBacnetRuleRows; ++r)
        EXPECT_EQ(back.row_values(r), table.row_values(r)) << r;
}

TEST(BACnetAccess, MalformedFileNamesItAndLeavesTheTable)
{
    test::TempDir dir;
    const auto file = dir / "BACnet_Slave_SetAccess.xml";
    test::write_text(file, "<BACnet_Slave_SetAccess><row");
    RuleTable table(bacnet_table_spec());
    const Status status = read_bacnet_objects(file, table);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("BACnet_Slave_SetAccess.xml"), std::string::npos);
    // A failed read leaves the cells as they were, here still empty.
    EXPECT_EQ(table.cell(1, BacnetName), "");
}

TEST(BACnetUnits, CodesByName)
{
    // The lookup matches the exact name, so a differently cased name finds no code. The list must
    // be in strictly rising code order.
    EXPECT_EQ(engineering_unit_code("degrees-celsius"), 62);
    EXPECT_EQ(engineering_unit_code("percent"), 98);
    EXPECT_FALSE(engineering_unit_code("Degrees-Celsius"));
    int previous = -1;
    for (const EngineeringUnit& unit : bacnet_engineering_units()) {
        EXPECT_GT(unit.code, previous) << unit.name;
        previous = unit.code;
    }
}
