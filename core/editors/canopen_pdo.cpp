/*
 * Describes the CANopen PDO editor and checks its two tables. receive_spec and transmit_spec build
 * the column layouts. pdo_editor_spec passes them to canopen_editor_spec with the file layout and
 * attaches a check. check_pdo_tables runs the shared check_table over the receive table and then
 * the transmit table. Each run uses its own messages and time limit and takes the array size from
 * the editor limits. A failure is tagged with the index of the table it came from.
 */
#include "core/editors/canopen_pdo.h"

#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/tables/rule_table_check.h"

#include <string>

namespace mirvane {

namespace {

// This prefix message heads every PDO failure, in either table.
constexpr int kMsgErrorRow = 2068;

// Message indices of one table's rules.
struct PdoMessages {
    int cob_id;
    int dimension;
    int first_address; // Add B1; Add B2..B8 follow
    int time;          // TimeOut or Send Time
    // Upper bound for the time column: 65535 for the receive TimeOut, 100000000 for the transmit
    // Send Time.
    std::int32_t time_limit;
};

// Receive rule messages: COB-ID 2069, Dimension 2070, Add B1..B8 2071..2078, TimeOut 2079.
constexpr PdoMessages kReceiveMessages{2069, 2070, 2071, 2079, 65535};
// Transmit rule messages: COB-ID 2080, Dimension 2081, Add B1..B8 2082..2089, Send Time 2090.
constexpr PdoMessages kTransmitMessages{2080, 2081, 2082, 2090, 100000000};

ColumnSpec text_column(int header, int hint, int width, std::string attribute)
{
    return make_column(CellKind::Text, header, hint, width, std::move(attribute));
}

// COB-ID, Dimension and Add B1..B8 from the given header and hint messages.
void add_frame_columns(TableSpec& shape, int first_header, int first_hint)
{
    // Header and hint messages advance together: COB-ID takes the first, Dimension the next and
    // Add B1..B8 the eight after that, so each table uses ten of each.
    shape.columns.push_back(text_column(first_header, first_hint, 62, "COB-ID"));
    shape.columns.push_back(text_column(first_header + 1, first_hint + 1, 70, "Dimension"));
    for (int k = 0; k < 8; ++k)
        shape.columns.push_back(
            text_column(first_header + 2 + k, first_hint + 2 + k, 48, "Address_B" + std::to_string(k + 1)));
}

TableSpec receive_spec()
{
    TableSpec shape;
    shape.rule_rows = kPdoRuleRows;
    // Receive headers run 2016..2028: the row number, the ten frame columns from 2017, then
    // TimeOut 2027 and Mnemonic 2028.
    shape.columns.push_back(row_number_column(2016, 32));
    add_frame_columns(shape, 2017, 2043);
    shape.columns.push_back(text_column(2027, 2053, 62, "TimeOut"));
    shape.columns.push_back(text_column(2028, 2054, 150, "Mnemonic"));
    return shape;
}

TableSpec transmit_spec()
{
    TableSpec shape;
    shape.rule_rows = kPdoRuleRows;
    // The frame columns are laid out as on receive, so Send_Time lands at column 11, where the
    // check reads it as PdoTimeOut.
    shape.columns.push_back(row_number_column(2029, 32));
    add_frame_columns(shape, 2030, 2055);
    shape.columns.push_back(text_column(2040, 2065, 70, "Send_Time"));
    shape.columns.push_back(make_column(CellKind::CheckBox, 2041, 2066, 70, "On_Change"));
    shape.columns.push_back(text_column(2042, 2067, 88, "Mnemonic"));
    return shape;
}

Status check_table(const RuleTable& table, const PdoMessages& messages, std::int32_t size, const MessageTable& texts)
{
    // There is no enable column, so every row from 1 up to the first empty COB-ID is checked.
    for (int r = 1; r < table.row_count(); ++r) {
        if (trim(table.cell(r, PDO_COB_ID)).empty()) break;
        auto fail = [&](int column, int message, std::int32_t high) {
            return canopen_range_failure(texts, kMsgErrorRow, r, column, message, high);
        };
        // COB-ID is always checked against the 11-bit range 0..2047, whatever the table.
        if (!int_in_range(table.cell(r, PDO_COB_ID), 0, 2047)) return fail(PDO_COB_ID, messages.cob_id, 2047);
        if (!int_in_range(table.cell(r, PdoDimension), 1, 8)) return fail(PdoDimension, messages.dimension, 8);
        // Only the first Dimension address columns are checked; the columns after them are not
        // read. Dimension has already passed 1..8 above.
        const int dimension = parse_int_or(table.cell(r, PdoDimension), -1);
        for (int k = 0; k < dimension; ++k) {
            // Addresses index the data array, so a size of 1440 allows 0..1439.
            if (!int_in_range(table.cell(r, PdoAddressB1 + k), 0, size - 1))
                return fail(PdoAddressB1 + k, messages.first_address + k, size - 1);
        }
        // Column 11 holds TimeOut on receive and Send_Time on transmit, so one test serves both,
        // with each table's own limit.
        if (!int_in_range(table.cell(r, PdoTimeOut), 0, messages.time_limit))
            return fail(PdoTimeOut, messages.time, messages.time_limit);
    }
    return Status::success();
}

} // namespace

TableEditorSpec pdo_editor_spec()
{
    // The receive table comes first (grid sga) and the transmit table second (sgb). This order
    // matches tables.at(0) and at(1) in the check and the file's two groups.
    TableEditorSpec spec =
        canopen_editor_spec("pdo", "FSet_PDO_Access", 798, {2000, 2001, 2002, 2008, 2091},
                            {EditorTable{receive_spec(), "sga", "TS_Receive_PDO", 2014},
                             EditorTable{transmit_spec(), "sgb", "TS_Transmit_PDO", 2015}},
                            {"PDO_CANopen", kCanopenVersionComment, {{"Receive_PDO", {}}, {"Transmit_PDO", {}}}},
                            &ProjectFiles::canopen_pdo_file);
    // context.limits is the one set by the prepare step of canopen_editor_spec.
    spec.check = [](const ConstRuleTablePtrs& tables, const CheckContext& context) {
        return check_pdo_tables(*tables.at(0), *tables.at(1), context.limits, context.texts);
    };
    return spec;
}

Status check_pdo_tables(const RuleTable& receive, const RuleTable& transmit, const EditorLimits& limits,
                        const MessageTable& texts)
{
    // The transmit table is checked only after the receive table passes; in_table records whether
    // a failure belongs to table 0 or table 1.
    if (Status status = check_table(receive, kReceiveMessages, limits.bytes_in, texts); !status)
        return in_table(std::move(status), 0);
    return in_table(check_table(transmit, kTransmitMessages, limits.bytes_out, texts), 1);
}

} // namespace mirvane
