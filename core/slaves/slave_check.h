#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/tables/rule_table.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mirvane {

// The largest totals of the Num Input and Num Output columns. They cross the
// DeviceNet sizes: what the converter takes in from the slaves it sends out on
// DeviceNet, so num_byte_in comes from DNETS_NB_OUT and num_byte_out from
// DNETS_NB_IN.
struct SlaveLimits {
    std::int32_t num_byte_in = 455;
    std::int32_t num_byte_out = 455;
};

// Reads the limits from ParGen.xml (455 for a missing file or element); a file
// that is not well-formed fails naming the file.
Status read_slave_limits(const std::filesystem::path& par_gen_file, SlaveLimits& limits);

// check_slave_table of the slave table: enabled rows from row 1 up to the first
// blank IP address, each rule in order, then the two totals. The first failure
// gives its message.
Status check_slave_table(const RuleTable& table, const SlaveLimits& limits, const MessageTable& texts);

// A row the check would refuse, with the message its first broken rule gives.
struct SlaveRowComplaint {
    int row = 0;
    std::string message;
};

// Every row the check walks (enabled, up to the first blank IP address) that
// breaks a rule: what the check would say about each were it the first at fault.
std::vector<SlaveRowComplaint> slave_row_complaints(const RuleTable& table, const MessageTable& texts);

} // namespace mirvane
