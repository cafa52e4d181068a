/*
 * Tests the grid row operations on the fixture's ten-rule table. delete_row and insert_row shift
 * rows within the fixed capacity, and copy_row and paste_row carry a whole row's values through a
 * string-list buffer. paste_decision chooses what a paste should do, and paste_message gives the
 * message for each choice. enter_key_move and header_double_click_fits decide keyboard and header
 * handling from plain numbers, with no table. Row 0 is the header and column 0 holds the row
 * number; every shift must leave the numbers in place.
 */
#include "core/tables/rule_table_ops.h"
#include "tests/core/tables/rule_table_fixture.h"

#include <gtest/gtest.h>

using namespace mirvane;
using test::empty_values;
using test::fill_row;
using test::filled_values;
using test::reset_values;

namespace {

// Builds a sample table with rows first through last filled by fill_row; every other row keeps the
// state the constructor gave it.
RuleTable table_with_rows(int first, int last)
{
    RuleTable table(test::sample_spec());
    for (int r = first; r <= last; ++r)
        fill_row(table, r);
    return table;
}

// Checks that column 0 of each rule row still holds its own number after a shift. row_count()
// includes the header, so r runs from 1 to 10 and row 0 is skipped.
void expect_numbers_in_place(const RuleTable& table)
{
    for (int r = 1; r < table.row_count(); ++r)
        EXPECT_EQ(table.cell(r, 0), std::to_string(r));
}

} // namespace

TEST(GridDeleteRow, FirstRowMovesTheRestUpAndEmptiesTheLast)
{
    RuleTable table = table_with_rows(1, 3);
    delete_row(table, 1);
    EXPECT_EQ(table.row_values(1), filled_values(2)); // hidden column included
    EXPECT_EQ(table.row_values(2), filled_values(3));
    // Rows moved up bring their own values, so former row 4, a reset row, lands at row 3 with its
    // "Y".
    EXPECT_EQ(table.row_values(3), reset_values());
    // The row freed at the bottom is fully empty rather than reset.
    EXPECT_EQ(table.row_values(10), empty_values()); // no "Y" for the last row
    expect_numbers_in_place(table);
}

TEST(GridDeleteRow, LastRowOnlyEmptiesIt)
{
    RuleTable table = table_with_rows(1, 10);
    delete_row(table, 10);
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(table.row_values(r), filled_values(r));
    EXPECT_EQ(table.row_values(10), empty_values());
}

TEST(GridDeleteRow, MiddleRowOfAFullTable)
{
    RuleTable table = table_with_rows(1, 10);
    delete_row(table, 4);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(table.row_values(r), filled_values(r));
    for (int r = 4; r <= 9; ++r)
        EXPECT_EQ(table.row_values(r), filled_values(r + 1));
    EXPECT_EQ(table.row_values(10), empty_values());
    expect_numbers_in_place(table);
}

TEST(GridInsertRow, FullTableLosesItsLastRow)
{
    for (bool enable : {true, false}) {
        RuleTable table = table_with_rows(1, 10);
        // Inserting at row 2 pushes the rows below down and drops former row 10. The new row gets
        // the reset values when enable is true and empty ones otherwise.
        insert_row(table, 2, enable);
        EXPECT_EQ(table.row_values(1), filled_values(1));
        EXPECT_EQ(table.row_values(2), enable ? reset_values() : empty_values());
        for (int r = 3; r <= 10; ++r)
            EXPECT_EQ(table.row_values(r), filled_values(r - 1)) << "row " << r;
        expect_numbers_in_place(table);
    }
}

TEST(GridInsertRow, AtTheLastRowOnlyReplacesIt)
{
    RuleTable table = table_with_rows(1, 10);
    // Inserting at the last row has nothing to push down, so only that row is replaced.
    insert_row(table, 10, true);
    EXPECT_EQ(table.row_values(9), filled_values(9));
    EXPECT_EQ(table.row_values(10), reset_values());
}

TEST(GridRowOperations, RowsOutsideTheTableChangeNothing)
{
    const RuleTable before = table_with_rows(1, 10);
    // Row 0 is the header and rows 11 and -1 lie outside the ten rules, so all four operations
    // must ignore them, and copy_row must leave the buffer alone.
    for (int r : {0, 11, -1}) {
        RuleTable table = before;
        std::vector<std::string> list{"kept"};
        delete_row(table, r);
        insert_row(table, r, true);
        copy_row(table, r, list);
        paste_row(table, r, filled_values(1));
        for (int row = 0; row <= 10; ++row)
            EXPECT_EQ(table.row_values(row), before.row_values(row));
        EXPECT_EQ(list, std::vector<std::string>{"kept"});
    }
}

TEST(GridCopyPaste, CopyTakesEveryValueColumnHiddenIncluded)
{
    RuleTable table = table_with_rows(3, 3);
    std::vector<std::string> list{"old", "entries"};
    // The buffer's previous entries are replaced, not appended to.
    copy_row(table, 3, list);
    EXPECT_EQ(list, filled_values(3));
}

