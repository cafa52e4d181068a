/*
 * Turns the BACnet object table into the text of an EDE file. make_bacnet_ede fills a RuleTable
 * from the project's BACnet access file and passes it to ede_text. ede_text writes a fixed header
 * block, then one line per enabled row whose object type is recognised, and stops at the first row
 * with a blank name. object_line builds each object line from cleaned fields (field) joined with
 * ';'. The whole text is converted from UTF-8 to Windows-1252 once, at the end.
 */
#include "core/editors/bacnet_ede.h"

#include "core/base/text_codec.h"
#include "core/editors/bacnet_access.h"
#include "core/editors/bacnet_units.h"

#include <cstdio>
#include <string>
#include <vector>

namespace mirvane {

namespace {

// Zero-pads to at least two digits for the timestamp, so month 7 gives "07" and 12 stays "12";
// snprintf never writes past the 8-byte buffer.
std::string two_digits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// A field may not carry the separator or a line end; they become blanks.
std::string field(std::string_view text)
{
    // The text is trimmed first, so surrounding blanks never reach the file; a ';' left inside
    // would split the line into extra columns.
    std::string out(trim(text));
    for (char& c : out)
        if (c == ';' || c == '\r' || c == '\n') c = ' ';
    return out;
}

std::string joined(const std::vector<std::string>& fields)
{
    std::string line;
    // The separator goes only between fields, so n fields give n-1 semicolons and an empty list
    // gives an empty line.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ';';
        line += fields[i];
    }
    return line;
}

std::string object_line(const RuleTable& table, int r, const BACnetObjectType& type)
{
    // The same cleaned name fills both the keyname (first field) and the object-name (third
    // field).
    const std::string name = field(table.cell(r, BacnetName));
    const std::string instance = field(table.cell(r, BacnetInstance));
    std::string unit_code;
    // An abbreviation starting with 'A' marks an analog type; front() reads the first character,
    // so the abbreviation must not be empty.
    const bool analog = type.abbreviation.front() == 'A';
    // Both a known unit name and an analog type are needed for a unit code, e.g. "degrees-celsius"
    // on an analog row gives 62; otherwise the unit-code field stays empty.
    if (const auto code = engineering_unit_code(trim(table.cell(r, BacnetEngUnit))); analog && code)
        unit_code = std::to_string(*code);
    // Sixteen fields in the header's column order: the eight empty strings fill
    // present-value-default through state-text-reference, then come unit-code and the position as
    // vendor-specific address.
    return joined({name, std::to_string(kEdeDeviceInstance), name, std::to_string(type.code), instance,
                   field(table.cell(r, BacnetMnemonic)), "", "", "", "", "", "", "", "", unit_code,
                   field(table.cell(r, BacnetPosition))});
}

} // namespace

std::string ede_file_name(std::string_view chosen)
{
    // Comparing on an upper-cased copy lets ".csv", ".CSV" and ".Csv" all count as the suffix,
    // while the returned name keeps the caller's own letters.
    const std::string upper = to_upper_ascii(chosen);
    // A name shorter than four characters cannot carry the suffix; the size test also keeps
    // compare from starting before the string.
    const bool has_suffix = upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".CSV") == 0;
    return has_suffix ? std::string(chosen) : std::string(chosen) + ".csv";
}

std::string ede_text(const RuleTable& table, std::string_view project_name, const generators::LocalDateTime& now)
{
    generators::TextLines lines;
    // The project name is cleaned like any field, so a ';' in it cannot add a column to the header
    // line.
    lines.add("PROJECT_NAME;" + field(project_name))
        .add("VERSION_OF_REFERENCEFILE;1")
        .add("TIMESTAMP_OF_LAST_CHANGE;" + std::to_string(now.year) + "-" + two_digits(now.month) + "-" +
             two_digits(now.day))
        .add("AUTHOR_OF_LAST_CHANGE;")
        .add("VERSION_OF_LAYOUT;2.2")
        .add("#mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;optional;optional;optional;"
             "optional;optional;optional;optional;optional;optional")
        .add("# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
             "present-value-default;min-present-value;max-present-value;settable;supports COV;hi-limit;low-limit;"
             "state-text-reference;unit-code;vendor-specific-address");
    // Rows are read from 1. The first blank name ends the list even when enabled rows follow it,
    // while disabled rows are only skipped.
    for (int r = 1; r < table.row_count(); ++r) {
        if (trim(table.cell(r, BacnetName)).empty()) break;
        if (!table.row_enabled(r)) continue;
        // A row whose object-type text is not a known BACnet type is left out without any failure.
        if (const auto type = bacnet_object_type(trim(table.cell(r, BacnetObjectType))))
            lines.add(object_line(table, r, *type));
    }
    return utf8_to_cp1252(lines.joined());
}

generators::GeneratedFile make_bacnet_ede(const ProjectFiles& files, std::string_view project_name,
                                          const generators::LocalDateTime& now)
{
    RuleTable table(bacnet_table_spec());
    // A failed read returns its status with empty text, so no EDE text is built from a partly
    // filled table.
    if (Status read = read_bacnet_objects(files.bacnet_access_file, table); !read) return {read, {}};
    return {Status::success(), ede_text(table, project_name, now)};
}

} // namespace mirvane
