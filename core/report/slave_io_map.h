#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/project/project_files.h"
#include "core/slaves/slave_check.h"
#include "core/tables/rule_table.h"
#include "core/update/io_map.h"

#include <string>
#include <vector>

namespace mirvane {

// The I/O map of a slave table together with what the table's check says of it.
struct SlaveIoMap {
    IoMap map;
    std::vector<SlaveRowComplaint> refused_rows; // rows the check would refuse

    bool refused(int row) const;
};

// The map of the project's saved files, as the image is built from them: the
// limits from ParGen.xml (455 when absent), every row of the rules file (more
// than ten included) and the check run on the table those files open into. A
// file that is not well-formed fails naming it.
Status load_slave_io_map(const ProjectFiles& files, const MessageTable& texts, SlaveIoMap& out);

// The map of a table as it stands in the editor: the rows it would save (up to
// the first blank IP address), with the editor's limits.
SlaveIoMap slave_io_map_of_table(const RuleTable& table, const SlaveLimits& limits, const MessageTable& texts);

// The messages the table's check gives for a total above its limit (838 or 839
// followed by the limit); empty when the total fits.
std::string total_complaint(const IoMap& map, bool inputs, const MessageTable& texts);

// Everything to tell the user: each refused row's message, each total above
// its limit, each enabled row the image has no room for.
std::vector<std::string> io_map_complaints(const SlaveIoMap& checked, const MessageTable& texts);

} // namespace mirvane
