#pragma once

#include "core/editors/canopen_pdo_sdo_common.h"

namespace mirvane {

// Columns of the SDO client tables (real indices); the write table has its
// On Change check box in column 6, so its addresses start one column later.
enum SdoClientColumn : int {
    SDO_Client_Device_ID = 1,
    SDO_Client_Index = 2,
    SDO_Client_SubIndex = 3,
    SDO_Client_NByte = 4,
    SDO_Client_Poll_Time = 5,
    SDO_Client_Read_Address_B1 = 6,
    SDO_Client_Read_Mnemonic = 10,
    SDO_Client_On_Change = 6,
    SDO_Client_Write_Address_B1 = 7,
    SDO_Client_Write_Mnemonic = 11,
};

// Columns of both SDO server tables.
enum SdoServerColumn : int {
    SDO_Server_Index = 1,
    SDO_Server_SubIndex = 2,
    SDO_Server_NByte = 3,
    SDO_Server_Address_B1 = 4,
    SDO_Server_Mnemonic = 8,
};

inline constexpr int SDO_Client_Rule_Rows = 256;
inline constexpr int SDO_Server_Rule_Rows = 500;

// The SDO client editor: "SDO Read" and "SDO Write", 256 rules each, file
// SDO_Client_CANopen.xml (root SDO_Client_CANopen, groups SDO_Read and SDO_Write).
TableEditorSpec sdo_client_editor_spec();

// The SDO server editor: "SDO in Read" and "SDO in Write", 500 rules each,
// file SDO_Server_CANopen.xml (root SDO_Server_CANopen, groups SDO_Read and SDO_Write).
TableEditorSpec sdo_server_editor_spec();

// The check of each: the read table against limits.bytes_in, then the write
// table against limits.bytes_out.
Status check_sdo_client_tables(const RuleTable& read, const RuleTable& write, const EditorLimits& limits,
                               const MessageTable& texts);
Status check_sdo_server_tables(const RuleTable& read, const RuleTable& write, const EditorLimits& limits,
                               const MessageTable& texts);

} // namespace mirvane
