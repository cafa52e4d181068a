#pragma once

#include "core/update/io_map.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirvane {

// One stretch of a direction's DeviceNet bytes, [first, end).
struct BarSegment {
    enum class Kind {
        Slice,    // a slave's bytes within the limit
        Overflow, // a slave's bytes past the limit
        Unused,   // the free tail up to the limit
    };
    Kind kind = Kind::Slice;
    std::int64_t first = 0;
    std::int64_t end = 0;
    int entry = -1; // index into IoMap::entries; -1 for the unused tail
};

// The picture of one direction: the segments over a span of `scale` bytes
// (the limit, or the end of the last slice when that lies beyond).
struct IoBar {
    bool inputs = true;
    std::int64_t scale = 1;
    std::int64_t limit = 0;
    std::vector<BarSegment> segments;
};

IoBar io_bar(const IoMap& map, bool inputs);

// The fill of entry n's slices: ten distinct colours that keep black text
// readable; the unused tail grey, an overflow red.
std::uint32_t slice_colour(int entry);
inline constexpr std::uint32_t kUnusedColour = 0xD9D9D9;
inline constexpr std::uint32_t kOverflowColour = 0xE0322D;

// "#RRGGBB".
std::string html_colour(std::uint32_t rgb);

// "first..last", or empty for no bytes.
std::string byte_range(std::int64_t first, std::int64_t count);

} // namespace mirvane
