/*
 * Checks how io_bar cuts an I/O map into coloured bar segments and tests the helpers that label
 * and colour them. map_of_counts builds one enabled row per count and uses the same limit for
 * inputs and outputs, so each case comes down to a byte count against that limit.
 */
#include "core/report/io_bar.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

using Kind = BarSegment::Kind;

IoMap map_of_counts(const std::vector<std::string>& counts, std::int32_t limit)
{
    std::vector<SlaveRowTexts> rows;
    for (const std::string& count : counts)
        rows.push_back({"Y", "1.2.3.4", "0", count, "0", "0", {}});
    // The count goes in the fourth field, which is the input count.
    return compute_io_map(rows, {limit, limit});
}

struct Expected {
    Kind kind;
    std::int64_t first, end;
    int entry;
    bool operator==(const BarSegment& s) const
    {
        return kind == s.kind && first == s.first && end == s.end && entry == s.entry;
    }
};

TEST(IoBar, SegmentsCoverTheSlicesTheTailAndTheOverflow)
{
    const struct {
        const char* name;
        std::vector<std::string> counts;
        std::int32_t limit;
        // The bar's full width: the limit, or the used total when that is larger. For example,
        // 10+10 against 16 gives 20.
        std::int64_t scale;
        std::vector<Expected> segments;
    } cases[] = {
        {"room to spare",
         {"4", "0", "6"},
         16,
         16,
         {{Kind::Slice, 0, 4, 0}, {Kind::Slice, 4, 10, 2}, {Kind::Unused, 10, 16, -1}}},
        {"exactly full", {"8", "8"}, 16, 16, {{Kind::Slice, 0, 8, 0}, {Kind::Slice, 8, 16, 1}}},
        {"a slice across the limit",
         {"10", "10"},
         16,
         20,
         {{Kind::Slice, 0, 10, 0}, {Kind::Slice, 10, 16, 1}, {Kind::Overflow, 16, 20, 1}}},
        {"a slice wholly past the limit", {"16", "3"}, 16, 19, {{Kind::Slice, 0, 16, 0}, {Kind::Overflow, 16, 19, 1}}},
        {"no room at all", {"2"}, 0, 2, {{Kind::Overflow, 0, 2, 0}}},
        {"nothing mapped", {}, 0, 1, {}},
    };
    for (const auto& c : cases) {
        // Each case is named in any failure messages from the loop.
        SCOPED_TRACE(c.name);
        const IoBar bar = io_bar(map_of_counts(c.counts, c.limit), true);
        EXPECT_EQ(bar.scale, c.scale);
        ASSERT_EQ(bar.segments.size(), c.segments.size());
        for (std::size_t i = 0; i < c.segments.size(); ++i)
            EXPECT_TRUE(c.segments[i] == bar.segments[i]) << "segment " << i;
    }
}

TEST(IoBar, RangesAndColours)
{
    // byte_range(first, count) runs from first to first+count-1, so 16 and 20 give 16..35; a count
    // of 0 gives an empty range.
    EXPECT_EQ(byte_range(16, 20), "16..35");
    EXPECT_EQ(byte_range(7, 1), "7..7");
    EXPECT_EQ(byte_range(7, 0), "");
    EXPECT_EQ(html_colour(0x0A0B0C), "#0A0B0C");
    EXPECT_NE(slice_colour(0), slice_colour(1));
    // The colours repeat, so entry 10 shares entry 0's colour while neighbouring entries differ.
    EXPECT_EQ(slice_colour(0), slice_colour(10));
}

} // namespace
