#pragma once

#include <string_view>

namespace mirvane {

// The built-in English texts as "index<TAB>text" lines, generated at build
// time from core/lang/texts/*.tsv in file-name order (a later line for the
// same index wins).
std::string_view english_text_table();

} // namespace mirvane
