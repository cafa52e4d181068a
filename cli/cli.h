#pragma once

#include "cli/commands/command.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace mirvane::cli {

const std::vector<Command>& commands();

// Parses the global options and runs one command.
int run(const std::vector<std::string>& argv, const std::string& exe_dir, std::ostream& out, std::ostream& err);

void print_usage(std::ostream& err);

} // namespace mirvane::cli
