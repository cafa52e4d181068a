/*
 * Splits one direction of an IoMap into bar segments for drawing, and provides the colour and
 * byte-range text helpers that the SVG and the HTML tables share. io_bar walks the entries in
 * order and cuts each slice at the limit into an in-limit part and an overflow part. It then adds
 * a grey tail from the furthest slice end up to the limit. The scale it returns covers both the
 * limit and that furthest end, so a caller can place any segment byte on one axis.
 */
#include "core/report/io_bar.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace mirvane {

IoBar io_bar(const IoMap& map, bool inputs)
{
    IoBar bar;
    bar.inputs = inputs;
    // A negative limit is raised to 0, so slices at offsets of zero or more all land in Overflow
    // and no Unused tail is added.
    bar.limit = std::max<std::int64_t>(map.total(inputs).limit, 0);
    std::int64_t filled = 0;
    for (std::size_t n = 0; n < map.entries.size(); ++n) {
        const IoSlice& slice = map.entries[n].slice(inputs);
        if (slice.empty()) continue;
        const std::int64_t first = slice.devicenet_offset;
        const std::int64_t end = first + slice.count;
        const int entry = static_cast<int>(n);
        // Example with limit 10: a slice at offset 6 with count 8 gives a Slice segment [6,10) and
        // an Overflow segment [10,14), both with the same entry.
        if (first < bar.limit)
            bar.segments.push_back({BarSegment::Kind::Slice, first, std::min(end, bar.limit), entry});
        if (end > bar.limit)
            bar.segments.push_back({BarSegment::Kind::Overflow, std::max(first, bar.limit), end, entry});
        // filled keeps the furthest end and is not a sum, so the Unused tail starts after the last
        // byte any slice reaches.
        filled = std::max(filled, end);
    }
    if (filled < bar.limit) bar.segments.push_back({BarSegment::Kind::Unused, filled, bar.limit, -1});
    // The floor of 1 keeps the division in the drawing code defined even with a zero limit and no
    // slices.
    bar.scale = std::max<std::int64_t>({bar.limit, filled, 1});
    return bar;
}

std::uint32_t slice_colour(int entry)
{
    static constexpr std::array<std::uint32_t, 10> kPalette = {
        0x7FB3E6, 0xF5B971, 0x8FD19E, 0xC9A7E8, 0xF2E27A, 0x7FD6D0, 0xF4A6C1, 0xB8C97A, 0xE6B89C, 0xA9B8F0,
    };
    // The -1 of the unused tail takes the first colour, and entries wrap every ten, so entry 12
    // shares entry 2's colour.
    return kPalette[static_cast<std::size_t>(entry < 0 ? 0 : entry) % kPalette.size()];
}

std::string html_colour(std::uint32_t rgb)
{
    char text[8];
    // Masking to 24 bits keeps the output to '#', six hex digits and the terminator, which exactly
    // fills the 8 chars.
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return text;
}

std::string byte_range(std::int64_t first, std::int64_t count)
{
    if (count <= 0) return {};
    // Example: first 4 and count 3 give "4..6"; the last byte is inclusive.
    return std::to_string(first) + ".." + std::to_string(first + count - 1);
}

} // namespace mirvane
