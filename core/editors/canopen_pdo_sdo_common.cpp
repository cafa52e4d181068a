#include "core/editors/canopen_pdo_sdo_common.h"

#include "core/tables/rule_table_check.h"

#include <string>
#include <string_view>

namespace mirvane {

Status canopen_range_failure(const MessageTable& texts, int prefix_msg, int row, int rule_msg, std::int32_t high)
{
    constexpr std::string_view open_limit = "between 0 and ";
    const std::string& message = texts[rule_msg];
    const bool ends_open = message.size() >= open_limit.size() &&
                           std::string_view(message).substr(message.size() - open_limit.size()) == open_limit;
    return row_failure(texts, prefix_msg, row, rule_msg, ends_open ? std::to_string(high) : std::string());
}

} // namespace mirvane
