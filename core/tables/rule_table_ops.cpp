/*
 * Implements the row operations that every table editor shares, plus the grid's Enter-key and
 * header double-click rules. Delete and insert shift value columns 1..C-1 one row at a time
 * through copy_values, then clear the row that was freed. Copy and paste move the same columns
 * through a RowClipboard. paste_decision and paste_message settle whether a paste is refused,
 * asked about or done. Column 0 is never written.
 */
#include "core/tables/rule_table_ops.h"

#include "core/base/text_codec.h"

namespace mirvane {

namespace {

// Copies every column except column 0 from row `from` to row `to`, so the row numbers never move.
void copy_values(RuleTable& table, int from, int to)
{
    for (int c = 1; c < table.column_count(); ++c)
        table.set_cell(to, c, table.cell(from, c));
}

void clear_values(RuleTable& table, int r)
{
    for (int c = 1; c < table.column_count(); ++c)
        table.set_cell(r, c, {});
}

std::size_t value_column_count(const RuleTable& table)
{
    return table.column_count() > 0 ? static_cast<std::size_t>(table.column_count() - 1) : 0;
}

} // namespace

void delete_row(RuleTable& table, int r)
{
    if (!table.is_data_row(r)) return;
    // last is the highest row index. Each row takes the next row's values, walking downward from
    // r, so row r's own content is overwritten first. With rows 1..5 and r=2: rows 3, 4 and 5 land
    // on 2, 3 and 4, and then row 5 is emptied.
    const int last = table.row_count() - 1;
    for (int i = r; i < last; ++i)
        copy_values(table, i + 1, i);
    clear_values(table, last);
}

void insert_row(RuleTable& table, int r, bool enable)
{
    if (!table.is_data_row(r)) return;
    // The walk goes upward from the row above last, so each row is copied before it is
    // overwritten. With rows 1..5 and r=2: 4→5, 3→4, 2→3, then row 2 is cleared. Row 5's old
    // content is lost.
    for (int i = table.row_count() - 2; i >= r; --i)
        copy_values(table, i, i + 1);
    clear_values(table, r);
    if (enable) table.set_cell(r, 1, kCheckYes);
}

void copy_row(const RuleTable& table, int r, RowClipboard& clipboard)
{
    if (!table.is_data_row(r)) return;
    clipboard = table.row_values(r);
}

bool row_in_use(const RuleTable& table, int r)
{
    for (int c = 1; c < table.column_count(); ++c) {
        if (table.column(c).kind == CellKind::CheckBox) continue;
        // A cell holding only blanks counts as empty, and check-box columns are skipped above.
        if (!trim(table.cell(r, c)).empty()) return true;
    }
    return false;
}

PasteDecision paste_decision(const RuleTable& table, int r, bool copied, const RowClipboard& clipboard)
{
    if (!copied) return PasteDecision::NotCopied;
    // The clipboard must hold exactly column_count-1 texts. A table of 6 columns needs 5.
    if (clipboard.size() != value_column_count(table)) return PasteDecision::WrongShape;
    return row_in_use(table, r) ? PasteDecision::AskOverwrite : PasteDecision::Paste;
}

int paste_message(PasteDecision decision)
{
    switch (decision) {
    case PasteDecision::NotCopied:
        return kMsgPasteNotCopied;
    case PasteDecision::WrongShape:
        return kMsgPasteWrongShape;
    case PasteDecision::AskOverwrite:
        return kMsgPasteOverwrite;
    case PasteDecision::Paste:
        break;
    }
    return kNoMessage;
}

void paste_row(RuleTable& table, int r, const RowClipboard& clipboard)
{
    // This repeats the row and shape checks, so a call made without paste_decision still writes
    // nothing out of range. clipboard[c-1] goes to column c.
    if (!table.is_data_row(r) || clipboard.size() != value_column_count(table)) return;
    for (int c = 1; c < table.column_count(); ++c)
        table.set_cell(r, c, clipboard[c - 1]);
}

EnterKeyResult enter_key_move(bool enter_jumps_field, bool key_is_enter, int column, int row, int visible_columns,
                              int row_count)
{
    // By default the key is left to the grid and the position is unchanged.
    EnterKeyResult result{false, column, row};
    if (!enter_jumps_field || !key_is_enter) return result;
    result.consumed = true;
    // On the row-number column or the header row the key is consumed, but the cell does not move.
    if (column > 0 && row > 0) {
        // With visible_columns=4 and row_count=11: (2,5) goes to (3,5), (3,5) goes to (1,6), and
        // (3,10) wraps back to (1,1).
        if (column < visible_columns - 1) {
            result.column = column + 1;
        } else {
            result.column = 1;
            result.row = row >= row_count - 1 ? 1 : row + 1;
        }
    }
    return result;
}

bool header_double_click_fits(bool auto_size_on_double_click, int row)
{
    // Only a double click on the header row fits the column; which column it is plays no part.
    return auto_size_on_double_click && row == 0;
}

} // namespace mirvane
