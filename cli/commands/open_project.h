#pragma once

#include "cli/commands/command.h"

#include <string>

namespace mirvane::cli {

// Makes `project_text` the open project of ctx.state and loads the language the
// program would show its messages in. False, after saying so on the error
// stream, when the folder does not exist.
bool open_project_folder(Context& ctx, const std::string& project_text);

} // namespace mirvane::cli
