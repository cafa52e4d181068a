#include "core/editors/bacnet_access.h"

#include "core/base/int_or_default.h"
#include "core/base/text_codec.h"
#include "core/editors/bacnet_units.h"
#include "core/tables/rule_table_check.h"

#include <string>

namespace mirvane {

namespace {

constexpr int Msg_Error_Row = 1515;
constexpr int Msg_Object_Type = 1540;
constexpr int Msg_Instance = 1541;
constexpr int Msg_Position = 1542;
constexpr int Msg_Length = 1543;
constexpr int Msg_Last_Byte = 1544;
constexpr int Msg_Eng_Unit = 1545;
constexpr int Msg_Same_Object = 1546;
constexpr int Msg_Same_Name = 1547;

std::vector<std::string> object_type_items()
{
    std::vector<std::string> items;
    for (const BACnetObjectType& type : bacnet_object_types())
        items.emplace_back(type.name);
    return items;
}

// The earlier enabled row (before r) for which `same` holds, or 0.
template <typename Same> int earlier_row(const RuleTable& table, int r, Same same)
{
    for (int other = 1; other < r; ++other)
        if (table.row_enabled(other) && same(other)) return other;
    return 0;
}

Status check_row(const RuleTable& table, int r, const MessageTable& texts)
{
    auto fail = [&](int column, int message, std::string_view suffix = {}) {
        return cell_failure(texts, Msg_Error_Row, r, column, message, suffix);
    };
    const std::string type(trim(table.cell(r, BACnet_Object_Type)));
    if (!bacnet_object_type(type)) return fail(BACnet_Object_Type, Msg_Object_Type);
    if (!int_in_range(table.cell(r, BACnet_Instance), 0, BACnet_Max_Instance))
        return fail(BACnet_Instance, Msg_Instance);
    if (!int_in_range(table.cell(r, BACnet_Position), 0, BACnet_Array_Size - 1))
        return fail(BACnet_Position, Msg_Position, std::to_string(BACnet_Array_Size - 1));
    const std::int32_t length = Int_Or_Default(table.cell(r, BACnet_Length), -1);
    if (length != 1 && length != 2 && length != 4) return fail(BACnet_Length, Msg_Length);
    const std::int32_t last_byte = Int_Or_Default(table.cell(r, BACnet_Position), -1) + length - 1;
    if (last_byte > BACnet_Array_Size - 1)
        return fail(BACnet_Length, Msg_Last_Byte, std::to_string(BACnet_Array_Size - 1));
    const std::string_view unit = trim(table.cell(r, BACnet_Eng_Unit));
    if (!unit.empty() && !engineering_unit_code(unit)) return fail(BACnet_Eng_Unit, Msg_Eng_Unit);

    const std::int32_t instance = Int_Or_Default(table.cell(r, BACnet_Instance), -1);
    if (int other = earlier_row(table, r, [&](int o) {
            return trim(table.cell(o, BACnet_Object_Type)) == type &&
                   Int_Or_Default(table.cell(o, BACnet_Instance), -1) == instance;
        }))
        return fail(BACnet_Instance, Msg_Same_Object, std::to_string(other));
    const std::string_view name = trim(table.cell(r, BACnet_Name));
    if (int other = earlier_row(table, r, [&](int o) { return trim(table.cell(o, BACnet_Name)) == name; }))
        return fail(BACnet_Name, Msg_Same_Name, std::to_string(other));
    return Status::success();
}

} // namespace

const std::vector<BACnetObjectType>& bacnet_object_types()
{
    static const std::vector<BACnetObjectType> types = {
        {"Analog Input", 0, "AI"},       {"Analog Output", 1, "AO"},       {"Analog Value", 2, "AV"},
        {"Binary Input", 3, "BI"},       {"Binary Output", 4, "BO"},       {"Binary Value", 5, "BV"},
        {"Multi-state Input", 13, "MI"}, {"Multi-state Output", 14, "MO"}, {"Multi-state Value", 19, "MV"},
    };
    return types;
}

std::optional<BACnetObjectType> bacnet_object_type(std::string_view name)
{
    for (const BACnetObjectType& type : bacnet_object_types())
        if (type.name == name) return type;
    return std::nullopt;
}

TableSpec bacnet_table_spec()
{
    TableSpec shape;
    shape.rule_rows = BACnet_Rule_Rows;
    shape.key_column = BACnet_Name;
    shape.columns = {
        row_number_column(1516, 40),
        make_column(CellKind::CheckBox, 1517, 1525, 55, "Enable").with_reset(Check_Yes).with_missing(Check_No),
        make_column(CellKind::List, 1518, 1526, 130, "ObjectType").with_items(object_type_items()),
        make_column(CellKind::Text, 1519, 1527, 70, "Instance"),
        make_column(CellKind::Text, 1520, 1528, 160, "Name").with_max_length(BACnet_Name_Max_Length),
        make_column(CellKind::Text, 1521, 1529, 60, "Position"),
        make_column(CellKind::Text, 1522, 1530, 55, "Length"),
        make_column(CellKind::Text, 1523, 1531, 150, "EngUnit"),
        make_column(CellKind::Text, 1524, 1532, 170, "Mnemonic"),
    };
    return shape;
}

RuleFileSpec bacnet_file_spec()
{
    return {"BACnet_Slave_SetAccess", BACnet_Version_Comment, {RuleFileTable{}}};
}

Status read_bacnet_objects(const std::filesystem::path& file, RuleTable& table)
{
    return read_rule_file(file, bacnet_file_spec(), {&table});
}

Status write_bacnet_objects(const std::filesystem::path& file, const RuleTable& table)
{
    return write_rule_file(file, bacnet_file_spec(), {&table});
}

TableEditorSpec bacnet_editor_spec()
{
    TableEditorSpec spec;
    spec.id = "bacnet_objects";
    spec.dialog_name = "FBACnetSlaveSetAccess";
    spec.client_width = 920;
    spec.client_height = 337;
    spec.texts = {1500, 1501, 1502, 1508, 1514};
    spec.tables = {EditorTable{bacnet_table_spec(), "ACG_BACnet", {}, kNoMessage}};
    spec.file = bacnet_file_spec();
    spec.file_path = &ProjectFiles::BACnet_Slave_SetAccess_File;
    spec.check = single_table_check(check_bacnet_objects);
    return spec;
}

Status check_bacnet_objects(const RuleTable& table, const MessageTable& texts)
{
    for (int r = 1; r < table.row_count(); ++r) {
        if (trim(table.cell(r, BACnet_Name)).empty()) break;
        if (!table.row_enabled(r)) continue;
        if (Status status = check_row(table, r, texts); !status) return status;
    }
    return Status::success();
}

} // namespace mirvane
