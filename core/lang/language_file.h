#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// load_language_file: applies the "STR<index> = text" lines of a language
// file (already decoded to UTF-8) to `table`.
void apply_language_text(MessageTable& table, std::string_view text);

// Reads, decodes and applies one language file; a failure names the file when
// it is not a regular file, cannot be read or is larger than the language-file limit.
Status load_language_file(MessageTable& table, const std::filesystem::path& file);

// load_language: English texts, then the file of `language_name` in
// `language_dir`, falling back to "English" (and `language_name` becomes
// "English") when that file is missing or the name is not a plain file name.
// A file that is there but cannot be loaded leaves the English texts and gives
// a failure naming it.
Status load_language(MessageTable& table, const std::filesystem::path& language_dir, std::string& language_name);
// The same over several folders (the user's first): the first folder that
// holds the file gives it, for the named language and for the English fallback.
Status load_language(MessageTable& table, const std::vector<std::filesystem::path>& language_dirs,
                     std::string& language_name);

// The table as a complete language file (one "STR<i> = ¶text¶" line per index, LF ends).
std::string format_language_file(const MessageTable& table);

// A translator's template: only the indices whose English text is not blank,
// each after a "/#/" comment line naming where it is shown, with the texts of
// `table` (English, or a language to start from).
std::string format_language_template(const MessageTable& table);

} // namespace mirvane
