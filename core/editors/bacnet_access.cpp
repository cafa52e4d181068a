/*
 * Defines the BACnet object table, its XML file and its check, and bundles them into the editor
 * spec. check_bacnet_objects walks the rows and hands each enabled one to check_row. check_row
 * applies the per-cell rules first and then the duplicate rules through earlier_row, and every
 * failure goes through cell_failure with the row, the column and a message number.
 */
#include "core/editors/bacnet_access.h"

#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/editors/bacnet_units.h"
#include "core/tables/rule_table_check.h"

#include <string>

namespace mirvane {

namespace {

constexpr int kMsgErrorRow = 1515;
constexpr int kMsgObjectType = 1540;
constexpr int kMsgInstance = 1541;
constexpr int kMsgPosition = 1542;
constexpr int kMsgLength = 1543;
constexpr int kMsgLastByte = 1544;
constexpr int kMsgEngUnit = 1545;
constexpr int kMsgSameObject = 1546;
constexpr int kMsgSameName = 1547;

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
    // Rows are counted from 1, so 0 can mean no match; disabled rows never count as duplicates.
    for (int other = 1; other < r; ++other)
        if (table.row_enabled(other) && same(other)) return other;
    return 0;
}

Status check_row(const RuleTable& table, int r, const MessageTable& texts)
{
    auto fail = [&](int column, int message, std::string_view suffix = {}) {
        return cell_failure(texts, kMsgErrorRow, r, column, message, suffix);
    };
    const std::string type(trim(table.cell(r, BacnetObjectType)));
    if (!bacnet_object_type(type)) return fail(BacnetObjectType, kMsgObjectType);
    if (!int_in_range(table.cell(r, BacnetInstance), 0, kBacnetMaxInstance)) return fail(BacnetInstance, kMsgInstance);
    if (!int_in_range(table.cell(r, BacnetPosition), 0, kBacnetArraySize - 1))
        return fail(BacnetPosition, kMsgPosition, std::to_string(kBacnetArraySize - 1));
    const std::int32_t length = parse_int_or(table.cell(r, BacnetLength), -1);
    if (length != 1 && length != 2 && length != 4) return fail(BacnetLength, kMsgLength);
    // The object must end inside the array: position 1438 with length 4 ends at byte 1441, past
    // 1439, and fails at the Length column, while position 1436 with length 4 ends exactly at 1439
    // and passes.
    const std::int32_t last_byte = parse_int_or(table.cell(r, BacnetPosition), -1) + length - 1;
    if (last_byte > kBacnetArraySize - 1) return fail(BacnetLength, kMsgLastByte, std::to_string(kBacnetArraySize - 1));
    // A blank unit is allowed; a unit that is not blank must be a known engineering unit.
    const std::string_view unit = trim(table.cell(r, BacnetEngUnit));
    if (!unit.empty() && !engineering_unit_code(unit)) return fail(BacnetEngUnit, kMsgEngUnit);

    // Duplicates are sought only after every cell rule has passed, by comparing the trimmed type
    // text and the parsed instance with each earlier enabled row; the message gives the number of
    // the earlier row.
    const std::int32_t instance = parse_int_or(table.cell(r, BacnetInstance), -1);
    if (int other = earlier_row(table, r, [&](int o) {
            return trim(table.cell(o, BacnetObjectType)) == type &&
                   parse_int_or(table.cell(o, BacnetInstance), -1) == instance;
        }))
        return fail(BacnetInstance, kMsgSameObject, std::to_string(other));
    // Names are compared after trimming but with case kept, so "Temp" and "temp" are different
    // names.
    const std::string_view name = trim(table.cell(r, BacnetName));
    if (int other = earlier_row(table, r, [&](int o) { return trim(table.cell(o, BacnetName)) == name; }))
        return fail(BacnetName, kMsgSameName, std::to_string(other));
    return Status::success();
}

} // namespace

const std::vector<BACnetObjectType>& bacnet_object_types()
{
    // Built once on first use and returned by reference; the views point into string literals, so
    // they stay valid.
    static const std::vector<BACnetObjectType> types = {
        {"Analog Input", 0, "AI"},       {"Analog Output", 1, "AO"},       {"Analog Value", 2, "AV"},
        {"Binary Input", 3, "BI"},       {"Binary Output", 4, "BO"},       {"Binary Value", 5, "BV"},
        {"Multi-state Input", 13, "MI"}, {"Multi-state Output", 14, "MO"}, {"Multi-state Value", 19, "MV"},
    };
    return types;
}

std::optional<BACnetObjectType> bacnet_object_type(std::string_view name)
{
    // The match is exact, case included, against the texts offered in the list column.
    for (const BACnetObjectType& type : bacnet_object_types())
        if (type.name == name) return type;
    return std::nullopt;
}

TableSpec bacnet_table_spec()
{
    TableSpec shape;
    shape.rule_rows = kBacnetRuleRows;
    shape.key_column = BacnetName;
    // The column order must follow BACnetColumn, with the row number at index 0, because cells are
    // addressed by those indices.
    shape.columns = {
        row_number_column(1516, 40),
        make_column(CellKind::CheckBox, 1517, 1525, 55, "Enable").with_reset(kCheckYes).with_missing(kCheckNo),
        make_column(CellKind::List, 1518, 1526, 130, "ObjectType").with_items(object_type_items()),
        make_column(CellKind::Text, 1519, 1527, 70, "Instance"),
        make_column(CellKind::Text, 1520, 1528, 160, "Name").with_max_length(kBacnetNameMaxLength),
        make_column(CellKind::Text, 1521, 1529, 60, "Position"),
        make_column(CellKind::Text, 1522, 1530, 55, "Length"),
        make_column(CellKind::Text, 1523, 1531, 150, "EngUnit"),
        make_column(CellKind::Text, 1524, 1532, 170, "Mnemonic"),
    };
    return shape;
}

RuleFileSpec bacnet_file_spec()
{
    return {"BACnet_Slave_SetAccess", kBacnetVersionComment, {RuleFileTable{}}};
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
    spec.file_path = &ProjectFiles::bacnet_access_file;
    // single_table_check adapts check_bacnet_objects, which works on one table, to the editor's
    // check hook.
    spec.check = single_table_check(check_bacnet_objects);
    return spec;
}

Status check_bacnet_objects(const RuleTable& table, const MessageTable& texts)
{
    for (int r = 1; r < table.row_count(); ++r) {
        // The first row with a blank name ends the check, even when later rows have names; a
        // disabled row is skipped but does not end it.
        if (trim(table.cell(r, BacnetName)).empty()) break;
        if (!table.row_enabled(r)) continue;
        if (Status status = check_row(table, r, texts); !status) return status;
    }
    return Status::success();
}

} // namespace mirvane
