#pragma once

#include "core/project/settings.h"
#include "core/base/status.h"

#include <filesystem>

namespace mirvane {

inline constexpr const char* Settings_File_Name = "Mirvane.xml";

// Reads Exe_Dir/Mirvane.xml. A missing, empty or malformed file gives all
// defaults; a missing entry gives its own default.
Settings read_settings(const std::filesystem::path& exe_dir);

// Save_Setting: writes the whole file (atomically).
Status Save_Setting(const Settings& settings, const std::filesystem::path& exe_dir);

} // namespace mirvane
