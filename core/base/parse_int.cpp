/*
 * Converts text to a 32-bit integer without throwing. It skips leading blanks, then reads a sign,
 * an optional hexadecimal prefix and the digits. Any other character, including a trailing blank,
 * returns the fallback, as does a value that does not fit in 32 bits.
 */
#include "core/base/parse_int.h"

#include <cstdint>

namespace mirvane {
namespace {

int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::int32_t parse_int_or(std::string_view text, std::int32_t fallback)
{
    std::size_t i = 0;
    // Only spaces are skipped, not tabs.
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string_view rest = text.substr(i);
    if (rest.empty()) return fallback;

    bool hex = false;
    // Example: "$1F" and "x1F" give 31; "$" alone has no digits and gives the fallback.
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
        hex = true;
        rest.remove_prefix(1);
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        hex = true;
        rest.remove_prefix(2);
    }
    if (rest.empty()) return fallback;

    if (hex) {
        std::uint64_t value = 0;
        for (char c : rest) {
            const int d = hex_digit(c);
            if (d < 0) return fallback;
            value = value * 16 + static_cast<unsigned>(d);
            // Hexadecimal values up to 32 bits are allowed and taken as a bit pattern. "FFFFFFFF"
            // gives -1, and "-$1" gives -1 by negating the pattern.
            if (value > 0xFFFFFFFFull) return fallback;
        }
        // Taken as a 32-bit pattern: FFFFFFFF is -1.
        auto pattern = static_cast<std::uint32_t>(value);
        if (negative) pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }

    std::int64_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return fallback;
        value = value * 10 + (c - '0');
        // 2147483648 is let through so "-2147483648" parses; without a sign it is rejected below.
        if (value > 2147483648LL) return fallback;
    }
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return fallback;
    return static_cast<std::int32_t>(value);
}

} // namespace mirvane
