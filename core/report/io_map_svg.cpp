/*
 * Draws one direction of the I/O map as an inline SVG bar, and builds the caption and hover text
 * that the bar and the report tables share. io_bar_svg takes its segments from io_bar and maps
 * byte positions onto a fixed 1000-unit width through x_of. For each segment it emits a filled
 * rect with a title, a hatched overlay when the row is refused, and a label when one fits. A limit
 * marker and tick labels under the bar follow. All text content passes through html_escape, and
 * coordinates print with one decimal.
 */
#include "core/report/io_map_svg.h"

#include "core/base/html_text.h"
#include "core/report/io_bar.h"

#include <algorithm>
#include <cstdio>

namespace mirvane {
namespace {

// Indices into the MessageTable passed to each function.
constexpr int Msg_Row_Number = 814;
constexpr int Msg_Num_Input = 818;
constexpr int Msg_Num_Output = 820;
constexpr int Msg_Number_Byte_In = 548;
constexpr int Msg_Number_Byte_Out = 550;
constexpr int Msg_DeviceNet_Bytes = 894;
constexpr int Msg_Slave_Bytes = 895;

// Drawing units: the bar spans the width whatever the byte count.
constexpr double kWidth = 1000;
// The bar runs from y 2 to 40. The ticks' baseline is at 59, inside the 64-unit height.
constexpr double kBarTop = 2;
constexpr double kBarHeight = 38;
constexpr double kHeight = 64;
constexpr double kCharWidth = 9.0; // of the 16-unit label font, generously

// One decimal is plenty at this scale.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

double x_of(std::int64_t byte, const IoBar& bar)
{
    // Example: with scale 200, byte 50 maps to 1000 * 50 / 200 = 250.0.
    return kWidth * static_cast<double>(byte) / static_cast<double>(bar.scale);
}

// The label that fits the slice: "row: mnemonic", else the row, else none.
std::string slice_label(const IoMapEntry& entry, double width)
{
    // When there is no mnemonic, full equals the row text, so only the row label can appear.
    const std::string row = std::to_string(entry.row);
    const std::string full = entry.mnemonic.empty() ? row : row + ": " + entry.mnemonic;
    for (const std::string* label : {&full, &row})
        if (static_cast<double>(label->size()) * kCharWidth + 6 <= width) return *label;
    return {};
}

void rect(std::string& svg, double x, double width, const std::string& fill, const std::string& title,
          const char* extra = "")
{
    // extra is pasted verbatim after the fill attribute, so it must begin with a space.
    svg += "<rect x=\"" + number(x) + "\" y=\"" + number(kBarTop) + "\" width=\"" + number(width) + "\" height=\"" +
           number(kBarHeight) + "\" fill=\"" + fill + "\"" + extra + ">";
    // An empty title writes no title element, so the rect shows no hover text.
    if (!title.empty()) svg += "<title>" + html_escape(title) + "</title>";
    svg += "</rect>";
}

void text(std::string& svg, double x, double y, const std::string& content, const char* anchor, const char* cls)
{
    svg += "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" text-anchor=\"" + anchor + "\" class=\"" + cls +
           "\">" + html_escape(content) + "</text>";
}

} // namespace

std::string io_bar_caption(const IoMap& map, bool inputs, const MessageTable& texts)
{
    const IoTotal& total = map.total(inputs);
    // The inputs fill the converter's produced data, sized by its "Number Byte Out", and the other way round.
    return texts[inputs ? Msg_Num_Input : Msg_Num_Output] + " \u2192 " +
           texts[inputs ? Msg_Number_Byte_Out : Msg_Number_Byte_In] + ": " + std::to_string(total.used) + " / " +
           std::to_string(total.limit);
}

std::string io_slice_description(const IoMapEntry& entry, bool inputs, const MessageTable& texts)
{
    const IoSlice& slice = entry.slice(inputs);
    // The parts are separated by middle dots, and the mnemonic part is added only when it is
    // non-empty.
    std::string head = texts[Msg_Row_Number] + " " + std::to_string(entry.row) + " \u00B7 " + dotted(entry.ip);
    if (!entry.mnemonic.empty()) head += " \u00B7 " + entry.mnemonic;
    // byte_range returns empty for a zero count, so an empty slice shows both labels with nothing
    // after the colon.
    return head + "\n" + texts[Msg_Slave_Bytes] + ": " + byte_range(slice.slave_start, slice.count) + "\n" +
           texts[Msg_DeviceNet_Bytes] + ": " + byte_range(slice.devicenet_offset, slice.count);
}

std::string io_bar_svg(const SlaveIoMap& checked, bool inputs, const MessageTable& texts)
{
    const IoBar bar = io_bar(checked.map, inputs);
    // The two bars share one HTML page, so each direction needs its own pattern id for url(#...)
    // to find its own pattern.
    const std::string hatch = inputs ? "hatch-in" : "hatch-out";
    std::string svg = "<svg class=\"io-bar\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + number(kWidth) +
                      " " + number(kHeight) + "\" role=\"img\" aria-label=\"" +
                      html_escape(io_bar_caption(checked.map, inputs, texts)) + "\">";
    // The hatch is 3-unit stripes repeated every 8 units, rotated 45 degrees, in the overflow red
    // at 60% opacity.
    svg += "<defs><pattern id=\"" + hatch +
           "\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\" patternTransform=\"rotate(45)\">"
           "<rect width=\"3\" height=\"8\" fill=\"" +
           html_colour(kOverflowColour) + "\" fill-opacity=\"0.6\"/></pattern></defs>";
    for (const BarSegment& segment : bar.segments) {
        const double x = x_of(segment.first, bar);
        // The width floor of 1 unit keeps a tiny slice visible. For example, 1 byte on a scale of
        // 2000 is 0.5 units and is drawn as 1.
        const double width = std::max(x_of(segment.end, bar) - x, 1.0);
        if (segment.kind == BarSegment::Kind::Unused) {
            rect(svg, x, width, html_colour(kUnusedColour),
                 texts[Msg_DeviceNet_Bytes] + ": " + byte_range(segment.first, segment.end - segment.first));
            continue;
        }
        // For Slice and Overflow segments, io_bar set entry to the loop index, so it indexes the
        // same map's entries.
        const IoMapEntry& entry = checked.map.entries[static_cast<std::size_t>(segment.entry)];
        const bool overflow = segment.kind == BarSegment::Kind::Overflow;
        const std::string title = io_slice_description(entry, inputs, texts);
        rect(svg, x, width, html_colour(overflow ? kOverflowColour : slice_colour(segment.entry)), title,
             " stroke=\"#FFFFFF\" stroke-width=\"1\"");
        // The hatch rect is drawn over the fill and carries the same title, so the hover text
        // stays.
        if (checked.refused(entry.row)) rect(svg, x, width, "url(#" + hatch + ")", title);
        // The fit test uses this segment's width, so an entry split at the limit may get a label
        // in each part, in one, or in neither.
        if (const std::string label = slice_label(entry, width); !label.empty())
            text(svg, x + width / 2, kBarTop + kBarHeight / 2 + 5.5, label, "middle",
                 overflow ? "label over" : "label");
    }
    // The scale exceeds the limit only when some slice ends past it. In that case a black line
    // marks the limit and reaches 4 units below the bar.
    if (bar.scale > bar.limit) {
        const double at = x_of(bar.limit, bar);
        svg += "<line x1=\"" + number(at) + "\" y1=\"0\" x2=\"" + number(at) + "\" y2=\"" +
               number(kBarTop + kBarHeight + 4) + "\" stroke=\"#000000\" stroke-width=\"2\"/>";
    }
    const double ticks_y = kBarTop + kBarHeight + 19;
    text(svg, 0, ticks_y, "0", "start", "tick");
    const double limit_x = x_of(bar.limit, bar);
    // When no slice passes the limit, limit_x is 1000. Within 40 units of the right edge the tick
    // is end-anchored so its text stays inside the view box.
    if (bar.limit > 0)
        text(svg, limit_x, ticks_y, std::to_string(bar.limit), limit_x > kWidth - 40 ? "end" : "middle", "tick");
    // The furthest slice end is printed at the right edge with the over class, which colours it
    // red.
    if (bar.scale > bar.limit) text(svg, kWidth, ticks_y, std::to_string(bar.scale), "end", "tick over");
    return svg + "</svg>";
}

} // namespace mirvane
