#include "core/editors/can_frames.h"

#include "core/base/text_codec.h"

#include <string>
#include <utility>

namespace mirvane {

namespace {

constexpr int kByteColumnWidth = 48;

std::vector<std::string> type_items()
{
    return {kCanType11Bits, kCanType29Bits};
}

// "None", then every position of the data array.
std::vector<std::string> byte_items()
{
    return number_items(kMaxByte, {kCanByteNone});
}

ColumnSpec enable_column(int header_msg, int hint_msg)
{
    return make_column(CellKind::CheckBox, header_msg, hint_msg, 50, "Enable")
        .with_reset(kCheckYes)
        .with_missing(kCheckYes);
}

// The eight byte columns: headers and hints on consecutive messages.
void add_byte_columns(std::vector<ColumnSpec>& columns, int first_header_msg, int first_hint_msg)
{
    for (int k = 0; k < 8; ++k)
        columns.push_back(make_column(CellKind::List, first_header_msg + k, first_hint_msg + k, kByteColumnWidth,
                                      "Byte" + std::to_string(k + 1)));
}

// kMaxByte is set at each opening, and with it the byte columns' items.
void set_byte_items(RuleTable& table, int first_byte_column)
{
    const std::vector<std::string> items = byte_items();
    for (int c = first_byte_column; c < first_byte_column + 8; ++c)
        table.set_items(c, items);
}

// What the two CAN editors share: one table of 512 frames under the file's
// root, the byte items set at each opening, and a check over that table.
TableEditorSpec can_editor_spec(const char* id, const char* dialog_name, int client_width, EditorTexts texts,
                                TableSpec table, const char* grid_name, const char* root, int first_byte_column)
{
    TableEditorSpec shape;
    shape.id = id;
    shape.dialog_name = dialog_name;
    shape.client_width = client_width;
    shape.client_height = 337;
    shape.texts = texts;
    shape.tables = {EditorTable{std::move(table), grid_name, {}, kNoMessage}};
    shape.file = RuleFileSpec{root, kCanVersionComment, {RuleFileTable{}}};
    shape.prepare = [first_byte_column](const PrepareContext& context) {
        set_byte_items(*context.tables.at(0), first_byte_column);
        return Status::success();
    };
    return shape;
}

} // namespace

namespace receive_can {

TableSpec table_spec()
{
    TableSpec shape;
    shape.rule_rows = kCanFrameRows;
    shape.key_column = CobID;
    shape.columns = {
        row_number_column(1408, 40),
        enable_column(1409, 1429),
        make_column(CellKind::Text, 1410, 1430, 90, "COBID"),
        make_column(CellKind::List, 1411, 1431, 90, "CAN_Type").with_items(type_items()),
        make_column(CellKind::Text, 1412, 1432, 70, "Dim"),
        make_column(CellKind::Text, 1413, 1434, 75, "TimeOut").with_missing("0"),
    };
    add_byte_columns(shape.columns, 1414, 1435);
    shape.columns.push_back(make_column(CellKind::Text, 1422, 1443, 185, "Mnemonic"));
    return shape;
}

TableEditorSpec editor_spec()
{
    TableEditorSpec shape = can_editor_spec("can_receive", "FReceiveCAN", 1010, {1400, 1401, 1402, 1423, 1458},
                                            table_spec(), "ACG_CAN_Receive", "Receive_Frames", Byte1);
    shape.file_path = &ProjectFiles::can_receive_frames_file;
    shape.check = single_table_check(check_table);
    return shape;
}

} // namespace receive_can

namespace transmit_can {

TableSpec table_spec()
{
    TableSpec shape;
    shape.rule_rows = kCanFrameRows;
    shape.key_column = CobID;
    shape.columns = {
        row_number_column(1308, 40),
        enable_column(1309, 1331),
        make_column(CellKind::Text, 1310, 1332, 90, "COBID"),
        make_column(CellKind::List, 1311, 1333, 90, "CAN_Type").with_items(type_items()).with_missing(kCanType11Bits),
        make_column(CellKind::Text, 1312, 1334, 70, "Dim"),
        make_column(CellKind::CheckBox, 1313, 1335, 65, "OnChange").with_missing(kCheckYes),
        // Sending on command is not offered: the column stays hidden and the file always says "N".
        make_column(CellKind::CheckBox, 1362, 1363, 50, "OnCMD")
            .with_hidden()
            .with_load_as(kCheckNo)
            .with_save_as(kCheckNo),
        make_column(CellKind::CheckBox, 1314, 1336, 55, "OnTimer").with_missing(kCheckNo),
        make_column(CellKind::Text, 1315, 1337, 70, "Time"),
    };
    add_byte_columns(shape.columns, 1316, 1338);
    shape.columns.push_back(make_column(CellKind::Text, 1324, 1346, 110, "Mnemonic"));
    return shape;
}

TableEditorSpec editor_spec()
{
    TableEditorSpec shape = can_editor_spec("can_transmit", "FTransmitCAN", 1100, {1300, 1301, 1302, 1325, 1361},
                                            table_spec(), "ACG_CAN_Transmit", "Transmit_Frames", Byte1);
    // A row sent on timer without a Time in the file gets 0 ms; other rows leave Time empty.
    shape.file.tables[0].after_row = [](pugi::xml_node file_row, RuleTable& rules, int r) {
        if (!file_row.attribute("Time") && to_upper_ascii(trim(rules.cell(r, OnTimer))) == kCheckYes)
            rules.set_cell(r, Time, "0");
    };
    shape.file_path = &ProjectFiles::can_transmit_frames_file;
    shape.check = single_table_check(check_table);
    return shape;
}

} // namespace transmit_can

} // namespace mirvane
