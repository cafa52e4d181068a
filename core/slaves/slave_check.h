#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/tables/rule_table.h"
#include "core/tables/table_editor_spec.h"

#include <cstdint>
#include <filesystem>

namespace mirvane {

// The largest totals of the Num Input and Num Output columns, as EditorLimits
// (bytes_in, bytes_out). They cross the DeviceNet sizes: what the converter
// takes in from the slaves it sends out on DeviceNet, so bytes_in comes from
// DNETS_NB_OUT and bytes_out from DNETS_NB_IN.
// Reads them from ParGen.xml (455 for a missing file or element); a file that
// is not well-formed fails naming the file.
Status read_slave_limits(const std::filesystem::path& par_gen_file, EditorLimits& limits);

// The check of the slave table: enabled rows from row 1 up to the first
// blank IP address, each rule in order, then the two totals. The first failure
// gives its message.
Status check_slave_table(const RuleTable& table, const EditorLimits& limits, const MessageTable& texts);

} // namespace mirvane
