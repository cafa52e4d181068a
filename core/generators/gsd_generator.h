#pragma once

#include "core/base/generated_file.h"
#include "core/project/project_files.h"

#include <filesystem>
#include <string>

namespace mirvane::generators {

// Data lengths of the PROFIBUS slave, in bytes.
struct GsdLengths {
    int gsd_input_len = 0;  // from PROFINET_NB_OUT
    int gsd_output_len = 0; // from PROFINET_NB_IN
};

// Reads the lengths from ParGen.xml; the file must exist.
Status read_gsd_lengths(const std::filesystem::path& pargen_file, GsdLengths& lengths);

// Refuses lengths that need more than 255 modules together (a module's number
// is two hexadecimal digits), with a message naming `pargen_file`.
Status check_gsd_lengths(const GsdLengths& lengths, const std::filesystem::path& pargen_file);

// The GSD text (Windows-1252, CR LF line ends).
std::string gsd_text(const GsdLengths& lengths);

// `chosen` when the lower-case form of its file name holds ".gsd" first at
// its very end, else `chosen` + ".gsd".
std::string gsd_file_name(const std::string& chosen);

} // namespace mirvane::generators
