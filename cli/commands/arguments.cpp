/*
 * Splits a command's words into positional arguments and named options against the list of options
 * the command accepts. Parsing stops at the first error and records its message, which ok reports.
 * has and value then query the options in the order they were given.
 */
#include "cli/commands/arguments.h"

#include <algorithm>

namespace mirvane::cli {

bool ParsedArguments::has(const std::string& name) const
{
    // Linear scan; the option list is short.
    return std::any_of(options.begin(), options.end(), [&](const auto& option) { return option.first == name; });
}

std::string ParsedArguments::value(const std::string& name, const std::string& fallback) const
{
    // Searches from the end, so for a repeatable option the last value given is returned.
    for (auto it = options.rbegin(); it != options.rend(); ++it)
        if (it->first == name) return it->second;
    return fallback;
}

ParsedArguments parse_arguments(const std::vector<std::string>& args, std::initializer_list<OptionSpec> options)
{
    ParsedArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            parsed.positional.insert(parsed.positional.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        // A lone "-" and any word not starting with "-" are positional.
        if (arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
            continue;
        }
        // Only long options split at "="; for example "--format=junit" gives name "--format" and
        // value "junit". A short "-o=x" keeps "-o=x" as its name and so is unknown.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const auto spec =
            std::find_if(options.begin(), options.end(), [&](const OptionSpec& option) { return name == option.name; });
        if (spec == options.end()) {
            parsed.error = "unknown option: " + name;
        } else if (!spec->repeatable && parsed.has(name)) {
            parsed.error = name + " is given twice";
        } else if (!spec->takes_value && equals != std::string::npos) {
            parsed.error = name + " takes no value";
        } else if (!spec->takes_value) {
            parsed.options.emplace_back(name, std::string());
        } else if (equals != std::string::npos) {
            parsed.options.emplace_back(name, arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The following word is taken as the value even if it starts with "-".
            parsed.options.emplace_back(name, args[++i]);
        } else {
            parsed.error = name + " needs a value";
        }
        // Stops at the first error; what was parsed before it stays in the result.
        if (!parsed.ok()) return parsed;
    }
    return parsed;
}

bool asks_for_help(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        // Help words after "--" are positional, not a request for help.
        if (arg == "--") return false;
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

} // namespace mirvane::cli
