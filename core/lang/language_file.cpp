/*
 * Reads and writes language files, whose "STR<index> = text" lines replace entries of a
 * MessageTable. load_language fills the table with English and then looks for "<name>.lng" in each
 * folder in turn. It reads the first one found through a bounded read and text decoding, then
 * passes it to apply_language_text. format_language_file and format_language_template write the
 * reverse form, with each text between pilcrows so that its leading and trailing blanks survive
 * the trimming done on reading.
 */
#include "core/lang/language_file.h"

#include "core/base/atomic_file.h"
#include "core/base/bounded_file.h"
#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/lang/message_places.h"

#include <optional>

namespace mirvane {
namespace {

constexpr std::string_view kPilcrow = "\xC2\xB6"; // U+00B6 in UTF-8
constexpr std::string_view kComment = "/#/";

// Index text: from the 4th character up to two places before the first "=";
// decimal digits only (no sign, no hexadecimal prefix), else -1.
int line_index(std::string_view line, std::size_t equals)
{
    // Guards the length equals - 4 from wrapping below zero; for "STR12 = x" the "=" is at 6, so
    // the index text is the two characters "12".
    if (equals < 4) return -1;
    const std::string_view index_text = trim(line.substr(3, equals - 1 - 3));
    // Only a run of digits is passed on, so "STR-3" or "STR0x1" is ignored rather than parsed.
    if (index_text.empty() || index_text.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    return parse_int_or(index_text, -1);
}

// Keeps a language name to a single file inside a language folder: no separators, no "..", no NUL.
bool plain_file_name(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    return name.find('\0') == std::string::npos;
}

} // namespace

void apply_language_text(MessageTable& table, std::string_view text)
{
    for (const std::string& raw : split_lines(text)) {
        const std::string_view line = trim(raw);
        // Blank lines, "/#/" comment lines and anything else not starting with "STR" are skipped.
        if (line.substr(0, 3) != "STR") continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const int index = line_index(line, equals);
        // Indices outside the table are dropped, so a file written for a larger table still loads.
        if (index < 0 || index >= table.size()) continue;

        std::string_view value = trim(line.substr(equals + 1));
        // An empty value keeps the text the table already holds.
        if (value.empty()) continue;
        // The "/#/" search runs before the pilcrows are looked at, so a text containing "/#/" is
        // cut there even between pilcrows.
        if (const auto comment = value.find(kComment); comment != std::string_view::npos) {
            value = trim(value.substr(0, comment));
            if (value.empty()) continue; // only a comment: keep the current text
        }
        // "¶ Hi ¶ /#/ note" becomes " Hi " after the comment cut, the leading pilcrow and the cut
        // at the next pilcrow; a value without pilcrows is taken trimmed as it stands.
        if (value.substr(0, kPilcrow.size()) == kPilcrow) value.remove_prefix(kPilcrow.size());
        if (const auto quote = value.find(kPilcrow); quote != std::string_view::npos) value = value.substr(0, quote);
        table.set(index, std::string(value));
    }
}

Status load_language_file(MessageTable& table, const std::filesystem::path& file)
{
    const FileRead read = read_bounded_file(file, kLanguageFileLimit);
    // On a failed read the table is left as it was.
    if (read.state != FileReadState::Read) return file_read_problem(file, read, kLanguageFileLimit);
    apply_language_text(table, decode_text_file(read.bytes));
    return Status::success();
}

Status load_language(MessageTable& table, const std::filesystem::path& language_dir, std::string& language_name)
{
    return load_language(table, std::vector<std::filesystem::path>{language_dir}, language_name);
}

Status load_language(MessageTable& table, const std::vector<std::filesystem::path>& language_dirs,
                     std::string& language_name)
{
    // English goes in first, so indices the file leaves out, and a file that fails to load, leave
    // the English texts.
    table.fill_english();
    // The first folder where the file is present gives it, loadable or not.
    const auto present_in = [&](const std::string& name) -> std::optional<std::filesystem::path> {
        std::error_code ec;
        for (const auto& dir : language_dirs) {
            const auto file = dir / (name + ".lng");
            // symlink_status counts a dangling link as present, so that folder still wins and the
            // load then fails; an error while checking counts as not present.
            if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return file;
        }
        return std::nullopt;
    };
    if (plain_file_name(language_name))
        if (const auto file = present_in(language_name)) {
            // The language is recorded before loading, so it stays set even when the load then
            // fails.
            table.set_language(language_name);
            return load_language_file(table, *file);
        }
    // The caller's name is rewritten so it sees the fallback; the table's language is already
    // "English" from fill_english.
    language_name = "English";
    if (const auto english = present_in(language_name)) return load_language_file(table, *english);
    // Without any English file the built-in texts stand and the result is success.
    return Status::success();
}

std::string format_language_file(const MessageTable& table)
{
    std::string out;
    // Reserves 64 bytes per entry as an estimate only; longer texts just grow the string.
    out.reserve(64 * static_cast<std::size_t>(table.size()));
    for (int i = 0; i < table.size(); ++i) {
        // Writes the same spacing the reader expects: "STR12 = " puts "=" at position 6, which
        // gives the index "12".
        out += "STR" + std::to_string(i) + " = ";
        out += kPilcrow;
        out += table[i];
        out += kPilcrow;
        out += '\n';
    }
    return out;
}

std::string format_language_template(const MessageTable& table)
{
    // A default-constructed table holds the built-in English and decides which indices count as
    // unused.
    const MessageTable english;
    std::string out = "/#/ Mirvane language file: translate the texts between the pilcrows (keep their leading and\n"
                      "/#/ trailing blanks) and save as LANGUAGE/<Name>.lng in UTF-8; a line left out keeps English.\n";
    for (int i = 0; i < table.size(); ++i) {
        // Indices whose English text is the single blank that marks an unused entry are left out
        // of the template.
        if (english[i] == " ") continue;
        out += "\n/#/ " + message_place(i) + "\nSTR" + std::to_string(i) + " = ";
        out += kPilcrow;
        out += table[i];
        out += kPilcrow;
        out += '\n';
    }
    return out;
}

} // namespace mirvane
