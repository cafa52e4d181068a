#pragma once

#include "core/lang/message_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirvane {

// How a cell is edited and shown. Every cell holds text whatever its kind.
enum class CellKind {
    Text,         // free text
    CheckBox,     // "Y" when ticked, "N" when cleared (any other text shows cleared)
    List,         // drop-down: one of `items`
    EditableList, // drop-down whose text may also be typed
};

inline constexpr int kNoMessage = -1;
inline constexpr const char* kCheckYes = "Y";
inline constexpr const char* kCheckNo = "N";

// One column of a rule table, as the editor declares it. Column 0 of every
// table is the row-number column: its `header_msg` and `width` are used, the
// rest is ignored.
struct ColumnSpec {
    CellKind kind = CellKind::Text;
    int header_msg = kNoMessage;         // header text (message index)
    int hint_msg = kNoMessage;           // header hint (message index); kNoMessage = none
    int width = 64;                      // pixels
    std::optional<std::uint32_t> colour; // 0xRRGGBB background; none = the view's own
    bool hidden = false;                 // hidden columns still move, copy and paste with their row
    int max_length = 0;                  // most characters an edit accepts; 0 = no limit
    std::vector<std::string> items;      // drop-down items (List, EditableList)

    std::string reset;                  // text of every data row at each opening
    std::string attribute;              // XML attribute name in the table's file; empty = not stored
    std::string missing;                // text a file row without the attribute gives
    std::optional<std::string> load_as; // when set, the attribute is never read: loaded rows get this text
    std::optional<std::string> save_as; // when set, written instead of the cell text

    // Chained setters, so editors declare their columns in one expression each.
    ColumnSpec& with_colour(std::uint32_t rgb)
    {
        colour = rgb;
        return *this;
    }
    ColumnSpec& with_hidden(bool value = true)
    {
        hidden = value;
        return *this;
    }
    ColumnSpec& with_max_length(int characters)
    {
        max_length = characters;
        return *this;
    }
    ColumnSpec& with_items(std::vector<std::string> list)
    {
        items = std::move(list);
        return *this;
    }
    ColumnSpec& with_reset(std::string text)
    {
        reset = std::move(text);
        return *this;
    }
    ColumnSpec& with_missing(std::string text)
    {
        missing = std::move(text);
        return *this;
    }
    ColumnSpec& with_load_as(std::string text)
    {
        load_as = std::move(text);
        return *this;
    }
    ColumnSpec& with_save_as(std::string text)
    {
        save_as = std::move(text);
        return *this;
    }
};

// A column with its kind, header and hint messages, width and XML attribute.
ColumnSpec make_column(CellKind kind, int header_msg, int hint_msg, int width, std::string attribute);
// The row-number column 0.
ColumnSpec row_number_column(int header_msg, int width = 40);

// How column 0 is numbered.
enum class RowNumbering {
    Plain,       // 1..N, set at reset and never changed
    EnabledOnly, // the position among enabled rows ("Y" in column 1, any case); empty for the others
};

// The shape of one rule table: its columns (column 0 included), its capacity
// and the column whose emptiness ends the list of saved rules.
struct TableSpec {
    std::vector<ColumnSpec> columns;
    int rule_rows = 10;
    int key_column = 1; // saving stops at the first row whose key cell is empty after trimming
    RowNumbering numbering = RowNumbering::Plain;
};

// A rule table of text cells: row 0 is the header row, rows 1..rule_rows the
// rules, column 0 the row number; cells are addressed by their real column
// index, hidden columns counted. The shape is kept by value so an editor can
// change item lists and hidden flags at each opening.
class RuleTable {
public:
    explicit RuleTable(TableSpec shape);

    const TableSpec& shape() const { return shape_; }
    const ColumnSpec& column(int c) const { return shape_.columns.at(c); }
    int row_count() const { return static_cast<int>(cells_.size()); }            // header row included
    int column_count() const { return static_cast<int>(shape_.columns.size()); } // row-number column included
    bool is_data_row(int r) const { return r >= 1 && r < row_count(); }
    bool is_value_column(int c) const { return c >= 1 && c < column_count(); }

    // Out-of-range cells read as empty and ignore writes.
    const std::string& cell(int row, int column) const;
    void set_cell(int row, int column, std::string text);

    // Texts of the value columns 1..C-1 of a row.
    std::vector<std::string> row_values(int row) const;

    // Every data row: column 0 its number (then renumbered), the others their reset text.
    void reset();
    // Renumbers column 0 as the shape says (Plain: 1..N).
    void renumber();
    // Row 0 from the header messages and the hint list from the hint messages (apply_texts).
    void apply_texts(const MessageTable& texts);
    // Header hint of column c (empty for column 0 and columns without one).
    const std::string& hint(int column) const;

    void set_items(int column, std::vector<std::string> items);
    void set_hidden(int column, bool hidden);
    void set_width(int column, int width);

    // True when column 1 holds "Y" in any letter case (not trimmed).
    bool row_enabled(int row) const;

private:
    TableSpec shape_;
    std::vector<std::vector<std::string>> cells_; // [row][column]
    std::vector<std::string> hints_;              // by column
};

// "0", "1", ..., (count - 1) as texts, optionally after leading entries such as "None".
std::vector<std::string> number_items(int count, std::vector<std::string> leading = {});

} // namespace mirvane
