#pragma once

#include "core/base/generated_file.h"
#include "core/project/project_files.h"
#include "core/tables/rule_table.h"

#include <string>
#include <string_view>

namespace mirvane {

// The device object instance the EDE file names for every object. The device
// keeps no instance of its own in the project, so the file states 1 and the
// integrator maps it on the site.
inline constexpr int kEdeDeviceInstance = 1;

// The name the chosen file is written as: ".csv" appended unless it already
// ends in ".csv" in any letter case.
std::string ede_file_name(std::string_view chosen);

// The EDE (engineering data exchange) file of the enabled objects of the
// table, rows up to the first blank name: the header block of layout 2.2, then
// one line per object with its key name, device instance, name, type code,
// instance, description (the mnemonic), unit code (analog objects with a
// unit) and the data-array position as the vendor-specific address. Fields
// are separated by ";", lines end in CR LF, text is Windows-1252.
std::string ede_text(const RuleTable& table, std::string_view project_name, const generators::LocalDateTime& now);

// Reads BACnet_Slave_SetAccess.xml of the project and builds its EDE file; a
// file that is not well-formed gives a failure naming it.
generators::GeneratedFile make_bacnet_ede(const ProjectFiles& files, std::string_view project_name,
                                          const generators::LocalDateTime& now);

} // namespace mirvane
