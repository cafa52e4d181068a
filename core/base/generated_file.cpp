/*
 * Shared helpers for generated output files. They get and check a local date and time, build text
 * line by line with CR LF endings, and format upper-case hexadecimal. They also load a project XML
 * file, where only malformed XML is an error, and list the element children of a node.
 */
#include "core/base/generated_file.h"

#include <cstdio>
#include <ctime>

namespace mirvane::generators {

LocalDateTime current_local_time()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r gives a year counted from 1900 and a month counted from 0, which the return line
    // converts.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

bool parse_date_time(const std::string& text, LocalDateTime& out)
{
    LocalDateTime t;
    char tail = 0;
    // The text must be exactly 16 characters and yield exactly five numbers. A sixth match through
    // %c means more text followed.
    if (text.size() != 16 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &tail) != 5)
        return false;
    // %d would also skip blanks or accept a sign, so the separators are checked at their fixed
    // positions.
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return false;
    // February allows 29 here; the leap-year test below then rejects it in other years.
    static constexpr int days_in_month[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month[t.month - 1]) return false;
    // A year divisible by 100 is a leap year only when it is also divisible by 400.
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    if (t.month == 2 && t.day == 29 && !leap) return false;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59) return false;
    out = t;
    return true;
}

TextLines& TextLines::add(std::string line)
{
    lines_.push_back(std::move(line));
    return *this;
}

TextLines& TextLines::blank(int count)
{
    for (int i = 0; i < count; ++i)
        lines_.emplace_back();
    return *this;
}

std::string TextLines::joined() const
{
    std::string out;
    for (const std::string& line : lines_) {
        out += line;
        // The last line also gets CR LF, so a nonempty result always ends with a line break.
        out += "\r\n";
    }
    return out;
}

std::string hex_upper(std::uint32_t value, int digits)
{
    char buffer[16];
    // A value with more digits than `digits` is printed whole, never cut.
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, static_cast<unsigned>(value));
    return buffer;
}

Status load_project_file(const std::filesystem::path& path, xml::Document& doc)
{
    xml::load(path, doc);
    // Only malformed XML gives a failure, its own error status; a missing file stays a success.
    if (doc.malformed()) return doc.error;
    return Status::success();
}

std::vector<pugi::xml_node> element_children(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> out;
    // Text, comment and other non-element nodes are skipped.
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element) out.push_back(child);
    return out;
}

} // namespace mirvane::generators
