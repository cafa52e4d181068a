/*
 * Turns slave check reports into text: fill_in substitutes numbered arguments into entries of the
 * message table, report_detail picks the entry and arguments for each finding, and tsv_line and
 * text_block lay a report out as one tab-separated line or an indented block. The numeric
 * constants and indices are keys into the message table, not the texts themselves; the advice for
 * size and slice findings is assembled from several entries.
 */
#include "core/preflight/report_text.h"

#include <sstream>

namespace mirvane {
namespace {

// Column headers of the slave table the advice names.
constexpr int kStartInput = 817;
constexpr int kNumInput = 818;
constexpr int kStartOutput = 819;
constexpr int kNumOutput = 820;
constexpr int kDimHeaderTtoO = 853;
constexpr int kDimHeaderOtoT = 854;

std::string n(std::int64_t value)
{
    return std::to_string(value);
}

std::string dotted(const std::array<std::uint8_t, 4>& bytes)
{
    return n(bytes[0]) + "." + n(bytes[1]) + "." + n(bytes[2]) + "." + n(bytes[3]);
}

const char* direction_name(Direction d)
{
    return d == Direction::OtoT ? "O > T" : "T > O";
}

// "The slave expects 38 bytes O > T ...: set Num Output to 32 or Dim Header O > T to 0".
std::string size_advice(const SlaveReport& r, const MessageTable& texts)
{
    const bool o_t = r.direction == Direction::OtoT;
    const SlaveRow& s = r.slave;
    const int header = o_t ? s.header_o_t : s.header_t_o;
    const int start = o_t ? s.start_output : s.start_input;
    const int num = o_t ? s.num_output : s.num_input;
    const int expected = r.expected_size;
    std::string text = fill_in(texts[870], {n(expected), direction_name(r.direction), n(header)});
    std::vector<std::pair<int, int>> changes;
    const std::optional<std::uint16_t> assembly = o_t ? r.assembly_o_t : r.assembly_t_o;
    // Two ways to reach the slave's expected size are offered, each only when it gives a
    // non-negative value that differs from the current one: a new Num from expected minus header,
    // the fixed 2 bytes and Start, kept only if the slice still fits the assembly when its size is
    // known, and a new header length from 0 to 7. Example: expected 38, header 4, start 0, num 28
    // gives Num 32, while the header would have to be 8, so only Num is proposed.
    if (const int new_num = expected - header - 2 - start;
        new_num >= 0 && new_num != num && (!assembly || start + new_num <= *assembly))
        changes.push_back({o_t ? kNumOutput : kNumInput, new_num});
    if (const int new_header = expected - 2 - start - num; new_header >= 0 && new_header <= 7 && new_header != header)
        changes.push_back({o_t ? kDimHeaderOtoT : kDimHeaderTtoO, new_header});
    // The first proposal is worded with one entry and any second with another; with no proposal
    // only the opening sentence and the full stop remain.
    for (std::size_t i = 0; i < changes.size(); ++i)
        text += fill_in(texts[i == 0 ? 871 : 872], {texts[changes[i].first], n(changes[i].second)});
    return text + ".";
}

std::string slice_text(const SlaveReport& r, const MessageTable& texts)
{
    const bool o_t = r.direction == Direction::OtoT;
    const SlaveRow& s = r.slave;
    const int start = o_t ? s.start_output : s.start_input;
    const int num = o_t ? s.num_output : s.num_input;
    // A missing assembly size shows as 0.
    const int size = o_t ? r.assembly_o_t.value_or(0) : r.assembly_t_o.value_or(0);
    return fill_in(texts[885],
                   {texts[o_t ? kStartOutput : kStartInput], texts[o_t ? kNumOutput : kNumInput], n(start + num),
                    n(size), direction_name(r.direction), n(o_t ? s.point_o_t : s.point_t_o)});
}

std::string unreachable_text(const SlaveReport& r, const ProbeOptions& o, const MessageTable& texts, int message)
{
    std::string text = message == 879 ? fill_in(texts[879], {r.slave.ip, n(o.port), n(o.timeout_ms)})
                                      : fill_in(texts[881], {r.slave.ip, n(o.port)});
    // When the slave lies outside the converter's subnet, a further sentence with the converter's
    // address and mask is appended.
    if (r.outside_subnet) text += fill_in(texts[880], {r.slave.ip, dotted(o.converter.ip), dotted(o.converter.mask)});
    return text;
}

} // namespace

// Replaces %1 to %9 with the matching argument, one digit only, so %12 is %1 followed by 2. A
// marker with no argument, %0 or a lone trailing % is copied as it stands; for example "%1 of %3"
// with args {"a"} gives "a of %3". Substituted text is not scanned again.
std::string fill_in(const std::string& text, const std::vector<std::string>& args)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
            out += args[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string report_detail(const SlaveReport& r, const ProbeOptions& o, const MessageTable& texts)
{
    const SlaveRow& s = r.slave;
    switch (r.finding) {
    case Finding::Opened:
        // The measured mean interval needs at least two packets; with fewer the configured poll
        // time is shown.
        return fill_in(texts[866], {n(r.requested_size), n(r.packets >= 2 ? r.mean_interval_ms : s.time_poll_ms)});
    case Finding::SlowData:
        return fill_in(texts[867], {n(r.mean_interval_ms), n(s.time_poll_ms)});
    case Finding::NoData:
        return fill_in(texts[868], {n(r.watched_ms)});
    case Finding::WrongDataSize:
        return fill_in(texts[869], {n(static_cast<std::int64_t>(r.received_size)), n(r.requested_size)});
    case Finding::SizeExpected:
        return size_advice(r, texts);
    case Finding::SizeRefused:
        return fill_in(texts[873], {n(r.requested_size), direction_name(r.direction),
                                    n(r.direction == Direction::OtoT ? s.header_o_t : s.header_t_o)});
    case Finding::PointRefused:
        return fill_in(texts[874], {n(s.point_o_t), n(s.point_t_o), n(s.instance_o_t), n(s.instance_t_o)});
    case Finding::Owned:
        return texts[875];
    case Finding::NoFreeConnection:
        return texts[876];
    case Finding::RpiRefused:
        return fill_in(texts[877], {n(s.time_poll_ms)});
    case Finding::IdentityMismatch:
        return texts[878];
    case Finding::NoAnswer:
        return unreachable_text(r, o, texts, 879);
    case Finding::Refused:
        return unreachable_text(r, o, texts, 881);
    case Finding::BadReply:
        return fill_in(texts[882], {r.failed_step, r.fault});
    case Finding::CutReply:
        return fill_in(texts[883], {r.failed_step});
    case Finding::StatusRefused:
        return fill_in(texts[884], {r.failed_step, r.status});
    case Finding::SliceBeyond:
        return slice_text(r, texts);
    case Finding::UnusableAddress:
        return texts[831] + n(s.row) + texts[832]; // the table's own text for a wrong address
    case Finding::Cancelled:
        return texts[803];
    }
    // Reached only for a finding value outside the enumerators; gives empty text.
    return {};
}

std::string identity_text(const SlaveReport& r)
{
    // "-" when no identity was read, the same placeholder text_block uses for unknown sizes.
    if (!r.identity) return "-";
    const eip::Identity& id = *r.identity;
    return "\"" + id.product_name + "\", vendor " + n(id.vendor) + ", product code " + n(id.product_code) +
           ", revision " + n(id.major_revision) + "." + n(id.minor_revision);
}

std::string tsv_line(const SlaveReport& r, const ProbeOptions& o, const MessageTable& texts)
{
    return n(r.slave.row) + "\t" + r.slave.ip + "\t" + verdict_name(r.verdict) + "\t" + r.status + "\t" +
           report_detail(r, o, texts);
}

std::string text_block(const SlaveReport& r, const ProbeOptions& o, const MessageTable& texts)
{
    const auto size = [](const std::optional<std::uint16_t>& bytes) { return bytes ? n(*bytes) + " bytes" : "-"; };
    const SlaveRow& s = r.slave;
    std::ostringstream out;
    out << "row " << s.row << "  " << s.ip;
    if (!s.mnemonic.empty()) out << "  " << s.mnemonic;
    // A status of "-" is left out of the verdict line; each step follows on its own line with its
    // outcome and duration.
    out << "\n  identity   " << identity_text(r) << "\n  assembly   T > O " << s.point_t_o << ": "
        << size(r.assembly_t_o) << ", O > T " << s.point_o_t << ": " << size(r.assembly_o_t) << "\n  verdict    "
        << verdict_name(r.verdict) << (r.status == "-" ? "" : "  " + r.status) << "\n  " << report_detail(r, o, texts)
        << "\n  steps (" << r.total_ms << " ms)\n";
    for (const ProbeStep& step : r.steps)
        out << "    " << step.name << ": " << step.outcome << " (" << step.ms << " ms)\n";
    return out.str();
}

} // namespace mirvane
