#pragma once

#include <string_view>

namespace mirvane {

// Position of the first `separator` at or after `from` that stands outside
// double-quoted text; npos when there is none. A comma or ";" inside quotes
// belongs to the quoted text.
std::size_t find_unquoted(std::string_view text, char separator, std::size_t from = 0);

// Walks the comma-separated fields of an EDS entry from the front.
class EdsFields {
public:
    explicit EdsFields(std::string_view text);

    // The next field, trimmed: the text up to the next comma, or all that is
    // left when no comma follows. The field and its comma are dropped.
    std::string_view take();
    void skip(int count);

    // What is left, trimmed.
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

} // namespace mirvane
