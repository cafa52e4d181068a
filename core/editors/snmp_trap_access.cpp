/*
 * Builds the SNMP trap editor from shared column builders: a read table and a write table of
 * kRuleRows rows each, both keyed on column 2 and numbered over enabled rows only. Each opening
 * fills both Position lists. The check hands the two tables, picked by kReadTable and kWriteTable,
 * to check_tables.
 */
#include "core/editors/snmp_trap_access.h"

namespace mirvane::snmp_trap {

namespace {

ColumnSpec column(CellKind kind, int header_msg, int hint_msg, int width, const char* attribute)
{
    return make_column(kind, header_msg, hint_msg, width, attribute);
}

ColumnSpec enable_column(int header_msg, int hint_msg)
{
    // Both the reset value and the missing value are kCheckYes.
    return column(CellKind::CheckBox, header_msg, hint_msg, 50, "Enable").with_reset(kCheckYes).with_missing(kCheckYes);
}

ColumnSpec community_name_column(int header_msg, int hint_msg)
{
    // This is an editable list, so names other than Public and Private may be typed; check_row
    // then applies the letter-and-digit rule to whatever is entered.
    return column(CellKind::EditableList, header_msg, hint_msg, 130, "Community_Name")
        .with_items({"Public", "Private"})
        .with_max_length(kMaxNameLength);
}

ColumnSpec type_column(int header_msg, int hint_msg)
{
    return column(CellKind::List, header_msg, hint_msg, 60, "Type").with_items({"Int", "String"});
}

ColumnSpec start_bit_column(int header_msg, int hint_msg)
{
    // check_row requires 0 here whenever Type is not Int.
    return column(CellKind::List, header_msg, hint_msg, 60, "Bit").with_items(number_items(8));
}

ColumnSpec description_column(int header_msg, int hint_msg)
{
    // Shares kMaxNameLength with community names. check_row requires a lower-case first letter and
    // checks for repeats across both tables.
    return column(CellKind::Text, header_msg, hint_msg, 130, "Description").with_max_length(kMaxNameLength);
}

ColumnSpec conversion_column(int header_msg, int hint_msg)
{
    return column(CellKind::List, header_msg, hint_msg, 100, "Conversion")
        .with_items({"None", "Float", "Float * 10", "Float * 100", "Float / 10", "Float / 100"})
        .with_missing("None");
}

TableSpec table(std::vector<ColumnSpec> columns)
{
    TableSpec shape;
    shape.rule_rows = kRuleRows;
    // Column 2 is Community Name in both tables, and check_table and check_row also read column 2
    // directly as the community name.
    shape.key_column = 2; // Community Name
    shape.numbering = RowNumbering::EnabledOnly;
    shape.columns = std::move(columns);
    return shape;
}

} // namespace

TableSpec read_table_spec()
{
    // Entry k is column k, so this list must follow ReadColumn, Enable at 1 through Mnemonic at
    // 14. Position gets its items in editor_spec's prepare.
    return table({
        row_number_column(1216, 40),
        enable_column(1217, 1239),
        community_name_column(1218, 1240),
        type_column(1219, 1241),
        column(CellKind::CheckBox, 1220, 1242, 75, "On_Change").with_missing(kCheckNo),
        column(CellKind::CheckBox, 1221, 1243, 50, "On_Command").with_missing(kCheckNo),
        column(CellKind::CheckBox, 1222, 1244, 60, "On_Timer").with_missing(kCheckNo),
        column(CellKind::Text, 1223, 1245, 65, "Time"),
        column(CellKind::List, 1224, 1246, 60, "Position"),
        start_bit_column(1225, 1247),
        column(CellKind::Text, 1226, 1248, 95, "NumBits"),
        description_column(1227, 1249),
        column(CellKind::Text, 1228, 1250, 120, "IP_Address"),
        conversion_column(1281, 1283),
        column(CellKind::Text, 1229, 1251, 130, "Mnemonic"),
    });
}

TableSpec write_table_spec()
{
    // The same rule holds against WriteColumn: there are no timer, Time or IP columns, so Position
    // moves to 4 and Mnemonic to 9.
    return table({
        row_number_column(1230, 40),
        enable_column(1231, 1252),
        community_name_column(1232, 1253),
        type_column(1233, 1254),
        column(CellKind::List, 1234, 1255, 60, "Position"),
        start_bit_column(1235, 1256),
        column(CellKind::Text, 1236, 1257, 95, "NumBits"),
        description_column(1237, 1258),
        conversion_column(1282, 1284),
        column(CellKind::Text, 1238, 1259, 500, "Mnemonic"),
    });
}

TableEditorSpec editor_spec()
{
    TableEditorSpec shape;
    shape.id = "snmp_trap";
    shape.dialog_name = "FSNMP_Trap_Access";
    shape.client_width = 1256;
    shape.client_height = 337;
    shape.texts = {1200, 1201, 1202, 1210, 1275};
    // The order must match kReadTable (0) and kWriteTable (1), which prepare, check and the
    // check's table tags use.
    shape.tables = {
        EditorTable{read_table_spec(), "ACG_SNMP_Read", "TS_SNMP_Read", 1208},
        EditorTable{write_table_spec(), "ACG_SNMP_Write", "TS_SNMP_Write", 1209},
    };
    shape.file = RuleFileSpec{
        "SNMP_Trap", "SW_VERSION = 1.000", {RuleFileTable{"SNMP_Trap_Read", {}}, RuleFileTable{"SNMP_Trap_Write", {}}}};
    shape.file_path = &ProjectFiles::snmp_trap_file;
    // kReadPositions and kWritePositions are set at each opening, and with them the Position choices.
    shape.prepare = [](const PrepareContext& context) {
        context.tables.at(kReadTable)->set_items(ReadPosition, number_items(kReadPositions));
        context.tables.at(kWriteTable)->set_items(WritePosition, number_items(kWritePositions));
        return Status::success();
    };
    shape.check = [](const ConstRuleTablePtrs& tables, const CheckContext& context) {
        return check_tables(*tables.at(kReadTable), *tables.at(kWriteTable), context.texts);
    };
    return shape;
}

} // namespace mirvane::snmp_trap
