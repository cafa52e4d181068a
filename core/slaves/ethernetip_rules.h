#pragma once

#include "core/base/status.h"
#include "core/tables/rule_table.h"
#include "core/tables/rule_table_file.h"

#include <filesystem>

namespace mirvane {

// Columns of the EtherNet/IP slave table (real indices).
enum SlaveColumn : int {
    Slave_Enable = 1,
    Slave_IP_Address = 2,
    Slave_Start_Input = 3,
    Slave_Num_Input = 4,
    Slave_Start_Output = 5,
    Slave_Num_Output = 6,
    Slave_Time_Poll = 7,
    Slave_Instance_T_O = 8,
    Slave_Connection_Point_T_O = 9,
    Slave_Instance_O_T = 10,
    Slave_Connection_Point_O_T = 11,
    Slave_Dim_Header_T_O = 12,
    Slave_Dim_Header_O_T = 13,
    Slave_Mnemonic = 14,
};

inline constexpr int Slave_Rows = 10;
inline constexpr const char* EtherNetIP_Rules_Root = "EtherNetIP_Master_Access";
inline constexpr const char* EtherNetIP_Rules_Version_Comment = "SW_VERSION = 1.001";

// The slave table: ten rules, fifteen columns with their headers, hints,
// editors, widths, colours, reset texts and file attributes; a row is saved
// while its IP address is not blank.
TableSpec ethernetip_rules_table_spec();

// EtherNetIP_Master_Rules.xml: root `EtherNetIP_Master_Access`, the version
// comment after it, one `row` per saved rule directly under the root.
RuleFileSpec ethernetip_rules_file_spec();

// Reads the rules file into a table the caller has reset; a missing file
// reads nothing; a malformed one fails naming the file.
Status read_ethernetip_rules(const std::filesystem::path& file, RuleTable& table);

// Replaces the rules file with the table's rows.
Status write_ethernetip_rules(const std::filesystem::path& file, const RuleTable& table);

} // namespace mirvane
