/*
 * Checks the EtherNet/IP slave table before it is used. check_row tests one enabled row's IP
 * address, numeric ranges and header sizes in a fixed order and reports the first failure.
 * check_slave_table stops at the first bad row, then compares the input and output byte totals
 * with limits from read_slave_limits. slave_row_complaints collects one message per bad row
 * instead of stopping.
 */
#include "core/slaves/slave_check.h"

#include "core/base/address_parsers.h"
#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/params/par_gen_file.h"
#include "core/slaves/ethernetip_rules.h"
#include "core/tables/rule_table_check.h"

#include <array>

namespace mirvane {

namespace {

constexpr int kDefaultLimit = 455;
constexpr int kMsgErrorRow = 831;
constexpr int kMsgInputTotal = 838;
constexpr int kMsgOutputTotal = 839;

struct RangeRule {
    int column;
    std::int32_t low;
    std::int32_t high;
    int message;
};

// The order of these rules decides which cell is reported when a row breaks several; Time_Poll
// alone must be at least 1.
constexpr std::array<RangeRule, 9> kRangeRules = {{
    {SlaveStartInput, 0, 65535, 833},
    {SlaveNumInput, 0, 65535, 834},
    {SlaveStartOutput, 0, 65535, 835},
    {SlaveNumOutput, 0, 65535, 836},
    {SlaveTimePoll, 1, 100000000, 837},
    {SlaveInstanceTO, 0, 65535, 845},
    {SlaveConnectionPointTO, 0, 65535, 851},
    {SlaveInstanceOT, 0, 65535, 846},
    {SlaveConnectionPointOT, 0, 65535, 852},
}};

constexpr std::array<RangeRule, 2> kDimHeaderRules = {{
    {SlaveDimHeaderTO, 0, 7, 857},
    {SlaveDimHeaderOT, 0, 7, 858},
}};

bool valid_ip(const std::string& text)
{
    std::string a, b, c, d;
    return split_ip_address(text, a, b, c, d);
}

bool is_default_word(const std::string& text)
{
    return to_upper_ascii(trim(text)) == "DEFAULT";
}

// The rules of one enabled row, in order.
Status check_row(const RuleTable& table, int r, const MessageTable& texts)
{
    if (!valid_ip(table.cell(r, SlaveIpAddress))) return cell_failure(texts, kMsgErrorRow, r, SlaveIpAddress, 832);
    for (const RangeRule& rule : kRangeRules) {
        if (!int_in_range(table.cell(r, rule.column), rule.low, rule.high))
            return cell_failure(texts, kMsgErrorRow, r, rule.column, rule.message);
    }
    for (const RangeRule& rule : kDimHeaderRules) {
        const std::string& cell = table.cell(r, rule.column);
        // A header size may be the word "Default" in any letter case with blanks around it, or a
        // number from 0 to 7.
        if (!is_default_word(cell) && !int_in_range(cell, rule.low, rule.high))
            return cell_failure(texts, kMsgErrorRow, r, rule.column, rule.message);
    }
    return Status::success();
}

} // namespace

Status read_slave_limits(const std::filesystem::path& par_gen_file, SlaveLimits& limits)
{
    ParGenValues values;
    const Status status = read_par_gen(par_gen_file, values);
    // The limits are set even when the read fails; a value that is not a number gives 455.
    limits.num_byte_in = parse_int_or(values.bytes_out, kDefaultLimit);
    limits.num_byte_out = parse_int_or(values.bytes_in, kDefaultLimit);
    return status;
}

Status check_slave_table(const RuleTable& table, const SlaveLimits& limits, const MessageTable& texts)
{
    std::int64_t input_total = 0;
    std::int64_t output_total = 0;
    for (int r = 1; r < table.row_count(); ++r) {
        if (!table.row_enabled(r)) continue;
        // Disabled rows are skipped before this test, so only an enabled row with a blank IP
        // address ends the walk.
        if (trim(table.cell(r, SlaveIpAddress)).empty()) break;
        if (Status status = check_row(table, r, texts); !status) return status;
        // Each addend fits in 32 bits, so the 64-bit sum cannot overflow over the table's rows.
        input_total += parse_int_or(table.cell(r, SlaveNumInput), -1);
        output_total += parse_int_or(table.cell(r, SlaveNumOutput), -1);
    }
    // The totals are tested only after every row passes. With a limit of 455, rows with Num_Input
    // 300 and 200 make 500, which gives message 838 followed by "455".
    if (input_total > limits.num_byte_in)
        return Status::failure(texts[kMsgInputTotal] + std::to_string(limits.num_byte_in));
    if (output_total > limits.num_byte_out)
        return Status::failure(texts[kMsgOutputTotal] + std::to_string(limits.num_byte_out));
    return Status::success();
}

std::vector<SlaveRowComplaint> slave_row_complaints(const RuleTable& table, const MessageTable& texts)
{
    std::vector<SlaveRowComplaint> complaints;
    for (int r = 1; r < table.row_count(); ++r) {
        if (!table.row_enabled(r)) continue;
        if (trim(table.cell(r, SlaveIpAddress)).empty()) break;
        if (Status status = check_row(table, r, texts); !status) complaints.push_back({r, std::move(status.message)});
    }
    return complaints;
}

} // namespace mirvane
