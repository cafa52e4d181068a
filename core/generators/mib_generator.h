#pragma once

#include "core/base/generated_file.h"
#include "core/project/project_files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mirvane::generators {

// The SNMP objects of the project: the enabled rows of the SNMP Read and
// SNMP Write tables of SNMP_Trap.xml, in file order.
struct SnmpObjects {
    std::vector<std::string> snmp_read_descs;
    std::vector<std::string> snmp_write_descs;
    std::vector<bool> read_int_flags;  // entry k: the k-th enabled read row has Type Int
    std::vector<bool> write_int_flags; // the same for the write rows
};

// Refills `objects` from SNMP_Trap.xml; a missing file leaves them empty.
Status collect_snmp_objects(const std::filesystem::path& snmp_trap_file, SnmpObjects& objects);

// The MIB text (Windows-1252, CR LF line ends).
std::string mib_text(const SnmpObjects& objects);

// collect_snmp_objects, then mib_text, for the project's files.
GeneratedFile make_mib(const ProjectFiles& files);

} // namespace mirvane::generators
