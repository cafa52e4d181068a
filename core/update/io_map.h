#pragma once

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirvane {

// The attributes of one slave row that decide where its bytes land, as the
// rules file holds them; nothing where the row lacks the attribute.
struct SlaveRowTexts {
    std::optional<std::string> enable;
    std::optional<std::string> ip_address;
    std::optional<std::string> start_input;
    std::optional<std::string> num_input;
    std::optional<std::string> start_output;
    std::optional<std::string> num_output;
    std::optional<std::string> mnemonic;
};

// The element children of the rules file's root, in document order: the i-th
// is table row i + 1.
std::vector<pugi::xml_node> slave_row_elements(pugi::xml_node root);
SlaveRowTexts slave_row_texts(pugi::xml_node row);

// Whether the image takes the row: its Enable, trimmed, is "Y" in any case.
bool slave_row_enabled(const SlaveRowTexts& row);

// One direction of one entry: `count` bytes from the slave's byte `slave_start`
// land at DeviceNet byte `devicenet_offset`. Every field holds exactly the
// 16 bits the image stores.
struct IoSlice {
    std::uint16_t devicenet_offset = 0;
    std::uint16_t slave_start = 0;
    std::uint16_t count = 0;

    bool empty() const { return count == 0; }
    // Last bytes of the ranges; meaningful only when the slice is not empty.
    std::int64_t devicenet_last() const { return std::int64_t{devicenet_offset} + count - 1; }
    std::int64_t slave_last() const { return std::int64_t{slave_start} + count - 1; }
};

// A used entry of the image's slave table.
struct IoMapEntry {
    int entry = 0; // 0..9, its place in the image
    int row = 0;   // slave table row number, from 1
    std::array<std::uint8_t, 4> ip{};
    std::string mnemonic;
    IoSlice input;  // slave inputs, sent on as DeviceNet produced data
    IoSlice output; // DeviceNet consumed data, written to the slave

    const IoSlice& slice(bool inputs) const { return inputs ? input : output; }
};

// The bytes one direction uses against its DeviceNet size.
struct IoTotal {
    std::int64_t used = 0; // sum of the entries' counts, not wrapped
    std::int32_t limit = 455;

    bool over() const { return used > limit; }
    std::int64_t unused() const { return used < limit ? limit - used : 0; }
};

// The DeviceNet sizes the totals are held against: the inputs fill the
// converter's produced data (DNETS_NB_OUT), the outputs come from its consumed
// data (DNETS_NB_IN).
struct IoLimits {
    std::int32_t input = 455;
    std::int32_t output = 455;
};

// Where each used slave's bytes lie in the DeviceNet data.
struct IoMap {
    std::vector<IoMapEntry> entries;
    IoTotal input;
    IoTotal output;
    std::vector<int> rows_beyond_capacity; // enabled rows after the tenth used one

    const IoTotal& total(bool inputs) const { return inputs ? input : output; }
};

// Computes the entries as the configuration image packs them: rows enabled
// with "Y" (trimmed, any case) in order, at most ten, every number read with
// its image default and kept to its low 16 bits, the DeviceNet offsets the low
// 16 bits of the running sums. The image builder takes its entries from here.
IoMap compute_io_map(const std::vector<SlaveRowTexts>& rows, IoLimits limits);

// "a.b.c.d".
std::string dotted(const std::array<std::uint8_t, 4>& ip);

} // namespace mirvane
