#pragma once

#include "core/base/status.h"
#include "core/slaves/eds_connection.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace mirvane {

// The connections of an EDS text (UTF-8) that decode, in file order,
// numbered from 1. An entry that does not decode is left out.
std::vector<EdsConnection> decode_eds_connections(std::string_view eds_text);

struct EdsFileConnections {
    Status status; // a failure names the file that could not be read
    std::vector<EdsConnection> connections;
};

// Reads and decodes an EDS file: a UTF-8 or UTF-16 byte-order mark selects
// that encoding, otherwise UTF-8 when valid, else Windows-1252. A missing
// file has no connection; one that is not a regular file, cannot be read or is
// larger than the EDS limit gives a failure naming it.
EdsFileConnections read_eds_connections(const std::filesystem::path& file);

} // namespace mirvane
