#include "core/tables/unsaved_rows.h"

#include "core/base/text_codec.h"

namespace mirvane {

bool row_holds_data(const RuleTable& table, int r)
{
    if (!table.is_data_row(r)) return false;
    for (int c = 1; c < table.column_count(); ++c) {
        // A check box alone is no data: rows a delete or an insert brings in
        // have their boxes cleared, and a lone box carries nothing to keep.
        if (table.column(c).kind == CellKind::CheckBox) continue;
        const std::string_view text = trim(table.cell(r, c));
        if (!text.empty() && text != trim(table.column(c).reset)) return true;
    }
    return false;
}

std::optional<RowsLostOnSave> rows_lost_on_save(const RuleTable& table)
{
    const int key = table.shape().key_column;
    int r = 1;
    while (table.is_data_row(r) && !trim(table.cell(r, key)).empty())
        ++r;
    if (!table.is_data_row(r)) return std::nullopt;

    RowsLostOnSave lost;
    lost.first_empty_key = r;
    for (; table.is_data_row(r); ++r) {
        if (!row_holds_data(table, r)) continue;
        if (lost.first == 0) lost.first = r;
        lost.last = r;
        if (!trim(table.cell(r, key)).empty()) lost.keyed_among = true;
    }
    if (lost.first == 0) return std::nullopt;
    return lost;
}

} // namespace mirvane
