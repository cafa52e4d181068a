#pragma once

#include "core/tables/table_editor_spec.h"

namespace mirvane {

// The CAN frame editors: which bytes of each received frame go where in the
// data array (receive), and which array positions fill each sent frame and
// when it is sent (transmit).

inline constexpr int kCanFrameRows = 512;
inline constexpr int kMaxByte = 1500; // size of the data array: positions 0..1499
inline constexpr const char* kCanType11Bits = "2.0A (11 bits)";
inline constexpr const char* kCanType29Bits = "2.0B (29 bits)";
inline constexpr const char* kCanByteNone = "None";
inline constexpr const char* kCanVersionComment = "SW_VERSION = 1.000";

namespace receive_can {

// Columns of ACG_CAN_Receive (real indices).
enum Column : int {
    Enable = 1,
    CobID = 2,
    Type = 3,
    Dimension = 4,
    TimeOut = 5,
    Byte1 = 6, // Byte1..Byte8 are 6..13
    Mnemonic = 14,
};

// CanReceiveDialog: its dialog, table and CAN_Rec_Frames.xml (root `Receive_Frames`).
TableEditorSpec editor_spec();
TableSpec table_spec();

// The check: enabled rows up to the first empty CobID; CobID in the range
// of its type, Dimension 1..8, TimeOut, then the bytes within the Dimension.
Status check_table(const RuleTable& table, const MessageTable& texts);

} // namespace receive_can

namespace transmit_can {

// Columns of ACG_CAN_Transmit (real indices).
enum Column : int {
    Enable = 1,
    CobID = 2,
    Type = 3,
    Dimension = 4,
    OnChange = 5,
    OnCMD = 6, // hidden; always "N" in the file
    OnTimer = 7,
    Time = 8,
    Byte1 = 9, // Byte1..Byte8 are 9..16
    Mnemonic = 17,
};

// CanTransmitDialog: its dialog, table and CAN_Send_Frames.xml (root `Transmit_Frames`).
TableEditorSpec editor_spec();
TableSpec table_spec();

// The check: as the receive editor's, with Time checked only for rows sent on timer.
Status check_table(const RuleTable& table, const MessageTable& texts);

} // namespace transmit_can

} // namespace mirvane
