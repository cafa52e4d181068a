#pragma once

#include "core/base/status.h"
#include "core/project/settings.h"

#include <filesystem>

namespace mirvane {

inline constexpr const char* kSettingsFileName = "Mirvane.xml";

// Reads base_dir/Mirvane.xml. A missing, empty or malformed file gives all
// defaults; a missing entry gives its own default.
Settings read_settings(const std::filesystem::path& exe_dir);

// write_settings: writes the whole file (atomically).
Status write_settings(const Settings& settings, const std::filesystem::path& exe_dir);

} // namespace mirvane
