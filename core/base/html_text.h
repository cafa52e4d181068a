#pragma once

#include <string>
#include <string_view>

namespace mirvane {

// `text` safe inside HTML or SVG element content and quoted attribute values
// (reports, pictures, rich-text labels).
std::string html_escape(std::string_view text);

} // namespace mirvane
