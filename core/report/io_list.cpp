/*
 * Writes an IoMap's I/O list as tab-separated or comma-separated text. io_list_text builds each
 * line as a vector of field strings and passes it to append_line. append_line either joins the
 * fields with tabs and ends the line with LF, or hands them to csv_record, which quotes each field
 * through csv_field only where needed. Entry lines for the inputs come first, then for the
 * outputs, and the two total lines follow.
 */
#include "core/report/io_list.h"

#include <string_view>
#include <vector>

namespace mirvane {
namespace {

std::string csv_field(std::string_view text)
{
    // A field with no comma, quote, CR or LF is copied unchanged. Any other field is wrapped in
    // quotes.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // Each quote is written twice, so a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void append_line(std::string& out, const std::vector<std::string>& fields, IoListFormat format)
{
    if (format == IoListFormat::Csv) {
        out += csv_record(fields);
        return;
    }
    // The TSV branch puts a tab only between fields and does no quoting.
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i > 0 ? "\t" : "") + fields[i];
    out += '\n';
}

std::string number_or_empty(const IoSlice& slice, std::int64_t value)
{
    // An empty slice gives an empty field, so its range columns stay blank while its count column
    // still prints 0.
    return slice.empty() ? std::string() : std::to_string(value);
}

const char* direction_name(bool inputs)
{
    return inputs ? "in" : "out";
}

} // namespace

std::string csv_record(const std::vector<std::string>& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i > 0 ? "," : "") + csv_field(fields[i]);
    return out + "\r\n";
}

std::string io_list_text(const IoMap& map, IoListFormat format)
{
    std::string out;
    // Every entry in map.entries gets a line for each direction, including one whose slice in that
    // direction is empty.
    for (const bool inputs : {true, false}) {
        for (const IoMapEntry& entry : map.entries) {
            const IoSlice& slice = entry.slice(inputs);
            append_line(out,
                        {direction_name(inputs), std::to_string(entry.entry), std::to_string(entry.row),
                         dotted(entry.ip), number_or_empty(slice, slice.devicenet_offset),
                         number_or_empty(slice, slice.devicenet_last()), number_or_empty(slice, slice.slave_start),
                         number_or_empty(slice, slice.slave_last()), std::to_string(slice.count)},
                        format);
        }
    }
    // The totals follow all entry lines, the input total before the output total, each as used
    // then limit.
    for (const bool inputs : {true, false}) {
        const IoTotal& total = map.total(inputs);
        append_line(out, {"total", direction_name(inputs), std::to_string(total.used), std::to_string(total.limit)},
                    format);
    }
    return out;
}

} // namespace mirvane
