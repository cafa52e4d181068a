/*
 * Maps language names to two-letter codes and picks a first-start language from a locale string.
 * It uses a fixed list of five languages whose names are also the base names of their .lng files.
 */
#include "core/lang/language_locales.h"

#include <array>
#include <utility>

namespace mirvane {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLanguages{{
    {"English", "en"},
    {"Deutsch", "de"},
    {"Italiano", "it"},
    {"Français", "fr"},
    {"Español", "es"},
}};

} // namespace

std::string_view language_code(std::string_view language_name)
{
    for (const auto& [name, code] : kLanguages)
        if (name == language_name) return code;
    return {};
}

std::string language_for_locale(const std::vector<std::filesystem::path>& language_dirs, std::string_view locale)
{
    // The code is the locale up to the first "_", ".", "@" or "-": "de_DE.UTF-8" gives "de", and
    // "fr" gives the whole string.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& [name, known] : kLanguages) {
        // English is skipped because it is the result anyway when nothing else matches.
        if (known != code || name == "English") continue;
        for (const auto& dir : language_dirs) {
            std::error_code ec;
            // Unlike load_language, only a regular file counts here.
            if (std::filesystem::is_regular_file(dir / (std::string(name) + ".lng"), ec)) return std::string(name);
        }
    }
    return "English";
}

} // namespace mirvane
