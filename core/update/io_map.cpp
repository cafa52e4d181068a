/*
 * Turns the slave rows of the rules file into the configuration image's slave table.
 * slave_row_elements and slave_row_texts read each row's attributes as optional strings.
 * compute_io_map then walks the rows in order and skips those not enabled. It gives each of the
 * first bank::kEntryCount enabled rows an entry and lays their input and output bytes end to end.
 * Inputs and outputs each keep their own 16-bit running sum, while the totals count without
 * wrapping.
 */
#include "core/update/io_map.h"

#include "core/base/address_parsers.h"
#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/update/bank_layout.h"

namespace mirvane {
namespace {

std::optional<std::string> attribute(pugi::xml_node row, const char* name)
{
    const pugi::xml_attribute found = row.attribute(name);
    if (!found) return std::nullopt;
    return std::string(found.value());
}

// A 16-bit field of the entry: the number read with its default, low 16 bits.
std::uint16_t low_16(const std::optional<std::string>& text, std::int32_t fallback)
{
    // Absent text gives the fallback, and parse_int_or decides for text it cannot read; going
    // through uint32 keeps the low 16 bits, e.g. 70000 becomes 4464 and -1 becomes 65535.
    const std::int32_t value = text ? parse_int_or(*text, fallback) : fallback;
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value));
}

// A missing address is all ones; an empty one writes no byte and stays 0.0.0.0.
std::array<std::uint8_t, 4> address(const std::optional<std::string>& text)
{
    std::array<std::uint8_t, 4> ip{255, 255, 255, 255};
    if (text) {
        // Zero first, so any octet the parser does not write stays 0.
        ip = {};
        parse_ip_bytes(*text, ip[0], ip[1], ip[2], ip[3]);
    }
    return ip;
}

// The next slice of one direction; the running sum wraps as the image's 16-bit offsets do.
IoSlice next_slice(const std::optional<std::string>& start, const std::optional<std::string>& count,
                   std::uint16_t& running_sum, IoTotal& total)
{
    IoSlice slice;
    slice.slave_start = low_16(start, 0);
    slice.count = low_16(count, 0);
    // The offset is the sum before this slice; e.g. counts 40000 and 40000 give offsets 0 and
    // 40000, the sum 80000 wraps to 14464, while total.used stays 80000.
    slice.devicenet_offset = running_sum;
    running_sum = static_cast<std::uint16_t>(running_sum + slice.count);
    total.used += slice.count;
    return slice;
}

} // namespace

std::vector<pugi::xml_node> slave_row_elements(pugi::xml_node root)
{
    std::vector<pugi::xml_node> rows;
    // Comments, text and other non-element nodes are skipped so that indices match table rows.
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) rows.push_back(child);
    return rows;
}

SlaveRowTexts slave_row_texts(pugi::xml_node row)
{
    return {attribute(row, "Enable"),    attribute(row, "IP_Address"),   attribute(row, "Start_Input"),
            attribute(row, "Num_Input"), attribute(row, "Start_Output"), attribute(row, "Num_Output"),
            attribute(row, "Mnemonic")};
}

IoMap compute_io_map(const std::vector<SlaveRowTexts>& rows, IoLimits limits)
{
    IoMap map;
    map.input.limit = limits.input;
    map.output.limit = limits.output;
    std::uint16_t input_sum = 0;
    std::uint16_t output_sum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SlaveRowTexts& row = rows[i];
        if (!slave_row_enabled(row)) continue;
        // Disabled rows take no entry but still advance the row number, which comes from the
        // index.
        const int row_number = static_cast<int>(i) + 1;
        // Once the table is full, later enabled rows are only recorded, and they add nothing to
        // the sums or totals.
        if (map.entries.size() == bank::kEntryCount) {
            map.rows_beyond_capacity.push_back(row_number);
            continue;
        }
        IoMapEntry entry;
        // The entry number is its position among mapped rows, so it runs 0, 1, 2 without gaps.
        entry.entry = static_cast<int>(map.entries.size());
        entry.row = row_number;
        entry.ip = address(row.ip_address);
        entry.mnemonic = row.mnemonic.value_or(std::string());
        entry.input = next_slice(row.start_input, row.num_input, input_sum, map.input);
        entry.output = next_slice(row.start_output, row.num_output, output_sum, map.output);
        map.entries.push_back(std::move(entry));
    }
    return map;
}

std::string dotted(const std::array<std::uint8_t, 4>& ip)
{
    return std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." + std::to_string(ip[2]) + "." +
           std::to_string(ip[3]);
}

bool slave_row_enabled(const SlaveRowTexts& row)
{
    // A missing Enable counts as off; " y " counts as on.
    return row.enable && to_upper_ascii(trim(*row.enable)) == "Y";
}

} // namespace mirvane
