/*
 * Parameterized table for parse_int_or, which turns text into a 32-bit integer or returns the
 * fallback it is given, here -99.
 */
#include "core/base/parse_int.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    std::string text;
    std::int32_t expected;
};

// gtest finds this PrintTo through argument lookup and uses it to show a failing parameter.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.text << "\" -> " << c.expected;
}

class ParseIntOr : public testing::TestWithParam<Case> {};

TEST_P(ParseIntOr, Converts)
{
    EXPECT_EQ(mirvane::parse_int_or(GetParam().text, -99), GetParam().expected) << '"' << GetParam().text << '"';
}

// Only leading spaces are skipped, not tabs or trailing spaces. Decimal, $, 0x, 0X and a bare x or
// X for hex are read. Hex up to 32 bits wraps into the signed range, so $FFFFFFFF is -1 and
// $80000000 is INT32_MIN. Decimal outside the int32 range, extra characters and text with no
// digits all give the fallback.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseIntOr,
    testing::Values(Case{"12", 12}, Case{" 12", 12}, Case{"   7", 7}, Case{"12 ", -99}, Case{"\t12", -99},
                    Case{"007", 7}, Case{"-0", 0}, Case{"+7", 7}, Case{"-15", -15}, Case{"$1F", 31}, Case{"0x1F", 31},
                    Case{"0X1f", 31}, Case{"x1F", 31}, Case{"X1f", 31}, Case{"-$10", -16}, Case{"$FFFFFFFF", -1},
                    Case{"$80000000", INT32_MIN}, Case{"$100000000", -99}, Case{"2147483647", 2147483647},
                    Case{"2147483648", -99}, Case{"-2147483648", INT32_MIN}, Case{"-2147483649", -99}, Case{"", -99},
                    Case{" ", -99}, Case{"-", -99}, Case{"$", -99}, Case{"0x", -99}, Case{"1.5", -99}, Case{"12a", -99},
                    Case{"a12", -99}, Case{"$G", -99}, Case{"+-1", -99}, Case{"99999999999999999999", -99}));

} // namespace
