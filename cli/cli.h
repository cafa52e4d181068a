#pragma once

#include "cli/commands/command.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace mirvane::cli {

const std::vector<Command>& commands();

// Parses the global options and runs one command. `program_dir` is the
// executable's folder: the base folder when writable, unless --base-dir names
// another; else the user's folders. `in` is standard input, for "-".
int run(const std::vector<std::string>& argv, const std::string& program_dir, std::ostream& out, std::ostream& err,
        std::istream* in = nullptr);

// The command list (to standard error after a usage error, to standard
// output for --help).
void print_usage(std::ostream& stream);

// One command's usage, what it does and its options explained; false when
// there is no such command.
bool print_command_help(std::ostream& stream, const std::string& name);

} // namespace mirvane::cli
