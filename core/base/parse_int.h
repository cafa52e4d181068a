#pragma once

#include <cstdint>
#include <string_view>

namespace mirvane {

// The one text-to-integer conversion of the program: optional leading blanks,
// an optional sign, then decimal digits or hexadecimal digits introduced by
// "$", "x", "X", "0x" or "0X". Anything else gives `fallback`.
std::int32_t parse_int_or(std::string_view text, std::int32_t fallback);

} // namespace mirvane
