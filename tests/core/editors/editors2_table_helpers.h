#pragma once

#include "common/rule_table.h"
#include "lang/message_table.h"

#include <string>
#include <vector>

namespace mirvane::test {

// Writes `values` into columns 1, 2, ... of row r.
inline void set_row(RuleTable& table, int r, const std::vector<std::string>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        table.set_cell(r, static_cast<int>(i) + 1, values[i]);
}

// The English "Error row " text, the row number and a rule message with its suffix.
inline std::string row_error(const MessageTable& texts, int prefix_msg, int row, int rule_msg,
                             const std::string& suffix = {})
{
    return texts[prefix_msg] + std::to_string(row) + texts[rule_msg] + suffix;
}

} // namespace mirvane::test
