/*
 * Builds the SlaveIoMap that the report draws, which pairs the byte map computed from the slave
 * rows with the rows the slave-table check refuses, and turns the map into complaint texts.
 * load_slave_io_map takes both from the saved files. slave_io_map_of_table takes them from an
 * editor table: it renders the table to rule-file text and parses that back, so compute_io_map
 * gets the same kind of row texts either way. io_map_complaints lists row complaints first, then
 * exceeded totals, then rows beyond capacity.
 */
#include "core/report/slave_io_map.h"

#include "core/base/xml_file.h"
#include "core/report/message_args.h"
#include "core/slaves/ethernetip_rules.h"
#include "core/tables/rule_table_file.h"

#include <algorithm>

namespace mirvane {
namespace {

constexpr int kMsgInputTotal = 838;
constexpr int kMsgOutputTotal = 839;
constexpr int kMsgRowBeyondCapacity = 890;

IoLimits io_limits(const SlaveLimits& limits)
{
    // Only the two byte counts are passed on: the input count first, then the output count.
    return {limits.num_byte_in, limits.num_byte_out};
}

std::vector<SlaveRowTexts> row_texts(pugi::xml_node root)
{
    std::vector<SlaveRowTexts> rows;
    for (const pugi::xml_node row : slave_row_elements(root))
        rows.push_back(slave_row_texts(row));
    return rows;
}

} // namespace

bool SlaveIoMap::refused(int row) const
{
    // This is a linear search over the complaints. It is called once per row of each table or bar
    // that marks refused rows.
    return std::any_of(refused_rows.begin(), refused_rows.end(),
                       [row](const SlaveRowComplaint& complaint) { return complaint.row == row; });
}

Status load_slave_io_map(const ProjectFiles& files, const MessageTable& texts, SlaveIoMap& out)
{
    SlaveLimits limits;
    if (Status read = read_slave_limits(files.par_gen_file, limits); !read) return read;
    xml::Document rules;
    // The load result is judged only through malformed and missing. A malformed file returns its
    // error.
    xml::load(files.ethernetip_rules_file, rules);
    if (rules.malformed()) return rules.error;
    RuleTable table(ethernetip_rules_table_spec());
    if (Status read = read_ethernetip_rules(files.ethernetip_rules_file, table); !read) return read;

    // A missing rules file is not rejected at this step and gives a map computed from no rows.
    out.map =
        compute_io_map(rules.missing() ? std::vector<SlaveRowTexts>{} : row_texts(rules.root()), io_limits(limits));
    // The refused rows come from the parsed table, while the map comes from the raw XML rows.
    out.refused_rows = slave_row_complaints(table, texts);
    return Status::success();
}

SlaveIoMap slave_io_map_of_table(const RuleTable& table, const SlaveLimits& limits, const MessageTable& texts)
{
    // The rows exactly as saving would write them, read back as the image reads them.
    pugi::xml_document saved;
    // The text is parsed from memory, and first_child is taken as the root element holding the
    // slave rows.
    saved.load_string(rule_file_text(ethernetip_rules_file_spec(), {&table}).c_str());
    SlaveIoMap checked;
    // This is the same computation load_slave_io_map uses, now fed with this table's rows.
    checked.map = compute_io_map(row_texts(saved.first_child()), io_limits(limits));
    checked.refused_rows = slave_row_complaints(table, texts);
    return checked;
}

std::string total_complaint(const IoMap& map, bool inputs, const MessageTable& texts)
{
    const IoTotal& total = map.total(inputs);
    // Within the limit the result is empty, so io_map_complaints adds nothing for that direction.
    if (!total.over()) return {};
    // The limit number is appended straight after the message text.
    return texts[inputs ? kMsgInputTotal : kMsgOutputTotal] + std::to_string(total.limit);
}

std::vector<std::string> io_map_complaints(const SlaveIoMap& checked, const MessageTable& texts)
{
    std::vector<std::string> complaints;
    // Row complaints keep the order slave_row_complaints gave them.
    for (const SlaveRowComplaint& row : checked.refused_rows)
        complaints.push_back(row.message);
    for (const bool inputs : {true, false})
        if (std::string total = total_complaint(checked.map, inputs, texts); !total.empty())
            complaints.push_back(std::move(total));
    for (const int row : checked.map.rows_beyond_capacity)
        complaints.push_back(with_args(texts[kMsgRowBeyondCapacity], {std::to_string(row)}));
    return complaints;
}

} // namespace mirvane
