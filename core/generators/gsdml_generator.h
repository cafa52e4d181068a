#pragma once

#include "core/base/generated_file.h"
#include "core/project/project_files.h"

#include <array>
#include <string>

namespace mirvane::generators {

inline constexpr int kMaxGsdmlModules = 10;

struct GsdmlModuleSize {
    int input = 0;  // bytes
    int output = 0; // bytes
};

// What the GSDML file takes from the project.
struct GsdmlData {
    std::string station_name;
    int module_count = 0;
    std::array<GsdmlModuleSize, kMaxGsdmlModules> module_sizes{};
};

// Station name from ParGen.xml (PROFINET_NAME_STA, else "SERIAL") and one
// module per row of the rules file, at most ten, enabled or not.
Status read_gsdml_data(const ProjectFiles& files, GsdmlData& data);

// The GSDML text (UTF-8 without byte-order mark, CR LF line ends).
std::string gsdml_text(const GsdmlData& data);

// read_gsdml_data, then gsdml_text.
GeneratedFile make_gsdml(const ProjectFiles& files);

// The two fixed parts of the file name around the user part.
std::string gsdml_fixed_part1();
std::string gsdml_fixed_part2(const LocalDateTime& date); // "-YYYYMMDD.xml"

// Message shown when the user part would make a file name that cannot travel
// between file systems or would leave the chosen folder.
inline constexpr int kMsgInvalidGsdmlUserPart = 90;

// True when the user part is empty after trimming, or a portable name (is_portable_name).
bool is_valid_gsdml_user_part(const std::string& user_part);

// The composed file name: an empty (after trimming) user part is left out;
// otherwise it is joined with one "_" unless it already starts with one.
std::string gsdml_file_name(const std::string& user_part, const LocalDateTime& date);

} // namespace mirvane::generators
