#pragma once

#include "core/tables/table_editor_spec.h"

#include <string_view>

namespace mirvane::snmp_trap {

// The SNMP trap access editor SnmpTrapDialog: on tab "SNMP Read" the
// objects the device reports (also as traps), on tab "SNMP Write" those a
// manager writes. Saved in SNMP_Trap.xml (root `SNMP_Trap`, the two tables
// under `SNMP_Trap_Read` and `SNMP_Trap_Write`), which the MIB generator reads.

inline constexpr int kRuleRows = 256;
inline constexpr int kReadPositions = 1438;  // Position choices of the read table
inline constexpr int kWritePositions = 1438; // Position choices of the write table
inline constexpr int kMaxNameLength = 15;

inline constexpr int kReadTable = 0;
inline constexpr int kWriteTable = 1;

// Columns of ACG_SNMP_Read (real indices).
enum ReadColumn : int {
    ReadEnable = 1,
    ReadCommunityName = 2,
    ReadType = 3,
    ReadOnChange = 4,
    ReadOnCommand = 5,
    ReadOnTimer = 6,
    ReadTime = 7,
    ReadPosition = 8,
    ReadBit = 9,
    ReadNumBits = 10,
    ReadDescription = 11,
    ReadIpAddress = 12,
    ReadConversion = 13,
    ReadMnemonic = 14,
};

// Columns of ACG_SNMP_Write (real indices).
enum WriteColumn : int {
    WriteEnable = 1,
    WriteCommunityName = 2,
    WriteType = 3,
    WritePosition = 4,
    WriteBit = 5,
    WriteNumBits = 6,
    WriteDescription = 7,
    WriteConversion = 8,
    WriteMnemonic = 9,
};

TableEditorSpec editor_spec();
TableSpec read_table_spec();
TableSpec write_table_spec();

// The character rule of community names (check type 0: letters and digits) and
// descriptions (check type 1: the same, starting with a lower-case letter);
// true when `text` breaks it. An empty text passes.
enum class NameRule { CommunityName = 0, Description = 1 };
bool breaks_name_rule(std::string_view text, NameRule rule);

// The check: both tables, enabled rows up to each table's first empty
// Community Name, each rule in order; then every description must differ from
// every other, across both tables.
Status check_tables(const RuleTable& read, const RuleTable& write, const MessageTable& texts);

} // namespace mirvane::snmp_trap
