/*
 * Splits EDS text into lines and collects the entries of one section. for_each_line feeds each
 * line to an EntryCollector, which tracks whether it is inside the section and builds one pending
 * entry. That entry moves into the list when the next entry starts, when a line with "[" leaves
 * the section, when ends_entry matches, or when the text runs out. The collector holds a reference
 * to the caller's rules, so it must not outlive them, and finish is called once, after the last
 * line.
 */
#include "core/slaves/eds_entries.h"

#include "core/base/text_codec.h"

namespace mirvane {
namespace {

// Calls `visit` with each line of `text`; lines end at CR LF, LF or CR.
template <typename Visit> void for_each_line(std::string_view text, Visit visit)
{
    const std::size_t size = text.size();
    std::size_t start = 0;
    while (start < size) {
        std::size_t end = start;
        while (end < size && text[end] != '\n' && text[end] != '\r')
            ++end;
        visit(text.substr(start, end - start));
        start = end + 1;
        // A CR directly followed by LF counts as one break, so "a\r\nb" gives "a" and "b" with no
        // empty line between; a final break adds no trailing empty line.
        if (end < size && text[end] == '\r' && start < size && text[start] == '\n') ++start;
    }
}

class EntryCollector {
public:
    explicit EntryCollector(const EdsEntryRules& rules) : rules_(rules) {}

    void line(std::string_view raw)
    {
        const std::string_view line = eds_line_content(raw);
        if (line.empty()) return;
        if (inside_) {
            if (line.front() != '[') {
                inside_line(line);
                return;
            }
            // Leaving the section closes the pending entry before the header test below, so its
            // text is never joined to lines of another section.
            close_entry();
            inside_ = false;
            // The closing header may itself enter the section again.
        }
        if (line.find(rules_.header) != std::string_view::npos) inside_ = true;
    }

    std::vector<EdsEntry> finish()
    {
        close_entry();
        return std::move(entries_);
    }

private:
    void inside_line(std::string_view line)
    {
        const std::size_t equals = line.find('=');
        if (rules_.starts_entry(line)) {
            close_entry();
            if (equals == std::string_view::npos) {
                // A start line without "=" keeps the whole line as both key and text.
                pending_.key = std::string(line);
                pending_.text = std::string(line);
            } else {
                pending_.key = std::string(trim(line.substr(0, equals)));
                pending_.text = std::string(trim(line.substr(equals + 1)));
            }
        } else if (equals == std::string_view::npos) {
            pending_.text += line;
        } else if (rules_.ends_entry && rules_.ends_entry(line)) {
            close_entry();
        }
    }

    void close_entry()
    {
        // An entry whose text stays empty, such as "Connection1 =" with no continuation, is
        // dropped here.
        if (!pending_.text.empty()) entries_.push_back(std::move(pending_));
        pending_ = EdsEntry{};
    }

    const EdsEntryRules& rules_;
    bool inside_ = false;
    EdsEntry pending_;
    std::vector<EdsEntry> entries_;
};

} // namespace

std::string_view eds_line_content(std::string_view line)
{
    line = trim(line);
    // The cut does not look at quotes, so a "$" inside quoted text also ends the line.
    const std::size_t comment = line.find('$');
    if (comment != std::string_view::npos) line = trim(line.substr(0, comment));
    return line;
}

std::vector<EdsEntry> collect_eds_entries(std::string_view text, const EdsEntryRules& rules)
{
    EntryCollector collector(rules);
    for_each_line(text, [&](std::string_view line) { collector.line(line); });
    return collector.finish();
}

} // namespace mirvane
