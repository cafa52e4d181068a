#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mirvane {

// Helpers the table checks share.

// The failure of a row rule: the editor's "Error row " message, the row number
// in decimal, the rule's message and an optional suffix (a limit), run together.
// The failure names its row as its place, so the dialog can show it.
Status row_failure(const MessageTable& texts, int prefix_msg, int row, int rule_msg, std::string_view suffix = {});

// The same text, with the cell at fault (row and column) as its place.
Status cell_failure(const MessageTable& texts, int prefix_msg, int row, int column, int rule_msg,
                    std::string_view suffix = {});

// A failure of table t of an editor with several tables: names that table in
// its place. Success passes through.
Status in_table(Status status, int t);

// True when `text`, converted with parse_int_or and the default -1, lies in
// low..high (so a text that is no whole number fails every range from 0 up).
bool int_in_range(std::string_view text, std::int32_t low, std::int32_t high);

} // namespace mirvane
