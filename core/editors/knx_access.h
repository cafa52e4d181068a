#pragma once

#include "core/tables/table_editor_spec.h"

#include <string_view>

namespace mirvane::knx {

// The KNX access editor KnxAccessDialog: the telegrams the device sends, each with
// its addresses, service, priority, format, sending events and the place in
// the data array its data come from. Saved in KNX_SetAccess.xml (root
// `BACnet_to_KNX`, rows under `KNX_in_Write`).

inline constexpr int kRuleRows = 1024;
inline constexpr int kMaxNumByte = 1560; // size of the data array addressed by Position

// Columns of ACG_KNX_in_Write (real indices).
enum Column : int {
    Enable = 1,
    SourceAddress = 2,
    DestinationAddress = 3,
    APCI = 4,
    Priority = 5,
    Format = 6,
    Extended = 7,
    ReTest = 8,
    OnCommand = 9,
    OnChange = 10,
    OnTimer = 11,
    PollTime = 12,
    Position = 13,
    BitMode = 14,
    Length = 15,
    Mnemonic = 16,
};

// True for the four priorities the Priority column offers (letter case counts).
bool known_priority(std::string_view text);

TableEditorSpec editor_spec();
TableSpec table_spec();

// The check: rows up to the first empty Source Add, disabled rows skipped;
// addresses, APCI, Priority, Format, Poll Time, Position, Bit Mode, Length and
// whether the data fit in the array.
Status check_table(const RuleTable& table, const MessageTable& texts);

} // namespace mirvane::knx
