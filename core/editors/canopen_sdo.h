#pragma once

#include "core/editors/canopen_pdo_sdo_common.h"

namespace mirvane {

// Columns of the SDO client tables (real indices); the write table has its
// On Change check box in column 6, so its addresses start one column later.
enum SdoClientColumn : int {
    SdoClientDeviceId = 1,
    SdoClientIndex = 2,
    SdoClientSubIndex = 3,
    SdoClientNByte = 4,
    SdoClientPollTime = 5,
    SdoClientReadAddressB1 = 6,
    SdoClientReadMnemonic = 10,
    SdoClientOnChange = 6,
    SdoClientWriteAddressB1 = 7,
    SdoClientWriteMnemonic = 11,
};

// Columns of both SDO server tables.
enum SdoServerColumn : int {
    SdoServerIndex = 1,
    SdoServerSubIndex = 2,
    SdoServerNByte = 3,
    SdoServerAddressB1 = 4,
    SdoServerMnemonic = 8,
};

inline constexpr int kSdoClientRuleRows = 256;
inline constexpr int kSdoServerRuleRows = 500;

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
