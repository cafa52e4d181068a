#pragma once

#include "core/project/project_files.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace mirvane::test {

// A project folder in a fresh temporary folder, with files written on demand.
struct GeneratorProject {
    TempDir dir;
    ProjectFiles files = project_files_in(dir.path());

    void write(const std::filesystem::path& file, std::string_view text) const { write_text(file, text); }
};

// The lines of a generated file; every line must end with CR LF.
inline std::vector<std::string> crlf_lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back("<unterminated>" + bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline bool has_line(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Index of the first line equal to `line`, or -1.
inline long line_index(const std::vector<std::string>& lines, const std::string& line)
{
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

} // namespace mirvane::test
