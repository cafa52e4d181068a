#pragma once

#include "core/project/project_files.h"
#include "core/base/generated_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mirvane::generators {

// The SNMP objects of the project: the enabled rows of the SNMP Read and
// SNMP Write tables of SNMP_Trap.xml, in file order.
struct SnmpObjects {
    std::vector<std::string> SNMP_Read_Descs;
    std::vector<std::string> SNMP_Write_Descs;
    std::vector<bool> Read_Int_Flags;  // entry k: the k-th enabled read row has Type Int
    std::vector<bool> Write_Int_Flags; // the same for the write rows
};

// Refills `objects` from SNMP_Trap.xml; a missing file leaves them empty.
Status Collect_SNMP_Objects(const std::filesystem::path& snmp_trap_file, SnmpObjects& objects);

// The MIB text (Windows-1252, CR LF line ends).
std::string MIB_Text(const SnmpObjects& objects);

// Collect_SNMP_Objects, then MIB_Text, for the project's files.
GeneratedFile Make_MIB(const ProjectFiles& files);

} // namespace mirvane::generators
