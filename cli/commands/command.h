#pragma once

#include "core/project/app_state.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace mirvane::cli {

// What every command gets: the program state for the base folder
// (--base-dir, else the program's or the user's folders) and the streams.
struct Context {
    AppState state;
    std::ostream& out;
    std::ostream& err;
    std::istream* in = nullptr; // standard input, for "-" as an input file
};

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // a check or a decode found a problem
inline constexpr int kExitUsage = 2;  // bad arguments, unreadable input

using CommandFunction = int (*)(Context&, const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* usage; // arguments after the command name
    CommandFunction run;
    const char* summary = nullptr; // one line for the command list
    const char* details = nullptr; // what `help COMMAND` adds: each argument and option explained
};

} // namespace mirvane::cli
