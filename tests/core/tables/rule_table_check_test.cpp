/*
 * Exercises the row-check helpers: row_failure joins texts from a MessageTable into one failed
 * status carrying a single message, and int_in_range accepts integer text only within the given
 * bounds.
 */
#include "core/tables/rule_table_check.h"

#include <gtest/gtest.h>

using namespace mirvane;

TEST(RuleTableCheck, RowFailureRunsTheTextsTogether)
{
    MessageTable texts;
    EXPECT_EQ(row_failure(texts, 831, 3, 837).message, "Error row 3!! Poll Time must be between 1 and 100000000");
    EXPECT_EQ(row_failure(texts, 831, 12, 833, "7").message, "Error row 12!! Start Input must be major or equal to 07");
    EXPECT_FALSE(row_failure(texts, 831, 1, 832).ok);
}

TEST(RuleTableCheck, IntInRange)
{
    struct Case {
        const char* text;
        bool expected;
    };
    // The cases show that leading blanks are accepted but trailing ones are not, and that hex
    // written with 0x or $ is read as a number: "0x10" is 16 and "$FFFF" is 65535, so both fall
    // within 0 to 65535.
    const Case cases[] = {{"0", true},  {"65535", true}, {"65536", false}, {"-1", false},  {"", false},
                          {"x", false}, {" 12", true},   {"12 ", false},   {"0x10", true}, {"$FFFF", true}};
    for (const Case& c : cases)
        EXPECT_EQ(int_in_range(c.text, 0, 65535), c.expected) << c.text;
}
