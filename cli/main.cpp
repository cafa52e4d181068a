/*
 * Finds the folder holding the running program and passes it, the arguments after the program name
 * and the standard streams to mirvane::cli::run, whose result is the exit code.
 */
#include "cli/cli.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    // When /proc/self/exe cannot be resolved, the folder is taken from argv[0] made absolute
    // against the current directory.
    if (ec) exe = std::filesystem::absolute(argv[0], ec);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return mirvane::cli::run(args, exe.parent_path().string(), std::cout, std::cerr, &std::cin);
}
