#pragma once

#include "core/base/status.h"
#include "core/tables/rule_table.h"
#include "core/tables/rule_table_file.h"

#include <filesystem>

namespace mirvane {

// Columns of the EtherNet/IP slave table (real indices).
enum SlaveColumn : int {
    SlaveEnable = 1,
    SlaveIpAddress = 2,
    SlaveStartInput = 3,
    SlaveNumInput = 4,
    SlaveStartOutput = 5,
    SlaveNumOutput = 6,
    SlaveTimePoll = 7,
    SlaveInstanceTO = 8,
    SlaveConnectionPointTO = 9,
    SlaveInstanceOT = 10,
    SlaveConnectionPointOT = 11,
    SlaveDimHeaderTO = 12,
    SlaveDimHeaderOT = 13,
    SlaveMnemonic = 14,
};

inline constexpr int kSlaveRows = 10;
inline constexpr const char* kEtherNetIpRulesRoot = "EtherNetIP_Master_Access";
inline constexpr const char* kEtherNetIpRulesVersionComment = "SW_VERSION = 1.001";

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
