#pragma once

#include "core/lang/message_table.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mirvane {

inline constexpr int kLanguagesPerPage = 6;
inline constexpr const char* kDefaultFlagFile = "DefaultFlag.bmp";

// list_languages: the names of the language files ("*.lng") offered in
// `language_dir`, sorted without regard to case. Folders, read-only files and
// anything that is not a file are left out; a missing folder gives none.
std::vector<std::string> list_language_files(const std::filesystem::path& language_dir);
// The same over several folders (the user's first): each name once.
std::vector<std::string> list_language_files(const std::vector<std::filesystem::path>& language_dirs);

// The languages the options dialog offers: the files of `language_dir` and,
// when there is any but none for English, English too (its texts are built
// in), so a user who picked a language can always go back.
std::vector<std::string> offered_language_files(const std::vector<std::filesystem::path>& language_dirs);

// A language's display name: its file name without the ".lng".
std::string language_display_name(const std::string& file_name);

// (count + 5) div 6; zero without languages.
int language_page_count(std::size_t count);

// The page text: message 305, the page, message 306, the page count.
std::string language_page_text(const MessageTable& texts, int page, int pages);

// The flag picture of a language: "<name>.bmp", else the default flag, else
// none (empty path); only files that exist count.
std::filesystem::path language_flag_file(const std::filesystem::path& language_dir, const std::string& display_name);
// The same over several folders: the language's own flag in any of them
// wins over a default flag.
std::filesystem::path language_flag_file(const std::vector<std::filesystem::path>& language_dirs,
                                         const std::string& display_name);

// One page of the language chooser (show_language_page): the languages on it
// fill slots 1 to 6 in order (left column top-down, then the right one).
struct LanguagePage {
    int page = 1;
    int pages = 0;
    bool prev_visible = false;
    bool next_visible = false;
    int first_index = 0;                // index into the list of slot 1
    std::vector<std::string> languages; // display names, at most six
};

LanguagePage language_page(const std::vector<std::string>& files, int page);

} // namespace mirvane
