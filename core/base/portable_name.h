#pragma once

#include <cstddef>
#include <string_view>

namespace mirvane {

inline constexpr std::size_t kMaxPortableNameLength = 100; // characters

// True when `name` can be a file or folder name on every common file system
// and be listed like any other: valid UTF-8, 1 to 100 characters, no control
// character, no '/' or '\', no leading dot, no leading or trailing blank, no
// trailing dot, and not a reserved device name (CON, PRN, AUX, NUL, COM1-9,
// LPT1-9, with or without an extension, in any case).
bool is_portable_name(std::string_view name);

} // namespace mirvane
