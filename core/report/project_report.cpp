/*
 * Collects a project's communication parameters, slave table, I/O map and bank image figures into
 * a ProjectReport, and renders it as one HTML page. The two load_project_report overloads differ
 * in where the slave table and map come from: the saved rules file, or an editor's table and
 * limits. Both then build an image and call finish_loading, which fills in the name, date, image
 * size and checksum. project_report_html writes its sections in a fixed order through the small
 * Html builder, which escapes element content and text but passes raw markup and the style sheet
 * through. report.io drives the red refused rows and bars, and it also drives the complaint list
 * at the end.
 */
#include "core/report/project_report.h"

#include "core/base/atomic_file.h"
#include "core/base/html_text.h"
#include "core/base/text_codec.h"
#include "core/project/project_files.h"
#include "core/report/io_bar.h"
#include "core/report/io_map_svg.h"
#include "core/report/message_args.h"
#include "core/tables/rule_table_file.h"
#include "core/update/bank_image.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

namespace mirvane {
namespace {

// Indices into the MessageTable used for headings, field names and table headers.
constexpr int kMsgSlaveTable = 801;
constexpr int kMsgEtherNetIpMaster = 406;
constexpr int kMsgIpAddress = 407;
constexpr int kMsgSubnetMask = 412;
constexpr int kMsgGateway = 417;
constexpr int kMsgPort = 423;
constexpr int kMsgDeviceNetSlave = 543;
constexpr int kMsgDeviceId = 544;
constexpr int kMsgBaudRate = 546;
constexpr int kMsgNumberByteIn = 548;
constexpr int kMsgNumberByteOut = 550;
constexpr int kMsgRowNumber = 814;
constexpr int kMsgSlaveIpAddress = 816;
constexpr int kMsgNumInput = 818;
constexpr int kMsgNumOutput = 820;
constexpr int kMsgMnemonic = 822;
constexpr int kMsgIoMap = 888;
constexpr int kMsgImage = 889;
constexpr int kMsgReport = 893;
constexpr int kMsgDeviceNetBytes = 894;
constexpr int kMsgSlaveBytes = 895;

// The style sheet goes inline into the head so the page needs no external file. The print rules
// keep sections and table rows from splitting across pages and repeat a table's header on each
// page.
constexpr std::string_view kStyle = R"css(
:root { font-family: "DejaVu Sans", Verdana, Arial, sans-serif; font-size: 10pt; color: #222; }
body { margin: 0; }
@media screen {
  body { margin: 16px auto; padding: 0 12px; max-width: 190mm; }
}
h1 { font-size: 18pt; margin: 0; }
.subtitle { color: #555; margin: 2px 0 12px; }
h2 { font-size: 12pt; border-bottom: 1px solid #999; margin: 16px 0 6px; padding-bottom: 2px; }
h3 { font-size: 10pt; margin: 10px 0 4px; }
.params { display: flex; flex-wrap: wrap; gap: 8px 40px; }
.params h3 { margin-top: 0; }
table { border-collapse: collapse; width: 100%; table-layout: fixed; margin-bottom: 8px; }
th, td { border: 1px solid #bbb; padding: 2px 4px; text-align: left; vertical-align: top; overflow-wrap: anywhere; }
th { background: #eee; font-weight: 600; }
table.fields { width: auto; table-layout: auto; }
table.fields th, table.fields td { border: none; background: none; padding: 1px 16px 1px 0; }
table.fields th { font-weight: normal; color: #555; }
th.num, td.num { text-align: right; font-variant-numeric: tabular-nums; }
.swatch { display: inline-block; width: 0.8em; height: 0.8em; border: 1px solid #777; margin-right: 4px; vertical-align: -1px; }
tr.refused td { color: #b00000; }
svg.io-bar { display: block; width: 100%; height: auto; margin: 2px 0 6px; }
svg .label { font-size: 16px; fill: #111; }
svg .tick { font-size: 15px; fill: #444; }
svg .over { fill: #b00000; }
h3.over { color: #b00000; }
.complaints { border: 1px solid #e0322d; background: #fff1f0; padding: 4px 12px; }
.complaints li { color: #900; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@page { margin: 14mm; }
@media print {
  body { font-size: 9pt; }
  section, tr { break-inside: avoid; }
  thead { display: table-header-group; }
}
)css";

std::string report_date_now()
{
    // localtime_r fills a caller-owned tm instead of a shared static one. The date is in the
    // machine's local time zone.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The format gives 16 characters, such as "2024-01-31 09:05", well within the 32-char buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string project_name_of(const std::filesystem::path& project_dir)
{
    // Normalising and then falling back to the parent handles a trailing separator. For example,
    // "/work/line3/" has an empty filename, so the parent "/work/line3" gives "line3".
    const std::filesystem::path normal = project_dir.lexically_normal();
    const std::filesystem::path name = normal.has_filename() ? normal.filename() : normal.parent_path().filename();
    return path_text(name);
}

std::string joined(const std::array<std::string, 4>& parts)
{
    // The parts are already text, so they are joined with dots as stored, with no numeric check.
    return parts[0] + "." + parts[1] + "." + parts[2] + "." + parts[3];
}

std::string baud_rate_text(int index)
{
    static constexpr std::array<const char*, 3> kItems = {"125K", "250K", "500K"};
    // An index outside 0..2 prints as an empty cell rather than a rate.
    return index >= 0 && index < 3 ? kItems[static_cast<std::size_t>(index)] : "";
}

// Appends HTML to one string. raw copies markup as given. text and element escape their content,
// but element's attributes are pasted verbatim and must start with a space.
class Html {
public:
    void raw(std::string_view text) { out_ += text; }
    void text(std::string_view text) { out_ += html_escape(text); }
    void element(const char* tag, std::string_view content, const char* attributes = "")
    {
        out_ += std::string("<") + tag + attributes + ">" + html_escape(content) + "</" + tag + ">";
    }
    // take moves the text out, so call it once, when the document is complete.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Each pair becomes a row with the name in a row-header cell and the value beside it, under an h3
// title.
void field_table(Html& html, const std::string& title, const std::vector<std::pair<std::string, std::string>>& fields)
{
    html.raw("<div>");
    html.element("h3", title);
    html.raw("<table class=\"fields\"><tbody>");
    for (const auto& [name, value] : fields) {
        html.raw("<tr>");
        html.element("th", name, " scope=\"row\"");
        html.element("td", value);
        html.raw("</tr>");
    }
    html.raw("</tbody></table></div>");
}

void parameters_section(Html& html, const ParGenValues& params, const MessageTable& texts)
{
    html.raw("<section class=\"params\">");
    // The gateway value carries a checked or unchecked ballot box that shows gateway_enabled.
    const std::string gateway = joined(params.gateway) + (params.gateway_enabled ? "  \u2611" : "  \u2610");
    // The port row shows the fixed kEtherNetIpPortText, not a value read from params.
    field_table(html, texts[kMsgEtherNetIpMaster],
                {{texts[kMsgIpAddress], joined(params.ip)},
                 {texts[kMsgSubnetMask], joined(params.mask)},
                 {texts[kMsgGateway], gateway},
                 {texts[kMsgPort], kEtherNetIpPortText}});
    field_table(html, texts[kMsgDeviceNetSlave],
                {{texts[kMsgDeviceId], params.device_id},
                 {texts[kMsgBaudRate], baud_rate_text(params.baud_index)},
                 {texts[kMsgNumberByteIn], params.bytes_in},
                 {texts[kMsgNumberByteOut], params.bytes_out}});
    html.raw("</section>");
}

// Rows as saving writes them: from row 1 up to the first without an address.
int saved_rows(const RuleTable& table)
{
    // Counting starts at row 1 and stops at the first row that is not a data row or whose trimmed
    // address is empty. Example: with addresses in rows 1, 2 and 4, the result is 2, and row 4 is
    // not shown.
    int rows = 0;
    while (table.is_data_row(rows + 1) && !trim(table.cell(rows + 1, SlaveIpAddress)).empty())
        ++rows;
    return rows;
}

bool numeric_column(int column)
{
    // Only these three text columns stay left-aligned. Every other column, including the
    // row-number column 0, is right-aligned.
    return column != SlaveEnable && column != SlaveIpAddress && column != SlaveMnemonic;
}

// The slave table in two halves, so every column fits a portrait page.
void slave_table_part(Html& html, const ProjectReport& report, const std::vector<std::pair<int, int>>& columns,
                      const MessageTable& texts)
{
    // The percentages in each half add up to 100. The table uses table-layout fixed, so these
    // widths decide the layout.
    html.raw("<table class=\"slaves\"><colgroup>");
    for (const auto& [column, percent] : columns)
        html.raw("<col style=\"width:" + std::to_string(percent) + "%\">");
    html.raw("</colgroup><thead><tr>");
    for (const auto& [column, percent] : columns)
        html.element("th", texts[report.slaves.column(column).header_msg],
                     numeric_column(column) ? " class=\"num\"" : "");
    html.raw("</tr></thead><tbody>");
    for (int r = 1; r <= saved_rows(report.slaves); ++r) {
        // A row the check refuses gets the refused class, which turns its cells red.
        html.raw(report.io.refused(r) ? "<tr class=\"refused\">" : "<tr>");
        for (const auto& [column, percent] : columns) {
            // Column 0 prints the loop's row number, not a cell of the table.
            const std::string& cell = column == 0 ? std::to_string(r) : report.slaves.cell(r, column);
            html.element("td", cell, numeric_column(column) ? " class=\"num\"" : "");
        }
        html.raw("</tr>");
    }
    html.raw("</tbody></table>");
}

void slaves_section(Html& html, const ProjectReport& report, const MessageTable& texts)
{
    html.raw("<section>");
    html.element("h2", texts[kMsgSlaveTable]);
    // Both halves start with column 0, so each half can be matched by row number when printed
    // apart.
    slave_table_part(html, report,
                     {{0, 5},
                      {SlaveEnable, 9},
                      {SlaveIpAddress, 15},
                      {SlaveStartInput, 10},
                      {SlaveNumInput, 10},
                      {SlaveStartOutput, 10},
                      {SlaveNumOutput, 10},
                      {SlaveTimePoll, 10},
                      {SlaveMnemonic, 21}},
                     texts);
    slave_table_part(html, report,
                     {{0, 5},
                      {SlaveInstanceTO, 16},
                      {SlaveConnectionPointTO, 16},
                      {SlaveInstanceOT, 16},
                      {SlaveConnectionPointOT, 16},
                      {SlaveDimHeaderTO, 15},
                      {SlaveDimHeaderOT, 16}},
                     texts);
    html.raw("</section>");
}

void map_direction(Html& html, const SlaveIoMap& io, bool inputs, const MessageTable& texts)
{
    html.raw("<section>");
    // The heading is red when this direction's total is over its limit.
    html.element("h3", io_bar_caption(io.map, inputs, texts), io.map.total(inputs).over() ? " class=\"over\"" : "");
    html.raw(io_bar_svg(io, inputs, texts));
    html.raw("<table class=\"map\"><colgroup><col style=\"width:8%\"><col style=\"width:20%\"><col "
             "style=\"width:27%\"><col style=\"width:15%\"><col style=\"width:15%\"><col "
             "style=\"width:15%\"></colgroup><thead><tr>");
    // The last header names the count column after the slave table's Num Input or Num Output
    // column, to match the direction.
    for (const int header : {kMsgRowNumber, kMsgSlaveIpAddress, kMsgMnemonic, kMsgSlaveBytes, kMsgDeviceNetBytes,
                             inputs ? kMsgNumInput : kMsgNumOutput})
        html.element("th", texts[header],
                     header == kMsgSlaveIpAddress || header == kMsgMnemonic ? "" : " class=\"num\"");
    html.raw("</tr></thead><tbody>");
    for (const IoMapEntry& entry : io.map.entries) {
        const IoSlice& slice = entry.slice(inputs);
        html.raw(io.refused(entry.row) ? "<tr class=\"refused\">" : "<tr>");
        // This is written as raw markup because the swatch needs an inline background. The row
        // number is digits only, so it needs no escaping.
        html.raw("<td class=\"num\"><span class=\"swatch\" style=\"background:" +
                 html_colour(slice_colour(entry.entry)) + "\"></span>" + std::to_string(entry.row) + "</td>");
        html.element("td", dotted(entry.ip));
        html.element("td", entry.mnemonic);
        // Empty slices print blank range cells and a count of 0.
        html.element("td", byte_range(slice.slave_start, slice.count), " class=\"num\"");
        html.element("td", byte_range(slice.devicenet_offset, slice.count), " class=\"num\"");
        html.element("td", std::to_string(slice.count), " class=\"num\"");
        html.raw("</tr>");
    }
    html.raw("</tbody></table></section>");
}

std::string checksum_text(std::uint32_t checksum)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(checksum));
    // Example: 305419896 prints as "305419896 (0x12345678)".
    return std::to_string(checksum) + " (" + hex + ")";
}

Status finish_loading(const std::filesystem::path& project_dir, const BankImageBuild& image, ProjectReport& out)
{
    // A failed image build returns its status. out then keeps the params, slaves and io that were
    // already loaded, without name, date or image figures.
    if (!image.status) return image.status;
    out.project_name = project_name_of(project_dir);
    out.date = report_date_now();
    out.image_size = image.image.size();
    // The checksum is the 32-bit value stored in the built image at bank::kChecksum, not one
    // computed here.
    out.image_checksum = bank::get_u32(image.image, bank::kChecksum);
    return Status::success();
}

} // namespace

Status load_project_report(const std::filesystem::path& project_dir, const MessageTable& texts, ProjectReport& out)
{
    const ProjectFiles files = project_files_in(project_dir);
    // Each read returns at the first failure, so out may be left partly filled.
    if (Status read = read_par_gen(files.par_gen_file, out.params); !read) return read;
    // Resetting first keeps rows from an earlier load out of the table that is read next.
    out.slaves.reset();
    if (Status read = read_ethernetip_rules(files.ethernetip_rules_file, out.slaves); !read) return read;
    // The I/O map reads the same par_gen and rules files again on its own, through
    // load_slave_io_map.
    if (Status read = load_slave_io_map(files, texts, out.io); !read) return read;
    return finish_loading(project_dir, build_bank_image(files.par_gen_file, files.ethernetip_rules_file), out);
}

Status load_project_report(const std::filesystem::path& project_dir, const RuleTable& slaves, const SlaveLimits& limits,
                           const MessageTable& texts, ProjectReport& out)
{
    const ProjectFiles files = project_files_in(project_dir);
    if (Status read = read_par_gen(files.par_gen_file, out.params); !read) return read;
    // The editor's table is copied, and the map is computed from that copy with the editor's
    // limits rather than from the rules file.
    out.slaves = slaves;
    out.io = slave_io_map_of_table(slaves, limits, texts);
    // The image is built from the rules text that saving would write for this table, while par_gen
    // still comes from the saved file.
    const std::string rules_text = rule_file_text(ethernetip_rules_file_spec(), {&slaves});
    return finish_loading(project_dir, build_bank_image_with_rules_text(files.par_gen_file, rules_text), out);
}

std::string project_report_html(const ProjectReport& report, const MessageTable& texts)
{
    Html html;
    html.raw("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    // The page title is the project name, an en dash and the report message.
    html.element("title", report.project_name + " \u2013 " + texts[kMsgReport]);
    html.raw("<style>");
    html.raw(kStyle);
    html.raw("</style></head>\n<body>\n<header>");
    html.element("h1", report.project_name);
    html.element("p", texts[kMsgReport] + " \u00B7 " + report.date, " class=\"subtitle\"");
    html.raw("</header>\n");
    parameters_section(html, report.params, texts);
    html.raw("\n");
    slaves_section(html, report, texts);
    html.raw("\n<section>");
    html.element("h2", texts[kMsgIoMap]);
    // Inputs come before outputs, and each direction gets its own heading, bar and table.
    map_direction(html, report.io, true, texts);
    map_direction(html, report.io, false, texts);
    html.raw("</section>\n<section>");
    html.element(
        "p", with_args(texts[kMsgImage], {std::to_string(report.image_size), checksum_text(report.image_checksum)}));
    html.raw("</section>\n");
    // The complaint box is written only when there is at least one complaint.
    if (const std::vector<std::string> complaints = io_map_complaints(report.io, texts); !complaints.empty()) {
        html.raw("<section class=\"complaints\"><ul>");
        for (const std::string& complaint : complaints)
            html.element("li", complaint);
        html.raw("</ul></section>\n");
    }
    html.raw("</body></html>\n");
    return html.take();
}

} // namespace mirvane
