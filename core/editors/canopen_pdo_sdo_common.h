#pragma once

#include "core/base/status.h"
#include "core/editors/two_table_editor.h"
#include "core/lang/message_table.h"

#include <cstdint>

namespace mirvane {

// What the three CANopen editors (PDO, SDO client, SDO server) have in common:
// two tables on two tabs, no enable column (every row up to the first empty
// column 1 is a rule), a file with the version comment after the root.

inline constexpr const char* CANopen_Version_Comment = "SW_VERSION = 1.001";
// Size of the internal data array both tables address; reset at each opening.
inline constexpr std::int32_t CANopen_Array_Size = 1440;

// PROFINET_NByte_IN (first table) and PROFINET_NByte_OUT (second table).
struct CanopenSizes {
    std::int32_t PROFINET_NByte_IN = CANopen_Array_Size;
    std::int32_t PROFINET_NByte_OUT = CANopen_Array_Size;
};

// The failure of a range rule of a CANopen table: "Error row " message, row
// number, rule message and, when the message ends in "between 0 and ", the
// upper limit.
Status canopen_range_failure(const MessageTable& texts, int prefix_msg, int row, int rule_msg, std::int32_t high);

} // namespace mirvane
