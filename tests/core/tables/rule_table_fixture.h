#pragma once

#include "core/tables/rule_table.h"

#include <string>
#include <vector>

namespace mirvane::test {

// A small table of ten rules: Enable, Name (the key), a hidden Secret, a
// second check box Flag and a Note, as an editor would declare it.
inline TableSpec sample_spec(int rule_rows = 10)
{
    TableSpec shape;
    shape.rule_rows = rule_rows;
    shape.key_column = 2;
    shape.columns = {
        row_number_column(814),
        make_column(CellKind::CheckBox, kNoMessage, kNoMessage, 50, "Enable").with_reset("Y").with_missing("N"),
        make_column(CellKind::Text, kNoMessage, kNoMessage, 80, "Name"),
        make_column(CellKind::Text, kNoMessage, kNoMessage, 80, "Secret").with_hidden(),
        make_column(CellKind::CheckBox, kNoMessage, kNoMessage, 50, "Flag").with_missing("N"),
        make_column(CellKind::EditableList, kNoMessage, kNoMessage, 80, "Note")
            .with_items({"Default"})
            .with_missing("Default"),
    };
    return shape;
}

// Fills row r with recognisable texts: Y, name<r>, secret<r>, N, note<r>.
inline void fill_row(RuleTable& table, int r)
{
    const std::string n = std::to_string(r);
    table.set_cell(r, 1, "Y");
    table.set_cell(r, 2, "name" + n);
    table.set_cell(r, 3, "secret" + n);
    table.set_cell(r, 4, "N");
    table.set_cell(r, 5, "note" + n);
}

inline std::vector<std::string> filled_values(int r)
{
    const std::string n = std::to_string(r);
    return {"Y", "name" + n, "secret" + n, "N", "note" + n};
}

inline std::vector<std::string> reset_values()
{
    return {"Y", "", "", "", ""};
}
inline std::vector<std::string> empty_values()
{
    return {"", "", "", "", ""};
}

} // namespace mirvane::test
