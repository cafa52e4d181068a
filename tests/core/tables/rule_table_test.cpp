/*
 * Tests RuleTable itself. Construction and reset fill every rule row with its number and reset
 * texts. Cells outside the grid read empty and ignore writes. renumber can count enabled rows
 * only, and apply_texts fills header cells and column hints from a MessageTable.
 */
#include "core/tables/rule_table.h"
#include "tests/core/tables/rule_table_fixture.h"

#include <gtest/gtest.h>

using namespace mirvane;

TEST(RuleTable, ResetGivesRowNumbersAndResetTexts)
{
    RuleTable table(test::sample_spec());
    // Eleven rows are the ten rules plus the header row, and six columns are the five value
    // columns plus the row-number column.
    EXPECT_EQ(table.row_count(), 11);
    EXPECT_EQ(table.column_count(), 6);
    test::fill_row(table, 4);
    table.reset();
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(table.cell(r, 0), std::to_string(r));
        EXPECT_EQ(table.row_values(r), test::reset_values()) << "row " << r;
    }
}

TEST(RuleTable, OutOfRangeCellsReadEmptyAndIgnoreWrites)
{
    RuleTable table(test::sample_spec());
    table.set_cell(11, 1, "x");
    table.set_cell(1, 6, "x");
    table.set_cell(-1, 0, "x");
    EXPECT_EQ(table.cell(11, 1), "");
    EXPECT_EQ(table.cell(1, 6), "");
    EXPECT_EQ(table.cell(-1, 0), "");
}

TEST(RuleTable, EnabledOnlyNumberingCountsEnabledRows)
{
    TableSpec shape = test::sample_spec(4);
    shape.numbering = RowNumbering::EnabledOnly;
    RuleTable table(shape);
    table.set_cell(2, 1, "N");
    // Only an exact "Y" counts as enabled, so "y" and " Y" do not; row 3 gets number 2 and rows 2
    // and 4 get none.
    table.set_cell(3, 1, "y");
    table.set_cell(4, 1, " Y");
    table.renumber();
    EXPECT_EQ(table.cell(1, 0), "1");
    EXPECT_EQ(table.cell(2, 0), "");
    EXPECT_EQ(table.cell(3, 0), "2");
    EXPECT_EQ(table.cell(4, 0), "");
}

TEST(RuleTable, TextsFillTheHeaderRowAndTheHints)
{
    TableSpec shape = test::sample_spec();
    shape.columns[2].header_msg = 816;
    shape.columns[2].hint_msg = 824;
    shape.columns[0].hint_msg = 823; // column 0 never has a hint
    RuleTable table(shape);
    MessageTable texts;
    table.apply_texts(texts);
    // Column 0's header comes from the message passed to row_number_column in the fixture; columns
    // whose header is kNoMessage get an empty header.
    EXPECT_EQ(table.cell(0, 0), "N");
    EXPECT_EQ(table.cell(0, 2), "IP Address");
    EXPECT_EQ(table.cell(0, 1), "");
    EXPECT_EQ(table.hint(2), "Insert the IP Address of EtherNet/IP Slave");
    EXPECT_EQ(table.hint(1), "");
    EXPECT_EQ(table.hint(0), "");
}

TEST(RuleTable, NumberItems)
{
    EXPECT_EQ(number_items(3), (std::vector<std::string>{"0", "1", "2"}));
    // Items count from 0 to n minus 1 and follow any leading items given.
    EXPECT_EQ(number_items(2, {"None"}), (std::vector<std::string>{"None", "0", "1"}));
    EXPECT_EQ(number_items(1438).back(), "1437");
}
