#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace mirvane::cli {

// One option a command understands: "-o", "--now", "--format"...
struct OptionSpec {
    const char* name;
    bool takes_value;
    bool repeatable = false; // given again, the last value counts; else an error
};

// A command's arguments split into options and positional arguments, with
// the conventions every command shares: "--name=value" is "--name value",
// everything after "--" is positional, and "-" alone is positional (standard
// input or output, as the command decides).
struct ParsedArguments {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options; // in the order given
    std::string error;                                        // empty when the arguments parse

    bool ok() const { return error.empty(); }
    bool has(const std::string& name) const;
    // The option's (last) value; `fallback` when it was not given.
    std::string value(const std::string& name, const std::string& fallback = {}) const;
};

// Unknown options, a missing value, a value given to an option that takes
// none and an option given twice (unless repeatable) are errors.
ParsedArguments parse_arguments(const std::vector<std::string>& args, std::initializer_list<OptionSpec> options);

// "--help" or "-h" before any "--".
bool asks_for_help(const std::vector<std::string>& args);

} // namespace mirvane::cli
