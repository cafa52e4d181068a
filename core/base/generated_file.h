#pragma once

#include "core/base/status.h"
#include "core/base/xml_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mirvane::generators {

// A local date and time as it goes into a generated file or its name.
struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

// The current local date and time.
LocalDateTime current_local_time();

// Parses "YYYY-MM-DD HH:MM"; false when the text is not a valid date and time.
bool parse_date_time(const std::string& text, LocalDateTime& out);

// The bytes of a generated file, or why it could not be built (a project
// file that is not well-formed XML).
struct GeneratedFile {
    Status status;
    std::string bytes;
};

// The lines of a generated text file; every line is ended by CR LF.
class TextLines {
public:
    TextLines& add(std::string line);
    TextLines& blank(int count = 1);
    std::string joined() const;

private:
    std::vector<std::string> lines_;
};

// `value` in upper-case hexadecimal with at least `digits` digits.
std::string hex_upper(std::uint32_t value, int digits);

// Loads a project file for a generator. A missing file is fine (the document
// stays Missing); a file that is not well-formed XML gives a failure naming it.
Status load_project_file(const std::filesystem::path& path, xml::Document& doc);

// The element children of `parent`, in document order.
std::vector<pugi::xml_node> element_children(pugi::xml_node parent);

} // namespace mirvane::generators
