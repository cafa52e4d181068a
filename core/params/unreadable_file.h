#pragma once

#include "core/base/status.h"

#include <filesystem>

namespace mirvane {

// Before a file that could not be read is replaced, a copy of it is kept next
// to it as "<name>.unreadable" (or "<name>.unreadable.2", ... when that name is
// taken), so nothing the user had is lost. `kept` receives the copy's path.
Status keep_unreadable_copy(const std::filesystem::path& file, std::filesystem::path& kept);

// Where keep_unreadable_copy would put the copy of `file` now: the first of
// "<name>.unreadable", "<name>.unreadable.2", ... that is not taken.
std::filesystem::path unreadable_copy_path(const std::filesystem::path& file);

// The note shown after a file could not be read: the reader's error, then
// what the dialog does about it, naming the copy it will keep.
Status unreadable_file_notice(const Status& read_error, const std::filesystem::path& file);

} // namespace mirvane
