#pragma once

#include "core/project/app_paths.h"

#include <filesystem>

namespace mirvane {

// The update tool to start: the user's copy in the base folder, else the one
// installed with the program.
std::filesystem::path update_tool_for(const AppPaths& paths);

// The MASTER folder that holds the firmware file: the user's, else the one
// installed with the program; the user's when neither has it.
std::filesystem::path firmware_master_dir(const AppPaths& paths);

} // namespace mirvane
