/*
 * Splits EDS entry text at commas that stand outside double quotes. It hands out one trimmed field
 * at a time from the front of a view into the caller's text, which must outlive the EdsFields.
 */
#include "core/slaves/eds_fields.h"

#include "core/base/text_codec.h"

namespace mirvane {

std::size_t find_unquoted(std::string_view text, char separator, std::size_t from)
{
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        // Quote marks toggle with no escape, so `from` must lie outside quotes.
        if (c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            return i;
    }
    return std::string_view::npos;
}

EdsFields::EdsFields(std::string_view text) : rest_(trim(text)) {}

std::string_view EdsFields::take()
{
    const std::size_t comma = find_unquoted(rest_, ',');
    std::string_view field = rest_;
    if (comma == std::string_view::npos) {
        rest_ = {};
    } else {
        field = rest_.substr(0, comma);
        rest_ = trim(rest_.substr(comma + 1));
    }
    return trim(field);
}

void EdsFields::skip(int count)
{
    for (int i = 0; i < count; ++i)
        take();
}

} // namespace mirvane
