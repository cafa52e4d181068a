/*
 * Turns the project's configuration into the list of slaves to check. Both plan_from_files and
 * plan_from_table end in plan_from_documents, which builds the configuration image, takes the
 * converter's address and mask from it, then reads each slave entry back out of the image. Each
 * entry is paired with the next used rules row for its row number and mnemonic; keep_only_row
 * narrows the list afterwards.
 */
#include "core/preflight/slave_rows.h"

#include "core/base/xml_file.h"
#include "core/slaves/ethernetip_rules.h"
#include "core/update/bank_image.h"
#include "core/update/io_map.h"

#include <algorithm>
#include <span>

namespace mirvane {
namespace {

std::string dotted(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::to_string(bytes[at]) + "." + std::to_string(bytes[at + 1]) + "." + std::to_string(bytes[at + 2]) + "." +
           std::to_string(bytes[at + 3]);
}

SlaveRow row_from_entry(const bank::Image& image, std::size_t n)
{
    using namespace bank;
    const std::size_t at = entry_offset(n);
    SlaveRow r;
    r.ip = dotted(image, at + kEntryIp);
    r.start_input = get_u16(image, at + kEntryStartInput);
    r.num_input = get_u16(image, at + kEntryNumInput);
    r.start_output = get_u16(image, at + kEntryStartOutput);
    r.num_output = get_u16(image, at + kEntryNumOutput);
    r.time_poll_ms = get_u32(image, at + kEntryTimePoll);
    r.instance_t_o = get_u16(image, at + kEntryInstanceTO);
    r.point_t_o = get_u16(image, at + kEntryConnPointTO);
    r.instance_o_t = get_u16(image, at + kEntryInstanceOT);
    r.point_o_t = get_u16(image, at + kEntryConnPointOT);
    // Two 3-bit header sizes share one word, low bits T>O and next bits O>T, e.g. 0x0C gives T>O 4
    // and O>T 1.
    const std::uint32_t headers = get_u32(image, at + kEntryHeaderSizes);
    r.header_t_o = static_cast<std::uint8_t>(headers & 7u);
    r.header_o_t = static_cast<std::uint8_t>((headers >> 3) & 7u);
    return r;
}

// Builds the image, then reads its slave entries back, numbering each by the
// rules row it came from.
SlavePlan plan_from_documents(const xml::Document& par_gen, const xml::Document& rules)
{
    SlavePlan plan;
    const BankImageBuild build = build_bank_image_from(par_gen, rules);
    plan.status = build.status;
    // A failed build leaves only the status, with no rows and a zero converter address.
    if (!build.status) return plan;
    std::copy_n(build.image.begin() + bank::kIpAddress, 4, plan.converter.ip.begin());
    std::copy_n(build.image.begin() + bank::kSubnetMask, 4, plan.converter.mask.begin());
    // Without a rules document only the converter's address is known.
    if (rules.missing()) return plan;

    const std::size_t used = bank::get_u32(build.image, bank::kSlaveCount);
    const std::vector<pugi::xml_node> rows = slave_row_elements(rules.root());
    // Entry n of the image is the n-th used row; unused rows are skipped yet still count in the
    // row number, and no more than the image's slave count are taken.
    for (std::size_t i = 0; i < rows.size() && plan.rows.size() < used; ++i) {
        if (!slave_row_used(rows[i])) continue;
        SlaveRow slave = row_from_entry(build.image, plan.rows.size());
        slave.row = static_cast<int>(i) + 1;
        slave.mnemonic = rows[i].attribute("Mnemonic").value();
        plan.rows.push_back(std::move(slave));
    }
    return plan;
}

} // namespace

SlavePlan plan_from_files(const std::filesystem::path& par_gen_file, const std::filesystem::path& rules_file)
{
    xml::Document par_gen;
    xml::load(par_gen_file, par_gen);
    xml::Document rules;
    xml::load(rules_file, rules);
    return plan_from_documents(par_gen, rules);
}

SlavePlan plan_from_table(const RuleTable& table, const std::filesystem::path& par_gen_file)
{
    xml::Document par_gen;
    xml::load(par_gen_file, par_gen);
    xml::Document rules;
    const std::string text = rule_file_text(ethernetip_rules_file_spec(), {&table});
    // The table is written out as rule file text and parsed again, so unsaved edits take the same
    // path as a saved file; a parse failure marks the document Malformed.
    rules.state = rules.doc.load_string(text.c_str(), pugi::parse_default | pugi::parse_comments)
                      ? xml::LoadState::Loaded
                      : xml::LoadState::Malformed;
    return plan_from_documents(par_gen, rules);
}

void keep_only_row(SlavePlan& plan, int only)
{
    // 0 keeps every row; a number matching no row leaves the plan empty.
    if (only == 0) return;
    std::erase_if(plan.rows, [only](const SlaveRow& r) { return r.row != only; });
}

} // namespace mirvane
