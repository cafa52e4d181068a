/*
 * Checks the receive and transmit CAN frame tables. Each public check_table passes a fixed
 * CanCheckLayout to one shared check_table. That function walks the rows from 1 to the first empty
 * COB-ID, skips rows whose enable box is not ticked, and calls check_row on the rest. check_row
 * tests, in order, COB-ID against the range of the row's CAN type, Dimension, the time value, then
 * the byte positions within the Dimension. It returns the first failure as a cell failure.
 */
#include "core/editors/can_frames.h"

#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/tables/rule_table_check.h"

#include <optional>
#include <string>

namespace mirvane {

namespace {

// Where the two CAN tables keep what the check reads, and their messages.
struct CanCheckLayout {
    int time_column;                 // TimeOut (receive) or Time (transmit)
    std::optional<int> timer_column; // Time is checked only when this check box is ticked
    int first_byte_column;
    int prefix_msg;
    int cobid_11_msg;
    int cobid_29_msg;
    int dimension_msg;
    int time_msg;
    int byte1_msg;
    int byte2_msg; // Byte2..Byte8 follow on
    int byte_suffix_msg;
};

// These columns sit at the same index in both tables, so the layout does not need to carry them.
constexpr int kCobID = 2;
constexpr int kType = 3;
constexpr int kDimension = 4;
constexpr std::int32_t kMax_CobID_11 = 2047;
// Any Type other than the exact 11-bit text, including an empty Type, is checked against this
// 29-bit limit.
constexpr std::int32_t kMax_CobID_29 = 0x1FFFFFFF;
constexpr std::int32_t kMax_Time = 100000000;

// Blanks around the text and letter case are ignored when comparing with kCheckYes.
bool ticked(const std::string& cell)
{
    return to_upper_ascii(trim(cell)) == kCheckYes;
}

Status check_row(const RuleTable& table, int r, const CanCheckLayout& layout, const MessageTable& texts)
{
    auto fail = [&](int column, int msg, std::string_view suffix = {}) {
        return cell_failure(texts, layout.prefix_msg, r, column, msg, suffix);
    };
    // Only an exact match of the trimmed Type with the 11-bit text selects the 2047 limit;
    // everything else is treated as 29 bits.
    const bool eleven_bits = trim(table.cell(r, kType)) == kCanType11Bits;
    if (eleven_bits && !int_in_range(table.cell(r, kCobID), 0, kMax_CobID_11)) return fail(kCobID, layout.cobid_11_msg);
    if (!eleven_bits && !int_in_range(table.cell(r, kCobID), 0, kMax_CobID_29))
        return fail(kCobID, layout.cobid_29_msg);
    if (!int_in_range(table.cell(r, kDimension), 1, 8)) return fail(kDimension, layout.dimension_msg);
    // The receive layout has no timer column, so TimeOut is always checked; on transmit, Time is
    // checked only when OnTimer is ticked.
    const bool time_used = !layout.timer_column || ticked(table.cell(r, *layout.timer_column));
    if (time_used && !int_in_range(table.cell(r, layout.time_column), 0, kMax_Time))
        return fail(layout.time_column, layout.time_msg);
    // If Dimension could not be parsed, the -1 fallback would make the loop below run zero times.
    const int dimension = parse_int_or(table.cell(r, kDimension), -1);
    for (int k = 1; k <= dimension; ++k) {
        const std::string& cell = table.cell(r, layout.first_byte_column + k - 1);
        const std::string_view position = trim(cell);
        // An empty byte cell or "None" inside the Dimension is accepted, so a frame may leave some
        // of its bytes unmapped.
        if (position.empty() || position == kCanByteNone) continue;
        if (!int_in_range(cell, 0, kMaxByte - 1)) {
            // Byte1 has its own message, and Byte2..Byte8 take consecutive messages from
            // byte2_msg: k = 3 gives byte2_msg + 1, which is 1452 on receive.
            const int msg = k == 1 ? layout.byte1_msg : layout.byte2_msg + k - 2;
            // The suffix names the highest allowed position, 1499 for kMaxByte 1500, followed by
            // the text of byte_suffix_msg.
            return fail(layout.first_byte_column + k - 1, msg,
                        std::to_string(kMaxByte - 1) + texts[layout.byte_suffix_msg]);
        }
    }
    return Status::success();
}

Status check_table(const RuleTable& table, const CanCheckLayout& layout, const MessageTable& texts)
{
    for (int r = 1; r < table.row_count(); ++r) {
        // The first empty COB-ID ends the table, even when filled rows follow it.
        if (trim(table.cell(r, kCobID)).empty()) break;
        // Column 1 is Enable in both tables.
        if (!ticked(table.cell(r, 1))) continue;
        if (Status row = check_row(table, r, layout, texts); !row) return row;
    }
    return Status::success();
}

} // namespace

Status receive_can::check_table(const RuleTable& table, const MessageTable& texts)
{
    // Receive uses TimeOut with no timer column; byte_suffix_msg 1450 lies between byte1_msg 1449
    // and byte2_msg 1451.
    static const CanCheckLayout layout{TimeOut, std::nullopt, Byte1, 1444, 1445, 1446, 1447, 1448, 1449, 1451, 1450};
    return check_table(table, layout, texts);
}

Status transmit_can::check_table(const RuleTable& table, const MessageTable& texts)
{
    // Transmit checks Time only when OnTimer is ticked; byte1_msg 1352, Byte2..Byte8 at
    // 1354..1360, suffix 1353.
    static const CanCheckLayout layout{Time, OnTimer, Byte1, 1347, 1348, 1349, 1350, 1351, 1352, 1354, 1353};
    return check_table(table, layout, texts);
}

} // namespace mirvane
