#include "core/tables/unsaved_rows.h"
#include "tests/core/tables/rule_table_fixture.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

struct Lost {
    int first_empty_key, first, last;
    bool keyed_among;
};

TEST(UnsavedRows, RowsBelowTheFirstEmptyKeyThatHoldData)
{
    // Rows are given by what they hold: "k" a key and more, "d" data but no
    // key (as after an import), "-" a fresh row.
    const struct {
        const char* name;
        std::string rows; // rows 1..6; the others fresh
        std::optional<Lost> lost;
    } cases[] = {
        {"all fresh", "------", std::nullopt},
        {"keys then fresh", "kk----", std::nullopt},
        {"imported rows without a key", "kkdddd", Lost{3, 3, 6, false}},
        {"a fresh row stops the keys below", "k-kk--", Lost{2, 3, 4, true}},
        {"one row", "kkd---", Lost{3, 3, 3, false}},
        {"data then a key", "kd-k--", Lost{2, 2, 4, true}},
    };
    for (const auto& c : cases) {
        RuleTable table(test::sample_spec());
        table.reset();
        for (int r = 1; r <= static_cast<int>(c.rows.size()); ++r) {
            const char kind = c.rows[static_cast<std::size_t>(r - 1)];
            if (kind == 'k') test::fill_row(table, r);
            if (kind == 'd') table.set_cell(r, 5, "imported");
        }
        const auto lost = rows_lost_on_save(table);
        ASSERT_EQ(lost.has_value(), c.lost.has_value()) << c.name;
        if (!lost) continue;
        EXPECT_EQ(lost->first_empty_key, c.lost->first_empty_key) << c.name;
        EXPECT_EQ(lost->first, c.lost->first) << c.name;
        EXPECT_EQ(lost->last, c.lost->last) << c.name;
        EXPECT_EQ(lost->keyed_among, c.lost->keyed_among) << c.name;
    }
}

// A row is in use when a text differs from a fresh row's; blanks around and
// check boxes do not count.
TEST(UnsavedRows, RowHoldsData)
{
    RuleTable table(test::sample_spec());
    table.reset();
    EXPECT_FALSE(row_holds_data(table, 10));
    table.set_cell(10, 5, "  ");
    EXPECT_FALSE(row_holds_data(table, 10));
    table.set_cell(10, 1, "N"); // the Enable box cleared
    EXPECT_FALSE(row_holds_data(table, 10));
    table.set_cell(10, 1, ""); // a row a delete brought in
    EXPECT_FALSE(row_holds_data(table, 10));
    table.set_cell(10, 1, "Y");
    table.set_cell(10, 3, "secret"); // a hidden column counts too
    EXPECT_TRUE(row_holds_data(table, 10));
    EXPECT_FALSE(row_holds_data(table, 0));
    EXPECT_FALSE(row_holds_data(table, 11));
}

} // namespace
