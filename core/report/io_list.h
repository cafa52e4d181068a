#pragma once

#include "core/update/io_map.h"

#include <string>
#include <vector>

namespace mirvane {

enum class IoListFormat {
    Tsv, // tab-separated, lines end in LF
    Csv, // RFC 4180: comma-separated, quoted where needed, lines end in CRLF
};

// One CSV record with its CRLF: a field holding a comma, quote or line break
// is put in quotes, its quotes doubled.
std::string csv_record(const std::vector<std::string>& fields);

// The I/O list: for the inputs, then the outputs, one line per used entry
//   direction, entry, row, ip, devicenet_first, devicenet_last, slave_first, slave_last, count
// (direction `in` or `out`, the first/last fields empty for a count of 0),
// then one line per direction: total, in|out, used, limit.
std::string io_list_text(const IoMap& map, IoListFormat format);

} // namespace mirvane
