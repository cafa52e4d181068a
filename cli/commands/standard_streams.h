#pragma once

#include "cli/commands/command.h"
#include "core/base/status.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mirvane::cli {

// "-" as a file argument: standard output for what a command writes,
// standard input for what it reads.
inline bool is_standard_stream(const std::string& file_argument)
{
    return file_argument == "-";
}

// Writes `bytes` to the file (atomically) or, for "-", to the command's
// standard output. A failed write to standard output is a failure too.
Status write_output(Context& ctx, const std::string& file_argument, std::string_view bytes);

// Reads a whole file or, for "-", the command's standard input; more than
// `limit` bytes are refused.
Status read_input(Context& ctx, const std::string& file_argument, std::string& bytes, std::uint64_t limit);

} // namespace mirvane::cli
