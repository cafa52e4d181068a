#pragma once

#include "core/editors/canopen_pdo_sdo_common.h"

namespace mirvane {

// Columns of the receive table and the transmit table; real indices.
enum PdoColumn : int {
    PDO_COB_ID = 1,
    PdoDimension = 2,
    PdoAddressB1 = 3, // Add B1 .. Add B8 are columns 3 .. 10
    PdoTimeOut = 11,  // receive
    PdoSendTime = 11, // transmit
    PdoReceiveMnemonic = 12,
    PdoOnChange = 12, // transmit
    PdoTransmitMnemonic = 13,
};

inline constexpr int kPdoRuleRows = 30;

// The PDO editor: "Receive PDO" and "Transmit PDO", 30 rules each, file
// PDO_CANopen.xml (root PDO_CANopen, groups Receive_PDO and Transmit_PDO).
TableEditorSpec pdo_editor_spec();

// The check: the receive table against limits.bytes_in, then the transmit
// table against limits.bytes_out.
Status check_pdo_tables(const RuleTable& receive, const RuleTable& transmit, const EditorLimits& limits,
                        const MessageTable& texts);

} // namespace mirvane
