#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/tables/table_editor_spec.h"

#include <cstdint>

namespace mirvane {

// What the three CANopen editors (PDO, SDO client, SDO server) have in common:
// two tables on two tabs, no enable column (every row up to the first empty
// column 1 is a rule), a file with the version comment after the root.

inline constexpr const char* kCanopenVersionComment = "SW_VERSION = 1.001";
// Size of the internal data array both tables address; reset at each opening.
inline constexpr std::int32_t kCanopenArraySize = 1440;

// The sizes both tables are checked against (bytes_in for the first table,
// bytes_out for the second): the array size, settled at each opening.
inline constexpr EditorLimits kCanopenLimits{kCanopenArraySize, kCanopenArraySize};

// What the three editors' descriptions share: the texts, the two tables on
// their tabs, the file with its two groups, no enable flag on inserted rows,
// the limits settled at each opening.
TableEditorSpec canopen_editor_spec(std::string id, std::string dialog_name, int client_width, EditorTexts texts,
                                    std::vector<EditorTable> tables, RuleFileSpec file,
                                    std::filesystem::path ProjectFiles::*file_path);

// The failure of a range rule of a CANopen table: "Error row " message, row
// number, rule message and, when the message ends in "between 0 and ", the
// upper limit. Its place is the cell (row, column).
Status canopen_range_failure(const MessageTable& texts, int prefix_msg, int row, int column, int rule_msg,
                             std::int32_t high);

} // namespace mirvane
