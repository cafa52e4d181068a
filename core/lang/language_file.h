#pragma once

#include "core/lang/message_table.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// Load_Language_File: applies the "STR<index> = text" lines of a language
// file (already decoded to UTF-8) to `table`.
void apply_language_text(MessageTable& table, std::string_view text);

// Reads, decodes and applies one language file; false when it cannot be read.
bool Load_Language_File(MessageTable& table, const std::filesystem::path& file);

// Load_Language: English texts, then the file of `language_name` in
// `language_dir`, falling back to "English" (and `language_name` becomes
// "English") when that file is missing or the name is not a plain file name.
void Load_Language(MessageTable& table, const std::filesystem::path& language_dir, std::string& language_name);
// The same over several folders (the user's first): the first folder that
// holds the file gives it, for the named language and for the English fallback.
void Load_Language(MessageTable& table, const std::vector<std::filesystem::path>& language_dirs,
                   std::string& language_name);

// The table as a complete language file (one "STR<i> = ¶text¶" line per index, LF ends).
std::string format_language_file(const MessageTable& table);

} // namespace mirvane
