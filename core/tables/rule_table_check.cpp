/*
 * Builds the failures that table checks return, and tests integer ranges. A row failure joins four
 * texts and places itself at its row. cell_failure narrows the place to a column, and in_table
 * adds the table index.
 */
#include "core/tables/rule_table_check.h"

#include "core/base/parse_int.h"

namespace mirvane {

Status row_failure(const MessageTable& texts, int prefix_msg, int row, int rule_msg, std::string_view suffix)
{
    std::string text = texts[prefix_msg];
    text += std::to_string(row);
    text += texts[rule_msg];
    text += suffix;
    // The texts are joined with no separator: prefix, row number such as "3", rule text, then
    // suffix. Table and column stay unknown (-1).
    return Status::failure(std::move(text)).at({-1, row, -1});
}

Status cell_failure(const MessageTable& texts, int prefix_msg, int row, int column, int rule_msg,
                    std::string_view suffix)
{
    return row_failure(texts, prefix_msg, row, rule_msg, suffix).at({-1, row, column});
}

Status in_table(Status status, int t)
{
    // Only a failure gets the table index, and success passes through unchanged.
    if (!status) status.place.table = t;
    return status;
}

bool int_in_range(std::string_view text, std::int32_t low, std::int32_t high)
{
    // With low 0, text that is not a number gives -1 and fails the range. With a negative low,
    // that -1 could pass.
    const std::int32_t value = parse_int_or(text, -1);
    return value >= low && value <= high;
}

} // namespace mirvane