TEST(GridCopyPaste, Decisions)
{
    RuleTable table(test::sample_spec());
    table.set_cell(2, 1, "Y"); // check boxes do not count
    table.set_cell(2, 4, "Y");
    table.set_cell(3, 2, "   ");    // blanks count as empty
    table.set_cell(4, 5, " x ");    // any other text does
    table.set_cell(5, 3, "hidden"); // hidden text columns count too
    // A good buffer has one entry per value column, five here; other_shape has two and so does not
    // fit.
    const std::vector<std::string> good = filled_values(9);
    const std::vector<std::string> other_shape = {"Y", "a"};

    struct Case {
        int row;
        bool copied;
        std::vector<std::string> list;
        PasteDecision expected;
    };
    // Without a prior copy the answer is NotCopied whatever the buffer holds. With a copy, a
    // buffer of the wrong size or an empty one is WrongShape. Otherwise a row holding text asks
    // before overwriting, and a row with only check boxes or blanks is pasted directly.
    const std::vector<Case> cases = {
        {1, false, good, PasteDecision::NotCopied},
        {4, false, other_shape, PasteDecision::NotCopied},
        {1, true, other_shape, PasteDecision::WrongShape},
        {1, true, {}, PasteDecision::WrongShape},
        {1, true, good, PasteDecision::Paste},
        {2, true, good, PasteDecision::Paste},
        {3, true, good, PasteDecision::Paste},
        {4, true, good, PasteDecision::AskOverwrite},
        {5, true, good, PasteDecision::AskOverwrite},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paste_decision(table, c.row, c.copied, c.list), c.expected) << "row " << c.row;
    }
    // Each refusal or question maps to a message number; Paste maps to none.
    EXPECT_EQ(paste_message(PasteDecision::NotCopied), 1102);
    EXPECT_EQ(paste_message(PasteDecision::WrongShape), 1101);
    EXPECT_EQ(paste_message(PasteDecision::AskOverwrite), 1100);
    EXPECT_EQ(paste_message(PasteDecision::Paste), kNoMessage);
}

TEST(GridCopyPaste, PasteWritesEveryColumnAndKeepsTheBuffer)
{
    RuleTable table = table_with_rows(1, 1);
    std::vector<std::string> list;
    copy_row(table, 1, list);
    // Pasting twice from one buffer shows that paste_row leaves the buffer intact; row 5's number
    // cell stays "5" because column 0 is not pasted.
    paste_row(table, 5, list);
    paste_row(table, 6, list);
    EXPECT_EQ(table.row_values(5), filled_values(1));
    EXPECT_EQ(table.row_values(6), filled_values(1));
    EXPECT_EQ(list, filled_values(1));
    EXPECT_EQ(table.cell(5, 0), "5");
}

TEST(GridCopyPaste, ABufferOfAnotherShapeIsNeverWritten)
{
    RuleTable table = table_with_rows(1, 1);
    // A two-entry buffer against five value columns is rejected, so row 1 keeps its values.
    paste_row(table, 1, {"N", "x"});
    EXPECT_EQ(table.row_values(1), filled_values(1));
}

TEST(GridEnterKey, Movement)
{
    struct Case {
        bool option;
        bool enter;
        int column, row;
        EnterKeyResult expected;
    };
    // 5 visible columns (0..4), 11 rows (0..10).
    const std::vector<Case> cases = {
        {true, true, 1, 1, {true, 2, 1}},   // next column
        {true, true, 3, 4, {true, 4, 4}},   // to the last visible column
        {true, true, 4, 4, {true, 1, 5}},   // last column: next row, column 1
        {true, true, 4, 10, {true, 1, 1}},  // last cell: back to row 1
        {true, true, 0, 3, {true, 0, 3}},   // fixed column: consumed, no move
        {true, true, 2, 0, {true, 2, 0}},   // header: consumed, no move
        {true, false, 1, 1, {false, 1, 1}}, // another key
        {false, true, 1, 1, {false, 1, 1}}, // option off: the grid's own behaviour
    };
    for (const Case& c : cases) {
        // The last two arguments are the visible column count and the row count, header included.
        // Enter moves right, wraps from the last column to column 1 of the next row, and wraps
        // from the last cell back to row 1; in column 0 or row 0 it is consumed without moving.
        const EnterKeyResult got = enter_key_move(c.option, c.enter, c.column, c.row, 5, 11);
        EXPECT_EQ(got.consumed, c.expected.consumed) << c.column << "," << c.row;
        EXPECT_EQ(got.column, c.expected.column) << c.column << "," << c.row;
        EXPECT_EQ(got.row, c.expected.row) << c.column << "," << c.row;
    }
}

TEST(GridHeaderDoubleClick, OnlyHeaderRowWithTheOption)
{
    // Only a double click on row 0 with the option on fits.
    EXPECT_TRUE(header_double_click_fits(true, 0));
    EXPECT_FALSE(header_double_click_fits(true, 1));
    EXPECT_FALSE(header_double_click_fits(false, 0));
}
