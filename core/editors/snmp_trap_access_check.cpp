/*
 * Checks the two SNMP tables. check_tables runs check_table on the read table, then the write
 * table, each driven by a TableRules that names its columns and messages. check_row applies its
 * rules in order and returns the first failure, tagged with table, row and column. Every row that
 * passes the description rule appends its description to one vector shared by both tables. Only
 * after both tables pass does duplicate search that vector.
 */
#include "core/editors/snmp_trap_access.h"

#include "core/base/address_parsers.h"
#include "core/base/text_codec.h"
#include "core/tables/rule_table_check.h"

#include <optional>
#include <string>
#include <vector>

namespace mirvane::snmp_trap {

namespace {

constexpr int kPrefixMsg = 1260;
constexpr int kDuplicateDescriptionMsg = 1280;
constexpr std::int32_t kMaxTime = 1000000000;

// Where one table keeps what the check reads, and that table's messages.
struct TableRules {
    int type_column;
    std::optional<int> timer_column; // On Timer check box and the Time it enables
    std::optional<int> time_column;
    int position_column;
    int bit_column;
    int num_bits_column;
    int description_column;
    std::optional<int> ip_column;
    int conversion_column;

    int community_msg;
    int type_msg;
    int time_msg;
    int position_msg;
    int bit_msg;
    int string_bit_msg;
    int int_size_msg;
    int string_size_msg;
    int description_msg;
    int ip_msg;
    int conversion_msg;
};

// Filled by position: the nine columns first, then the eleven messages in field order.
const TableRules kReadRules{
    ReadType,      ReadOnTimer,    ReadTime, ReadPosition, ReadBit, ReadNumBits, ReadDescription,
    ReadIpAddress, ReadConversion, 1276,     1261,         1262,    1263,        1264,
    1265,          1266,           1267,     1277,         1268,    1285};
const TableRules kWriteRules{WriteType,
                             std::nullopt,
                             std::nullopt,
                             WritePosition,
                             WriteBit,
                             WriteNumBits,
                             WriteDescription,
                             std::nullopt,
                             WriteConversion,
                             1278,
                             1269,
                             kNoMessage,
                             1270,
                             1271,
                             1272,
                             1273,
                             1274,
                             1279,
                             kNoMessage,
                             1286};

// A description the check has met, and its cell.
struct SeenDescription {
    std::string text;
    Status::Place place;
};

bool is_letter_or_digit(char c)
{
    // ASCII only; any other byte, a space included, breaks the name rule.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool blank(const std::string& cell)
{
    return trim(cell).empty();
}

Status check_row(const RuleTable& table, int t, int r, const TableRules& rules, const MessageTable& texts,
                 std::vector<SeenDescription>& descriptions)
{
    auto fail = [&](int column, int msg) { return in_table(cell_failure(texts, kPrefixMsg, r, column, msg), t); };
    const auto cell = [&](int c) -> const std::string& { return table.cell(r, c); };

    // Community Name is read at column 2 in both tables. The cell is not trimmed, so a leading
    // space fails.
    if (breaks_name_rule(cell(2), NameRule::CommunityName)) return fail(2, rules.community_msg);
    if (blank(cell(rules.type_column))) return fail(rules.type_column, rules.type_msg);
    // Time is checked only where the table has a timer column and On Timer is yes in any letter
    // case. time_column is then read; kReadRules sets it together with timer_column.
    if (rules.timer_column && to_upper_ascii(cell(*rules.timer_column)) == kCheckYes &&
        !int_in_range(cell(*rules.time_column), 1, kMaxTime))
        return fail(*rules.time_column, rules.time_msg);
    if (blank(cell(rules.position_column))) return fail(rules.position_column, rules.position_msg);
    if (blank(cell(rules.bit_column))) return fail(rules.bit_column, rules.bit_msg);
    // Any type other than Int, in any letter case, is treated as String: Bit must then be exactly
    // 0 and NumBits 1..16, against 1..64 for Int.
    const bool is_int = to_upper_ascii(cell(rules.type_column)) == "INT";
    if (!is_int && trim(cell(rules.bit_column)) != "0") return fail(rules.bit_column, rules.string_bit_msg);
    if (is_int && !int_in_range(cell(rules.num_bits_column), 1, 64))
        return fail(rules.num_bits_column, rules.int_size_msg);
    if (!is_int && !int_in_range(cell(rules.num_bits_column), 1, 16))
        return fail(rules.num_bits_column, rules.string_size_msg);
    if (breaks_name_rule(cell(rules.description_column), NameRule::Description))
        return fail(rules.description_column, rules.description_msg);
    // Recorded before the IP and Conversion rules, but a failure there ends the whole check, so
    // the vector is only searched once every row has passed.
    descriptions.push_back({cell(rules.description_column), {t, r, rules.description_column}});
    std::string part1, part2, part3, part4;
    // The four parts are not used afterwards; only whether the split succeeds decides.
    if (rules.ip_column && !split_ip_address(cell(*rules.ip_column), part1, part2, part3, part4))
        return fail(*rules.ip_column, rules.ip_msg);
    if (blank(cell(rules.conversion_column))) return fail(rules.conversion_column, rules.conversion_msg);
    return Status::success();
}

Status check_table(const RuleTable& table, int t, const TableRules& rules, const MessageTable& texts,
                   std::vector<SeenDescription>& descriptions)
{
    // Row 0 is not scanned. A blank Community Name ends the table, and rows that row_enabled
    // rejects are skipped without checks or recorded descriptions.
    for (int r = 1; r < table.row_count(); ++r) {
        if (blank(table.cell(r, 2))) break;
        if (!table.row_enabled(r)) continue;
        if (Status row = check_row(table, t, r, rules, texts, descriptions); !row) return row;
    }
    return Status::success();
}

// The later cell of the first pair of equal descriptions (in the order met).
std::optional<Status::Place> duplicate(const std::vector<SeenDescription>& descriptions)
{
    // Pairs are compared with j outer, so for a, b, a the result is the third entry's cell: the
    // later member of the first pair completed.
    for (std::size_t j = 1; j < descriptions.size(); ++j)
        for (std::size_t i = 0; i < j; ++i)
            if (descriptions[i].text == descriptions[j].text) return descriptions[j].place;
    return std::nullopt;
}

} // namespace

bool breaks_name_rule(std::string_view text, NameRule rule)
{
    if (text.empty()) return false;
    // Examples: "" passes both rules, "temp1" passes both, "Temp1" passes as a community name but
    // fails as a description, and "temp_1" fails both.
    if (rule == NameRule::Description && !(text.front() >= 'a' && text.front() <= 'z')) return true;
    for (const char c : text)
        if (!is_letter_or_digit(c)) return true;
    return false;
}

Status check_tables(const RuleTable& read, const RuleTable& write, const MessageTable& texts)
{
    std::vector<SeenDescription> descriptions;
    if (Status table = check_table(read, 0, kReadRules, texts, descriptions); !table) return table;
    if (Status table = check_table(write, 1, kWriteRules, texts, descriptions); !table) return table;
    // The failure carries the later duplicate's table, row and column.
    if (const auto place = duplicate(descriptions)) return Status::failure(texts[kDuplicateDescriptionMsg]).at(*place);
    return Status::success();
}

} // namespace mirvane::snmp_trap
