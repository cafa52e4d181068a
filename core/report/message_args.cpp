/*
 * Replaces numbered placeholders %1 to %9 in a message text with the given arguments.
 */
#include "core/report/message_args.h"

namespace mirvane {

std::string with_args(std::string_view text, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit from 1 to 9 counts, so "%10" is read as %1 followed by "0", and "%0"
        // stays as it is.
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t arg = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
        // Example: "%2 of %1" with {"a","b"} gives "b of a".
        if (placeholder && arg < args.size()) {
            out += args[arg];
            // This skips the digit that was just consumed.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace mirvane
