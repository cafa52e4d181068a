/*
 * Describes the KNX access editor for the generic table editor: one table of kRuleRows telegram
 * rules whose columns map to attributes of rows under KNX_in_Write, in a file with root
 * BACnet_to_KNX. On loading, each row passes through a hook that rewrites priorities the list does
 * not offer. Each opening fills the Position list, and the check is check_table wrapped for a
 * single table.
 */
#include "core/editors/knx_access.h"

#include <string>

namespace mirvane::knx {

namespace {

constexpr const char* kPriorityNormal = "Normal";

ColumnSpec column(CellKind kind, int header_msg, int hint_msg, int width, const char* attribute)
{
    return make_column(kind, header_msg, hint_msg, width, attribute);
}

} // namespace

// The comparison is exact, so "normal", " Normal" or an empty cell are not known priorities.
bool known_priority(std::string_view text)
{
    return text == "System" || text == "Urgent" || text == kPriorityNormal || text == "Low";
}

// Entry k of columns sits at column index k, so the order must follow the Column enum: the row
// number column at 0, Enable at 1, through Mnemonic at 16. Position gets no items here;
// editor_spec's prepare sets them.
TableSpec table_spec()
{
    TableSpec shape;
    shape.rule_rows = kRuleRows;
    shape.key_column = SourceAddress;
    shape.columns = {
        row_number_column(1714, 40),
        column(CellKind::CheckBox, 1715, 1731, 50, "Enable").with_reset(kCheckYes).with_missing(kCheckYes),
        column(CellKind::Text, 1716, 1732, 75, "Source_Address"),
        column(CellKind::Text, 1717, 1733, 75, "Destination_Address"),
        column(CellKind::EditableList, 1718, 1734, 60, "APCI").with_items({"Read", "Write"}),
        column(CellKind::List, 1719, 1735, 65, "Priority")
            .with_items({"System", "Urgent", kPriorityNormal, "Low"})
            .with_missing(kPriorityNormal),
        column(CellKind::List, 1720, 1736, 115, "Format")
            .with_items({"None", "Swap16", "Swap32", "Swap All", "Int to Float", "Float to Int", "Float16 to Float32",
                         "Float16 to Int", "Float16 to Int * 10", "Float16 to Int * 100"})
            .with_missing("None"),
        column(CellKind::CheckBox, 1721, 1737, 60, "Extended"),
        column(CellKind::CheckBox, 1722, 1738, 55, "ReTest"),
        column(CellKind::CheckBox, 1723, 1740, 55, "On_Command").with_missing(kCheckNo),
        column(CellKind::CheckBox, 1724, 1741, 65, "On_Change"),
        column(CellKind::CheckBox, 1725, 1742, 60, "On_Timer").with_missing(kCheckNo),
        column(CellKind::Text, 1726, 1743, 65, "Poll_Time"),
        column(CellKind::List, 1727, 1744, 60, "Position"),
        column(CellKind::List, 1728, 1745, 60, "Bit_Mode").with_items(number_items(8, {"No"})),
        column(CellKind::Text, 1729, 1746, 50, "Length"),
        column(CellKind::Text, 1730, 1747, 96, "Mnemonic"),
    };
    return shape;
}

TableEditorSpec editor_spec()
{
    TableEditorSpec shape;
    shape.id = "knx_access";
    shape.dialog_name = "FKNXAccess";
    shape.client_width = 1141;
    shape.client_height = 337;
    shape.texts = {1700, 1701, 1702, 1708, 1760};
    shape.tables = {EditorTable{table_spec(), "ACG_KNX_in_Write", {}, kNoMessage}};
    RuleFileTable rows{"KNX_in_Write", {}};
    // A priority the list does not offer is shown as Normal.
    rows.after_row = [](pugi::xml_node, RuleTable& table, int r) {
        // Because known_priority compares exactly, a cell read as "normal" or left empty is
        // rewritten too.
        if (!known_priority(table.cell(r, Priority))) table.set_cell(r, Priority, kPriorityNormal);
    };
    shape.file = RuleFileSpec{"BACnet_to_KNX", "SW_VERSION = 1.000", {rows}};
    shape.file_path = &ProjectFiles::knx_access_file;
    // kMaxNumByte is set at each opening, and with it the Position choices.
    shape.prepare = [](const PrepareContext& context) {
        // at(0) is the only table listed in shape.tables.
        context.tables.at(0)->set_items(Position, number_items(kMaxNumByte));
        return Status::success();
    };
    // Adapts check_table, which takes one RuleTable, to the editor's check signature.
    shape.check = single_table_check(check_table);
    return shape;
}

} // namespace mirvane::knx
