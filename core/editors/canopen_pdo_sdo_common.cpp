/*
 * Builds what the three CANopen editors share: the editor description, with its fixed height and
 * limits, and range failures whose text may end with the upper limit.
 */
#include "core/editors/canopen_pdo_sdo_common.h"

#include "core/tables/rule_table_check.h"

#include <string>
#include <string_view>
#include <utility>

namespace mirvane {

Status canopen_range_failure(const MessageTable& texts, int prefix_msg, int row, int column, int rule_msg,
                             std::int32_t high)
{
    // The limit is appended only when the rule message ends in exactly these words, e.g. high 2047
    // turns "...between 0 and " into "...between 0 and 2047"; any other message gets an empty
    // suffix.
    constexpr std::string_view open_limit = "between 0 and ";
    const std::string& message = texts[rule_msg];
    const bool ends_open = message.size() >= open_limit.size() &&
                           std::string_view(message).substr(message.size() - open_limit.size()) == open_limit;
    return cell_failure(texts, prefix_msg, row, column, rule_msg, ends_open ? std::to_string(high) : std::string());
}

TableEditorSpec canopen_editor_spec(std::string id, std::string dialog_name, int client_width, EditorTexts texts,
                                    std::vector<EditorTable> tables, RuleFileSpec file,
                                    std::filesystem::path ProjectFiles::*file_path)
{
    TableEditorSpec spec;
    spec.id = std::move(id);
    spec.dialog_name = std::move(dialog_name);
    spec.client_width = client_width;
    spec.client_height = 337;
    spec.texts = texts;
    spec.tables = std::move(tables);
    spec.file = std::move(file);
    spec.file_path = file_path;
    // Inserted rows get no enable flag, because these tables have no enable column.
    spec.insert_enables = false;
    spec.prepare = [](const PrepareContext& context) {
        // At each opening, the limits are set back to the array size, whatever the context held
        // before.
        context.limits = kCanopenLimits;
        return Status::success();
    };
    return spec;
}

} // namespace mirvane
