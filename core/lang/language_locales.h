#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// The two-letter code (ISO 639-1) of a language by the name of its file
// ("Deutsch" gives "de"); empty for a language the program does not know.
std::string_view language_code(std::string_view language_name);

// The language a first start picks for a locale such as "de_DE.UTF-8", "fr"
// or "es_ES@euro": the known language of that code when its file is in
// one of `language_dirs`, else "English".
std::string language_for_locale(const std::vector<std::filesystem::path>& language_dirs, std::string_view locale);

} // namespace mirvane
