/*
 * Validates the KNX access table. check_table scans rows from 1 and stops at the first row whose
 * trimmed Source Address is empty. It skips rows whose trimmed Enable cell is not exactly
 * kCheckYes and hands every other row to check_row. check_row applies its rules in a fixed order
 * and returns the first failure, tagged with row, column and message, plus a limit text for
 * Position, Length and array size.
 */
#include "core/editors/knx_access.h"

#include "core/base/address_parsers.h"
#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/tables/rule_table_check.h"

#include <string>

namespace mirvane::knx {

namespace {

constexpr int kPrefixMsg = 1748;
constexpr int kSourceMsg = 1749;
constexpr int kDestinationIndividualMsg = 1750;
constexpr int kDestinationGroupMsg = 1751;
constexpr int kApciMsg = 1752;
constexpr int kPriorityMsg = 1753;
constexpr int kFormatMsg = 1754;
constexpr int kPollTimeMsg = 1755;
constexpr int kPositionMsg = 1756;
constexpr int kBitModeMsg = 1757;
constexpr int kLengthMsg = 1758;
constexpr int kArraySizeMsg = 1759;

constexpr std::int32_t kMaxApci = 1023;
constexpr std::int32_t kMaxPollTime = 100000000;

// Letter case is ignored, but surrounding spaces are not trimmed.
bool is_yes(const std::string& cell)
{
    return to_upper_ascii(cell) == kCheckYes;
}

// Longest Length: in bits for a row in bit mode, else in bytes; an extended
// telegram carries more.
std::int32_t length_limit(bool bit_mode, bool extended)
{
    // The bit limits are the byte limits times eight: 14 bytes or 112 bits, 255 bytes or 2040
    // bits.
    if (bit_mode) return extended ? 2040 : 112;
    return extended ? 255 : 14;
}

Status check_row(const RuleTable& table, int r, const MessageTable& texts)
{
    auto fail = [&](int column, int msg, std::string_view suffix = {}) {
        return cell_failure(texts, kPrefixMsg, r, column, msg, suffix);
    };
    const auto cell = [&](int c) -> const std::string& { return table.cell(r, c); };

    if (check_knx_address(trim(cell(SourceAddress)), false, true)) return fail(SourceAddress, kSourceMsg);
    const std::string_view destination = trim(cell(DestinationAddress));
    // A destination without a dot takes the group branch and its message; one with a dot is
    // checked with the same flags as the source.
    if (has_no_dot(destination)) {
        if (check_knx_address(destination, true, true)) return fail(DestinationAddress, kDestinationGroupMsg);
    } else if (check_knx_address(destination, false, true)) {
        return fail(DestinationAddress, kDestinationIndividualMsg);
    }
    const std::string apci = to_upper_ascii(cell(APCI));
    // Read or Write in any letter case passes, as does an integer such as 12 within 0..kMaxApci.
    if (apci != "READ" && apci != "WRITE" && !int_in_range(cell(APCI), 0, kMaxApci)) return fail(APCI, kApciMsg);
    if (!known_priority(cell(Priority))) return fail(Priority, kPriorityMsg);
    if (trim(cell(Format)).empty()) return fail(Format, kFormatMsg);
    if (is_yes(cell(OnTimer)) && !int_in_range(cell(PollTime), 1, kMaxPollTime)) return fail(PollTime, kPollTimeMsg);
    if (!int_in_range(cell(Position), 0, kMaxNumByte - 1))
        return fail(Position, kPositionMsg, std::to_string(kMaxNumByte - 1));
    // Any Bit Mode other than No, including an empty cell, selects bit mode, and the cell must
    // then be 0..7.
    const bool bit_mode = to_upper_ascii(cell(BitMode)) != "NO";
    if (bit_mode && !int_in_range(cell(BitMode), 0, 7)) return fail(BitMode, kBitModeMsg);
    const std::int32_t limit = length_limit(bit_mode, is_yes(cell(Extended)));
    if (!int_in_range(cell(Length), 1, limit)) return fail(Length, kLengthMsg, std::to_string(limit));

    const std::int32_t length = parse_int_or(cell(Length), -1);
    // In bit mode the start bit plus Length bits are rounded up to bytes. Bit 3 and Length 20 give
    // (3+20+7)/8 = 3 bytes, so Position 1557 fits (1560), while 1558 gives 1561 and fails.
    const std::int32_t bytes_used = bit_mode ? (parse_int_or(cell(BitMode), -1) + length + 7) / 8 : length;
    if (parse_int_or(cell(Position), -1) + bytes_used > kMaxNumByte)
        return fail(Length, kArraySizeMsg, std::to_string(kMaxNumByte));
    return Status::success();
}

} // namespace

Status check_table(const RuleTable& table, const MessageTable& texts)
{
    for (int r = 1; r < table.row_count(); ++r) {
        if (trim(table.cell(r, SourceAddress)).empty()) break;
        if (trim(table.cell(r, Enable)) != kCheckYes) continue;
        if (Status row = check_row(table, r, texts); !row) return row;
    }
    return Status::success();
}

} // namespace mirvane::knx
