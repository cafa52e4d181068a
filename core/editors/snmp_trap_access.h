#pragma once

#include "core/tables/table_editor_spec.h"

#include <string_view>

namespace mirvane::snmp_trap {

// The SNMP trap access editor SnmpTrapDialog: on tab "SNMP Read" the
// objects the device reports (also as traps), on tab "SNMP Write" those a
// manager writes. Saved in SNMP_Trap.xml (root `SNMP_Trap`, the two tables
// under `SNMP_Trap_Read` and `SNMP_Trap_Write`), which the MIB generator reads.

inline constexpr int Rule_Rows = 256;
inline constexpr int NByte_IN = 1438;  // Position choices of the read table
inline constexpr int NByte_OUT = 1438; // Position choices of the write table
inline constexpr int Max_Name_Length = 15;

inline constexpr int Read_Table = 0;
inline constexpr int Write_Table = 1;

// Columns of ACG_SNMP_Read (real indices).
enum ReadColumn : int {
    Read_Enable = 1,
    Read_Community_Name = 2,
    Read_Type = 3,
    Read_On_Change = 4,
    Read_On_Command = 5,
    Read_On_Timer = 6,
    Read_Time = 7,
    Read_Position = 8,
    Read_Bit = 9,
    Read_NumBits = 10,
    Read_Description = 11,
    Read_IP_Address = 12,
    Read_Conversion = 13,
    Read_Mnemonic = 14,
};

// Columns of ACG_SNMP_Write (real indices).
enum WriteColumn : int {
    Write_Enable = 1,
    Write_Community_Name = 2,
    Write_Type = 3,
    Write_Position = 4,
    Write_Bit = 5,
    Write_NumBits = 6,
    Write_Description = 7,
    Write_Conversion = 8,
    Write_Mnemonic = 9,
};

TableEditorSpec editor_spec();
TableSpec read_table_spec();
TableSpec write_table_spec();

// The character rule of community names (check type 0: letters and digits) and
// descriptions (check type 1: the same, starting with a lower-case letter);
// true when `text` breaks it. An empty text passes.
enum class NameRule { Community_Name = 0, Description = 1 };
bool breaks_name_rule(std::string_view text, NameRule rule);

// The check: both tables, enabled rows up to each table's first empty
// Community Name, each rule in order; then every description must differ from
// every other, across both tables.
Status check_tables(const RuleTable& read, const RuleTable& write, const MessageTable& texts);

} // namespace mirvane::snmp_trap
