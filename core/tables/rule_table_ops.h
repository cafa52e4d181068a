#pragma once

#include "core/tables/rule_table.h"

#include <string>
#include <vector>

namespace mirvane {

// The row operations every table editor shares. They never touch column 0, so
// the row numbers stay in place; hidden columns move with their row. A row
// outside 1..rule_rows makes them do nothing.

// Rows below r move up one place; the last row's value columns become empty.
void delete_row(RuleTable& table, int r);

// Rows from r move down one place (the last row's content is lost); row r
// becomes empty, with "Y" in column 1 when `enable` is true.
void insert_row(RuleTable& table, int r, bool enable);

// The row clipboard of the program: the texts of the value columns of the row
// copied last, in any editor (one clipboard serves them all).
using RowClipboard = std::vector<std::string>;

// The clipboard := the texts of columns 1..C-1 of row r.
void copy_row(const RuleTable& table, int r, RowClipboard& clipboard);

// What a paste into row r must do first; only the dialog may ask the question.
enum class PasteDecision {
    NotCopied,    // message 1102: nothing was copied in this editor since it opened
    WrongShape,   // message 1101: the buffer comes from a table of another shape
    AskOverwrite, // message 1100 (Yes/No): the row is in use
    Paste,        // go ahead
};
inline constexpr int kMsgPasteOverwrite = 1100;
inline constexpr int kMsgPasteWrongShape = 1101;
inline constexpr int kMsgPasteNotCopied = 1102;

PasteDecision paste_decision(const RuleTable& table, int r, bool copied, const RowClipboard& clipboard);

// The message of a refusing or asking decision (kNoMessage for Paste).
int paste_message(PasteDecision decision);

// True when a value column that is not a check box holds a non-blank text.
bool row_in_use(const RuleTable& table, int r);

// Writes the buffer into row r (its shape must match; otherwise nothing happens).
// The buffer is kept, so the same row can be pasted again.
void paste_row(RuleTable& table, int r, const RowClipboard& clipboard);

// Enter-key movement over the visible columns: `column` is the position among
// the visible columns (0 = the row-number column), `visible_columns` their
// count (the row-number column included).
struct EnterKeyResult {
    bool consumed = false; // the grid must not process the key further
    int column = 0;
    int row = 0;
};
EnterKeyResult enter_key_move(bool enter_jumps_field, bool key_is_enter, int column, int row, int visible_columns,
                              int row_count);

// True when a double click on (row, column) must fit the column to its content.
bool header_double_click_fits(bool auto_size_on_double_click, int row);

} // namespace mirvane
