#include "core/slaves/slave_check.h"

#include "core/base/address_parsers.h"
#include "core/base/int_or_default.h"
#include "core/base/text_codec.h"
#include "core/params/par_gen_file.h"
#include "core/slaves/ethernetip_rules.h"
#include "core/tables/rule_table_check.h"

#include <array>

namespace mirvane {

namespace {

constexpr int kDefaultLimit = 455;
constexpr int Msg_Error_Row = 831;
constexpr int Msg_Input_Total = 838;
constexpr int Msg_Output_Total = 839;

struct RangeRule {
    int column;
    std::int32_t low;
    std::int32_t high;
    int message;
};

constexpr std::array<RangeRule, 9> kRangeRules = {{
    {Slave_Start_Input, 0, 65535, 833},
    {Slave_Num_Input, 0, 65535, 834},
    {Slave_Start_Output, 0, 65535, 835},
    {Slave_Num_Output, 0, 65535, 836},
    {Slave_Time_Poll, 1, 100000000, 837},
    {Slave_Instance_T_O, 0, 65535, 845},
    {Slave_Connection_Point_T_O, 0, 65535, 851},
    {Slave_Instance_O_T, 0, 65535, 846},
    {Slave_Connection_Point_O_T, 0, 65535, 852},
}};

constexpr std::array<RangeRule, 2> kDimHeaderRules = {{
    {Slave_Dim_Header_T_O, 0, 7, 857},
    {Slave_Dim_Header_O_T, 0, 7, 858},
}};

bool valid_ip(const std::string& text)
{
    std::string a, b, c, d;
    return Split_IP_Address(text, a, b, c, d);
}

bool is_default_word(const std::string& text)
{
    return to_upper_ascii(trim(text)) == "DEFAULT";
}

// The rules of one enabled row, in order.
Status check_row(const RuleTable& table, int r, const MessageTable& texts)
{
    if (!valid_ip(table.cell(r, Slave_IP_Address))) return cell_failure(texts, Msg_Error_Row, r, Slave_IP_Address, 832);
    for (const RangeRule& rule : kRangeRules) {
        if (!int_in_range(table.cell(r, rule.column), rule.low, rule.high))
            return cell_failure(texts, Msg_Error_Row, r, rule.column, rule.message);
    }
    for (const RangeRule& rule : kDimHeaderRules) {
        const std::string& cell = table.cell(r, rule.column);
        if (!is_default_word(cell) && !int_in_range(cell, rule.low, rule.high))
            return cell_failure(texts, Msg_Error_Row, r, rule.column, rule.message);
    }
    return Status::success();
}

} // namespace

Status read_slave_limits(const std::filesystem::path& par_gen_file, SlaveLimits& limits)
{
    ParGenValues values;
    const Status status = read_par_gen(par_gen_file, values);
    limits.Num_Byte_In = Int_Or_Default(values.bytes_out, kDefaultLimit);
    limits.Num_Byte_Out = Int_Or_Default(values.bytes_in, kDefaultLimit);
    return status;
}

Status check_slave_table(const RuleTable& table, const SlaveLimits& limits, const MessageTable& texts)
{
    std::int64_t input_total = 0;
    std::int64_t output_total = 0;
    for (int r = 1; r < table.row_count(); ++r) {
        if (!table.row_enabled(r)) continue;
        if (trim(table.cell(r, Slave_IP_Address)).empty()) break;
        if (Status status = check_row(table, r, texts); !status) return status;
        input_total += Int_Or_Default(table.cell(r, Slave_Num_Input), -1);
        output_total += Int_Or_Default(table.cell(r, Slave_Num_Output), -1);
    }
    if (input_total > limits.Num_Byte_In)
        return Status::failure(texts[Msg_Input_Total] + std::to_string(limits.Num_Byte_In));
    if (output_total > limits.Num_Byte_Out)
        return Status::failure(texts[Msg_Output_Total] + std::to_string(limits.Num_Byte_Out));
    return Status::success();
}

std::vector<SlaveRowComplaint> slave_row_complaints(const RuleTable& table, const MessageTable& texts)
{
    std::vector<SlaveRowComplaint> complaints;
    for (int r = 1; r < table.row_count(); ++r) {
        if (!table.row_enabled(r)) continue;
        if (trim(table.cell(r, Slave_IP_Address)).empty()) break;
        if (Status status = check_row(table, r, texts); !status) complaints.push_back({r, std::move(status.message)});
    }
    return complaints;
}

} // namespace mirvane
