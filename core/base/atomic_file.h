#pragma once

#include "core/base/status.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace mirvane {

// Writes `bytes` to a temporary file in the target's folder, then renames it
// over the target: a failed or interrupted save leaves the previous file whole.
Status write_file_atomically(const std::filesystem::path& target, std::string_view bytes);

// Reads a whole file; false when it cannot be opened or read.
bool read_file(const std::filesystem::path& path, std::string& bytes);

// A path as UTF-8 text for messages.
std::string path_text(const std::filesystem::path& path);

} // namespace mirvane
