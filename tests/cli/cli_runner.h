#pragma once

#include <string>
#include <vector>

namespace mirvane::test {

struct CliResult {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs the built mirvane-cli as a separate process with `args`.
CliResult run_cli(const std::vector<std::string>& args);

} // namespace mirvane::test
