#pragma once

#include "core/project/project_files.h"
#include "core/base/generated_file.h"

#include <filesystem>
#include <string>

namespace mirvane::generators {

// Data lengths of the PROFIBUS slave, in bytes.
struct GsdLengths {
    int GSD_Input_Len = 0;  // from PROFINET_NB_OUT
    int GSD_Output_Len = 0; // from PROFINET_NB_IN
};

// Reads the lengths from ParGen.xml; the file must exist.
Status Read_GSD_Lengths(const std::filesystem::path& pargen_file, GsdLengths& lengths);

// Refuses lengths that need more than 255 modules together (a module's number
// is two hexadecimal digits), with a message naming `pargen_file`.
Status Check_GSD_Lengths(const GsdLengths& lengths, const std::filesystem::path& pargen_file);

// The GSD text (Windows-1252, CR LF line ends).
std::string GSD_Text(const GsdLengths& lengths);

// `chosen` when the lower-case form of its file name holds ".gsd" first at
// its very end, else `chosen` + ".gsd".
std::string GSD_File_Name(const std::string& chosen);

} // namespace mirvane::generators
