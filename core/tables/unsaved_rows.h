#pragma once

#include "core/tables/rule_table.h"

#include <optional>

namespace mirvane {

// Saving keeps the rows above the first row whose key cell is empty; the
// rows from there on are dropped, with whatever they hold.
struct RowsLostOnSave {
    int first_empty_key = 0; // the row that stops the saving
    int first = 0;           // the first and last of the dropped rows that hold anything
    int last = 0;
    bool keyed_among = false; // some of those rows have their key cell filled
};

// The rows a save would drop although they hold data (row_holds_data);
// nothing when no such row exists.
std::optional<RowsLostOnSave> rows_lost_on_save(const RuleTable& table);

// True when data row r holds a text other than blanks and the texts of a
// fresh row; its number and its check boxes aside.
bool row_holds_data(const RuleTable& table, int r);

} // namespace mirvane
