/*
 * Describes the CANopen SDO client and server editors and checks their tables. client_spec and
 * server_spec lay out columns from a first header and hint message. Each editor spec passes a read
 * table and a write table to canopen_editor_spec, and each check function runs one shared
 * check_table over read, then write. An SdoLayout tells check_table where Device, Index and the
 * addresses sit, which messages apply and which Index range holds; a device column of 0 marks a
 * server table. Read tables are checked against limits.bytes_in and write tables against
 * limits.bytes_out.
 */
#include "core/editors/canopen_sdo.h"

#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/tables/rule_table_check.h"

#include <string>

namespace mirvane {

namespace {

// Prefix messages: client tables use 2160 and server tables 2250.
constexpr int kMsgClientErrorRow = 2160;
constexpr int kMsgServerErrorRow = 2250;
// The Poll Time maximum applies to both client tables.
constexpr std::int32_t kMaxPollTime = 100000000;

// Where one SDO table keeps its values and which messages its rules give.
// A column of 0 means the table has no such column (the server has no device
// or poll time); so does a message of kNoMessage.
struct SdoLayout {
    // check_table tells a client table from a server table by this column alone: 0 means server.
    int device_column;
    int index_column;
    int first_address_column;
    int device_msg;
    int index_msg; // SubIndex, N Byte and (client) Poll Time follow
    int first_address_msg;
    // Index range: 0x1000..0xFFFF for the client, 0x2000..0x5FFF for the server.
    std::int32_t index_low;
    std::int32_t index_high;
    // Lowest Poll Time allowed: 1 for client read, 0 for client write.
    std::int32_t poll_low; // client only
};

// Client read messages: Device 2161, Index 2162, SubIndex 2163, N Byte 2164, Poll Time 2165,
// addresses 2166..2169.
constexpr SdoLayout kClientRead{1, 2, SdoClientReadAddressB1, 2161, 2162, 2166, 0x1000, 0xFFFF, 1};
// Client write messages: Device 2170, Index 2171 through Poll Time 2174, addresses 2175..2178;
// here Poll Time may be 0.
constexpr SdoLayout kClientWrite{1, 2, SdoClientWriteAddressB1, 2170, 2171, 2175, 0x1000, 0xFFFF, 0};
// Server read messages: Index 2251, SubIndex 2252, N Byte 2253, addresses 2254..2257; device_msg
// is never read, because the device column is 0.
constexpr SdoLayout kServerRead{0, 1, SdoServerAddressB1, kNoMessage, 2251, 2254, 0x2000, 0x5FFF, 0};
// Server write messages: Index 2258, SubIndex 2259, N Byte 2260, addresses 2261..2264.
constexpr SdoLayout kServerWrite{0, 1, SdoServerAddressB1, kNoMessage, 2258, 2261, 0x2000, 0x5FFF, 0};

ColumnSpec text_column(int header, int hint, int width, std::string attribute)
{
    return make_column(CellKind::Text, header, hint, width, std::move(attribute));
}

// Four address columns, matching the largest N Byte of 4.
void add_addresses(TableSpec& shape, int first_header, int first_hint)
{
    for (int k = 0; k < 4; ++k)
        shape.columns.push_back(text_column(first_header + k, first_hint + k, 70, "Address_B" + std::to_string(k + 1)));
}

// Client tables: ID Device, Index, SubIndex, N Byte, Poll Time, [On Change,]
// Add Byte1..4, Mnemonic.
TableSpec client_spec(int first_header, int first_hint, bool on_change)
{
    TableSpec shape;
    shape.rule_rows = kSdoClientRuleRows;
    // The row-number header is the message just before first_header, e.g. 2116 for the client read
    // table.
    shape.columns.push_back(row_number_column(first_header - 1, 36));
    shape.columns.push_back(text_column(first_header, first_hint, 70, "Device_ID"));
    shape.columns.push_back(text_column(first_header + 1, first_hint + 1, 62, "Index"));
    shape.columns.push_back(text_column(first_header + 2, first_hint + 2, 62, "SubIndex"));
    shape.columns.push_back(text_column(first_header + 3, first_hint + 3, 55, "NByte"));
    shape.columns.push_back(text_column(first_header + 4, first_hint + 4, 70, "Poll_Time"));
    // offset counts the columns between Device and the addresses: 5 without On Change, 6 with it.
    // For the write table (2128), On Change takes 2133, Add Byte1 2134 and Mnemonic 2138.
    int offset = 5;
    if (on_change) {
        shape.columns.push_back(make_column(CellKind::CheckBox, first_header + 5, first_hint + 5, 70, "On_Change"));
        offset = 6;
    }
    add_addresses(shape, first_header + offset, first_hint + offset);
    // The Mnemonic column is 60 wide in a table with On Change and 120 wide without it.
    shape.columns.push_back(
        text_column(first_header + offset + 4, first_hint + offset + 4, on_change ? 60 : 120, "Mnemonic"));
    return shape;
}

// Server tables: Index, SubIndex, N Byte, Add Byte1..4, Mnemonic.
TableSpec server_spec(int first_header, int first_hint)
{
    TableSpec shape;
    shape.rule_rows = kSdoServerRuleRows;
    // Server read headers run 2216..2224: the row number, Index 2217, SubIndex, N Byte, Add
    // Byte1..4 at 2220..2223, then Mnemonic 2224.
    shape.columns.push_back(row_number_column(first_header - 1, 36));
    shape.columns.push_back(text_column(first_header, first_hint, 62, "Index"));
    shape.columns.push_back(text_column(first_header + 1, first_hint + 1, 62, "SubIndex"));
    shape.columns.push_back(text_column(first_header + 2, first_hint + 2, 55, "NByte"));
    add_addresses(shape, first_header + 3, first_hint + 3);
    shape.columns.push_back(text_column(first_header + 7, first_hint + 7, 230, "Mnemonic"));
    return shape;
}

Status check_table(const RuleTable& table, const SdoLayout& layout, std::int32_t size, int prefix_msg,
                   const MessageTable& texts)
{
    // A device column of 0 marks a server table, which gets no Device and no Poll Time tests.
    const bool client = layout.device_column != 0;
    // SubIndex, N Byte and Poll Time follow Index: client Index 2 gives columns 3, 4 and 5. Server
    // Index 1 gives 2 and 3, and poll_time 4 is never read.
    const int subindex = layout.index_column + 1;
    const int nbyte = layout.index_column + 2;
    const int poll_time = layout.index_column + 3;
    for (int r = 1; r < table.row_count(); ++r) {
        // The first empty cell in column 1 (Device on clients, Index on servers) ends the table;
        // with no enable column, every row before it is checked.
        if (trim(table.cell(r, 1)).empty()) break;
        auto fail = [&](int column, int message, std::int32_t high) {
            return canopen_range_failure(texts, prefix_msg, r, column, message, high);
        };
        // Device IDs must lie in 1..127, so 0 is refused.
        if (client && !int_in_range(table.cell(r, layout.device_column), 1, 127))
            return fail(layout.device_column, layout.device_msg, 127);
        if (!int_in_range(table.cell(r, layout.index_column), layout.index_low, layout.index_high))
            return fail(layout.index_column, layout.index_msg, layout.index_high);
        if (!int_in_range(table.cell(r, subindex), 0, 255)) return fail(subindex, layout.index_msg + 1, 255);
        const std::int32_t bytes = parse_int_or(table.cell(r, nbyte), -1);
        // N Byte must be 1, 2 or 4; a 3 or an unparsable cell (-1) fails, and the message gives 4
        // as the limit.
        if (bytes != 1 && bytes != 2 && bytes != 4) return fail(nbyte, layout.index_msg + 2, 4);
        // Client read requires a Poll Time of at least 1, while client write allows 0.
        if (client && !int_in_range(table.cell(r, poll_time), layout.poll_low, kMaxPollTime))
            return fail(poll_time, layout.index_msg + 3, kMaxPollTime);
        // Exactly N Byte address columns are checked: N Byte 2 checks Add Byte1 and Add Byte2,
        // each against 0..size-1.
        for (int k = 0; k < bytes; ++k) {
            if (!int_in_range(table.cell(r, layout.first_address_column + k), 0, size - 1))
                return fail(layout.first_address_column + k, layout.first_address_msg + k, size - 1);
        }
    }
    return Status::success();
}

} // namespace

TableEditorSpec sdo_client_editor_spec()
{
    // Client read headers start at 2117 with hints at 2139, and write headers at 2128 with hints
    // at 2149; only the write table gets On Change.
    TableEditorSpec spec =
        canopen_editor_spec("sdo_client", "FSet_SDO_Client_Access", 798, {2100, 2101, 2102, 2108, 2179},
                            {EditorTable{client_spec(2117, 2139, false), "sga", "TS_SDO_Read", 2114},
                             EditorTable{client_spec(2128, 2149, true), "sgb", "TS_SDO_Write", 2115}},
                            {"SDO_Client_CANopen", kCanopenVersionComment, {{"SDO_Read", {}}, {"SDO_Write", {}}}},
                            &ProjectFiles::canopen_sdo_client_file);
    spec.check = [](const ConstRuleTablePtrs& tables, const CheckContext& context) {
        return check_sdo_client_tables(*tables.at(0), *tables.at(1), context.limits, context.texts);
    };
    return spec;
}

TableEditorSpec sdo_server_editor_spec()
{
    // Server read headers start at 2217 and write headers at 2226; neither table has Device or
    // Poll Time columns.
    TableEditorSpec spec =
        canopen_editor_spec("sdo_server", "FSet_SDO_Server_Access", 749, {2200, 2201, 2202, 2208, 2265},
                            {EditorTable{server_spec(2217, 2234), "sga", "TS_SDO_Read", 2214},
                             EditorTable{server_spec(2226, 2242), "sgb", "TS_SDO_Write", 2215}},
                            {"SDO_Server_CANopen", kCanopenVersionComment, {{"SDO_Read", {}}, {"SDO_Write", {}}}},
                            &ProjectFiles::canopen_sdo_server_file);
    spec.check = [](const ConstRuleTablePtrs& tables, const CheckContext& context) {
        return check_sdo_server_tables(*tables.at(0), *tables.at(1), context.limits, context.texts);
    };
    return spec;
}

Status check_sdo_client_tables(const RuleTable& read, const RuleTable& write, const EditorLimits& limits,
                               const MessageTable& texts)
{
    // A read failure is tagged as table 0 and stops the check before the write table, whose
    // failures are tagged 1.
    if (Status status = check_table(read, kClientRead, limits.bytes_in, kMsgClientErrorRow, texts); !status)
        return in_table(std::move(status), 0);
    return in_table(check_table(write, kClientWrite, limits.bytes_out, kMsgClientErrorRow, texts), 1);
}

Status check_sdo_server_tables(const RuleTable& read, const RuleTable& write, const EditorLimits& limits,
                               const MessageTable& texts)
{
    if (Status status = check_table(read, kServerRead, limits.bytes_in, kMsgServerErrorRow, texts); !status)
        return in_table(std::move(status), 0);
    return in_table(check_table(write, kServerWrite, limits.bytes_out, kMsgServerErrorRow, texts), 1);
}

} // namespace mirvane
