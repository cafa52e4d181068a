#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mirvane::test {

struct CliResult {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// How to run the program, when the defaults (the built mirvane-cli, empty
// standard input, standard output captured) do not fit.
struct CliRun {
    std::string program{};                                  // default: the built mirvane-cli
    std::string input{};                                    // bytes on standard input
    std::vector<std::pair<std::string, std::string>> env{}; // added to the environment
    std::string stdout_redirect{};                          // e.g. ">/dev/full" or ">&-"; default: captured
};

// Runs the built mirvane-cli as a separate process with `args`.
CliResult run_cli(const std::vector<std::string>& args);
CliResult run_cli(const std::vector<std::string>& args, const CliRun& how);

} // namespace mirvane::test
