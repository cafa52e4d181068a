/*
 * Builds the built-in English text list once from english_text_table and gives each MessageTable
 * its own copy of it. Reads and writes outside 0..kSize-1 are absorbed rather than reaching the
 * vector.
 */
#include "core/lang/message_table.h"

#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/lang/english_texts.h"

namespace mirvane {
namespace {

const std::vector<std::string>& english_entries()
{
    // Parsed once per process; the table is read-only afterwards.
    static const std::vector<std::string> entries = [] {
        // Every index starts as " ", so indices missing from the English table read as unused.
        std::vector<std::string> result(MessageTable::kSize, " ");
        for (const std::string& line : split_lines(english_text_table())) {
            const auto tab = line.find('\t');
            if (tab == std::string::npos) continue;
            // Each line is "index<TAB>text"; a line without a tab or with an index out of range is
            // skipped, and a repeated index keeps its last text.
            const int index = parse_int_or(line.substr(0, tab), -1);
            if (index < 0 || index >= MessageTable::kSize) continue;
            std::string text = line.substr(tab + 1);
            // An empty text is stored as " " so it reads the same as an unused index.
            result[static_cast<std::size_t>(index)] = text.empty() ? " " : std::move(text);
        }
        return result;
    }();
    return entries;
}

} // namespace

MessageTable::MessageTable()
{
    fill_english();
}

void MessageTable::fill_english()
{
    // Copies the whole vector, so every text set before is replaced.
    entries_ = english_entries();
    language_ = "English";
}

const std::string& MessageTable::operator[](int index) const
{
    // Out-of-range reads return a shared static blank, so the returned reference stays valid.
    static const std::string blank = " ";
    if (index < 0 || index >= kSize) return blank;
    return entries_[static_cast<std::size_t>(index)];
}

void MessageTable::set(int index, std::string text)
{
    // Out-of-range writes are ignored.
    if (index < 0 || index >= kSize) return;
    entries_[static_cast<std::size_t>(index)] = std::move(text);
}

} // namespace mirvane
