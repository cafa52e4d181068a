#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// How the entries of one section of an EDS file are recognised.
struct EdsEntryRules {
    // A line that contains this text (letter case as written) enters the section.
    std::string_view header;
    // Whether a line inside the section starts a new entry (the line is
    // trimmed and its "$" comment cut).
    bool (*starts_entry)(std::string_view line);
    // Whether a line with "=" that starts no entry ends the pending one;
    // nullptr when none does. Other lines with "=" are ignored.
    bool (*ends_entry)(std::string_view line);
};

struct EdsEntry {
    std::string key;  // the start line before its first "=", trimmed (empty for stray text)
    std::string text; // the start line after its first "=", trimmed, then every continuation line
};

// The entries of one section, in file order. Lines are trimmed, cut at their
// first "$" and trimmed again; empty lines are skipped. Inside the section a
// line beginning with "[" ends it, a start line opens a new entry and a line
// without "=" is appended unchanged, with no separator, to the pending text.
// A later header line enters the section again. Entries with an empty text
// are left out.
std::vector<EdsEntry> collect_eds_entries(std::string_view text, const EdsEntryRules& rules);

// A trimmed line without its "$" comment, trimmed again.
std::string_view eds_line_content(std::string_view line);

} // namespace mirvane
