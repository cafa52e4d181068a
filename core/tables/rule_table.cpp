/*
 * Implements RuleTable, a grid of text cells with header row 0 and row-number column 0, sized from
 * its TableSpec at construction and never resized. reset fills data rows with each column's reset
 * text and renumbers. renumber rewrites column 0 as plain positions or as a count of enabled rows.
 * apply_texts fills the header row and the hints from message indices. Out-of-range cells read a
 * shared empty string and ignore writes. The setters change the kept copy of the shape, so each
 * opening can set its own item lists and hidden flags.
 */
#include "core/tables/rule_table.h"

#include "core/base/text_codec.h"

#include <utility>

namespace mirvane {

namespace {
// Returned by reference for out-of-range cells and hints, so it has to outlive every caller, as a
// namespace-scope constant does.
const std::string kEmpty;
}

// cells_ reads shape_ after the move, which works because shape_ is declared first. rule_rows 10
// gives 11 rows with the header, and a negative rule_rows leaves only the header row.
RuleTable::RuleTable(TableSpec shape)
    : shape_(std::move(shape)), cells_(static_cast<std::size_t>(shape_.rule_rows < 0 ? 1 : shape_.rule_rows + 1),
                                       std::vector<std::string>(shape_.columns.size())),
      hints_(shape_.columns.size())
{
    reset();
}

const std::string& RuleTable::cell(int row, int column) const
{
    if (row < 0 || row >= row_count() || column < 0 || column >= column_count()) return kEmpty;
    return cells_[row][column];
}

void RuleTable::set_cell(int row, int column, std::string text)
{
    if (row < 0 || row >= row_count() || column < 0 || column >= column_count()) return;
    cells_[row][column] = std::move(text);
}

std::vector<std::string> RuleTable::row_values(int row) const
{
    if (!is_data_row(row)) return {};
    // Column 0 is skipped, so a data row yields column_count() - 1 texts and any other row yields
    // none.
    return {cells_[row].begin() + 1, cells_[row].end()};
}

void RuleTable::reset()
{
    for (int r = 1; r < row_count(); ++r) {
        // Under EnabledOnly, the renumber call below overwrites this number.
        cells_[r][0] = std::to_string(r);
        for (int c = 1; c < column_count(); ++c)
            cells_[r][c] = shape_.columns[c].reset;
    }
    renumber();
}

void RuleTable::renumber()
{
    // The counter counts only enabled rows. Under EnabledOnly, rows 1..4 holding Y, N, y, Y in
    // column 1 get the numbers 1, empty, 2, 3.
    int counter = 1;
    for (int r = 1; r < row_count(); ++r) {
        if (shape_.numbering == RowNumbering::Plain) {
            cells_[r][0] = std::to_string(r);
        } else if (row_enabled(r)) {
            cells_[r][0] = std::to_string(counter++);
        } else {
            cells_[r][0].clear();
        }
    }
}

void RuleTable::apply_texts(const MessageTable& texts)
{
    for (int c = 0; c < column_count(); ++c) {
        const ColumnSpec& shape = shape_.columns[c];
        // The header row is written for column 0 too, and a column without a header message gets
        // an empty header.
        cells_[0][c] = shape.header_msg == kNoMessage ? std::string() : texts[shape.header_msg];
        // Column 0 never has a hint, whatever its hint_msg says.
        hints_[c] = (c == 0 || shape.hint_msg == kNoMessage) ? std::string() : texts[shape.hint_msg];
    }
}

const std::string& RuleTable::hint(int column) const
{
    if (column < 1 || column >= column_count()) return kEmpty;
    return hints_[column];
}

void RuleTable::set_items(int column, std::vector<std::string> items)
{
    if (column >= 0 && column < column_count()) shape_.columns[column].items = std::move(items);
}

void RuleTable::set_hidden(int column, bool hidden)
{
    // Column 0 can never be hidden, while items and width do accept it.
    if (column >= 1 && column < column_count()) shape_.columns[column].hidden = hidden;
}

void RuleTable::set_width(int column, int width)
{
    if (column >= 0 && column < column_count()) shape_.columns[column].width = width;
}

bool RuleTable::row_enabled(int row) const
{
    // A table with only column 0 has no enable cell, so none of its rows is enabled. There is no
    // trimming, so " Y" counts as not enabled.
    return column_count() > 1 && to_upper_ascii(cell(row, 1)) == kCheckYes;
}

ColumnSpec make_column(CellKind kind, int header_msg, int hint_msg, int width, std::string attribute)
{
    ColumnSpec column;
    column.kind = kind;
    column.header_msg = header_msg;
    column.hint_msg = hint_msg;
    column.width = width;
    column.attribute = std::move(attribute);
    return column;
}

ColumnSpec row_number_column(int header_msg, int width)
{
    return make_column(CellKind::Text, header_msg, kNoMessage, width, {});
}

std::vector<std::string> number_items(int count, std::vector<std::string> leading)
{
    // A negative count adds nothing, and the guard keeps it from turning into a huge size_t.
    // number_items(3, {"None"}) gives None, 0, 1, 2.
    leading.reserve(leading.size() + static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        leading.push_back(std::to_string(i));
    return leading;
}

} // namespace mirvane
