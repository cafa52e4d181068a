/*
 * Draws one direction (inputs or outputs) of a checked slave I/O map with QPainter, and finds the
 * slice under a point for tool-tips. The constructor computes the bar's shape once with io_bar.
 * paint and tooltip both place bytes through bar_rect and x_of, so what is hit-tested is exactly
 * what was drawn. The painter keeps references to the map and the message table, so both must
 * outlive it; the view and the report export build a fresh painter for each use. Inside the area
 * the caption strip comes first, then the bar, then the byte scale.
 */
#include "gui/slaves/io_map_painter.h"

#include "core/report/io_map_svg.h"
#include "gui/widgets/house_style.h"

#include <QFontMetrics>
#include <QPainter>

namespace mirvane::gui {
namespace {

// The bar starts this many pixels below the area's top; the caption is drawn into this strip.
constexpr int kCaptionHeight = 22;
constexpr int kBarHeight = 36;
constexpr int kDeviceNetBytesMsg = 894;

// QColor::fromRgb ignores the alpha byte of a QRgb, so every colour built here is opaque.
QColor colour(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace

// The shape is derived once here; the map and texts are held by reference, not copied.
IoBarPainter::IoBarPainter(const SlaveIoMap& checked, bool inputs, const MessageTable& texts)
    : checked_(checked), inputs_(inputs), texts_(texts), shape_(io_bar(checked.map, inputs))
{
}

QRect IoBarPainter::bar_rect(const QRect& area) const
{
    return {area.left(), area.top() + kCaptionHeight, area.width(), kBarHeight};
}

// Linear mapping of a byte offset onto the bar's width, scaled by shape_.scale bytes, computed in
// double so the product cannot overflow int, then truncated. Example: a bar 868 px wide at left 16
// with scale 512 puts byte 256 at 16 + 434 = 450.
int IoBarPainter::x_of(std::int64_t byte, const QRect& bar) const
{
    return bar.left() + static_cast<int>(static_cast<double>(bar.width()) * static_cast<double>(byte) /
                                         static_cast<double>(shape_.scale));
}

void IoBarPainter::paint(QPainter& painter, const QRect& area) const
{
    const IoBar& shape = shape_;
    const QRect bar = bar_rect(area);
    // save and restore leave the caller's pen, font and hints as they were; without antialiasing,
    // slice edges fall on whole pixels.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The caption turns dark red when this direction's total is over its limit.
    const bool over = checked_.map.total(inputs_).over();
    painter.setFont(style::verdana(12, true));
    painter.setPen(over ? colour(kOverflowColour).darker(130) : QColor(Qt::black));
    painter.drawText(QRect(area.left(), area.top(), area.width(), kCaptionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(io_bar_caption(checked_.map, inputs_, texts_)));

    painter.setFont(style::verdana(11));
    const QFontMetrics metrics(painter.font());
    for (const BarSegment& segment : shape.segments) {
        const int left = x_of(segment.first, bar);
        // Width is at least 1 px so even a very small slice stays visible and can be hovered.
        const QRect piece(left, bar.top(), std::max(x_of(segment.end, bar) - left, 1), bar.height());
        if (segment.kind == BarSegment::Kind::Unused) {
            painter.fillRect(piece, colour(kUnusedColour));
            continue;
        }
        // Every segment that is not the unused tail indexes into the map's entries.
        const IoMapEntry& entry = checked_.map.entries[static_cast<std::size_t>(segment.entry)];
        const bool overflow = segment.kind == BarSegment::Kind::Overflow;
        painter.fillRect(piece, colour(overflow ? kOverflowColour : slice_colour(segment.entry)));
        // A refused row keeps its fill colour and gets a red diagonal hatch drawn over it.
        if (checked_.refused(entry.row)) painter.fillRect(piece, QBrush(colour(kOverflowColour), Qt::BDiagPattern));
        painter.setPen(Qt::white);
        // A white line on each slice's right edge separates neighbouring slices of similar colour.
        painter.drawLine(piece.topRight(), piece.bottomRight());
        const QString row = QString::number(entry.row);
        const QString full =
            entry.mnemonic.empty() ? row : row + QStringLiteral(": ") + QString::fromStdString(entry.mnemonic);
        // Tries "row: mnemonic" first, then the row alone; the first that fits with 6 px to spare
        // is drawn, and if neither fits the slice has no label.
        for (const QString& label : {full, row}) {
            if (metrics.horizontalAdvance(label) + 6 > piece.width()) continue;
            painter.setPen(Qt::black);
            painter.drawText(piece, Qt::AlignCenter, label);
            break;
        }
    }
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // The rectangle is shrunk by one pixel so a 1 px outline stays inside the bar instead of
    // spilling past its right and bottom edges.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    // Only when the scale runs past the limit, a 2 px tick at the limit marks where overflowing
    // bytes begin, reaching 3 px above and below the bar.
    if (shape.scale > shape.limit) {
        const int at = x_of(shape.limit, bar);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(at, bar.top() - 3, at, bar.bottom() + 3);
    }

    painter.setFont(style::verdana(10));
    painter.setPen(QColor(0x44, 0x44, 0x44));
    const QRect scale(area.left(), bar.bottom() + 4, area.width(), 16);
    painter.drawText(scale, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"));
    const int limit_x = x_of(shape.limit, bar);
    if (shape.limit > 0) {
        const QString limit = QString::number(shape.limit);
        const int width = painter.fontMetrics().horizontalAdvance(limit);
        // The limit number is centred on its tick but clamped to keep at least one label width
        // from each edge, so it does not run into the "0" at the left or the total at the right.
        const int left = std::clamp(limit_x - width / 2, area.left() + width, area.right() - width);
        painter.drawText(QRect(left, scale.top(), width + 2, scale.height()), Qt::AlignLeft | Qt::AlignTop, limit);
    }
    // The total scale is printed at the right end only when it exceeds the limit, in the overflow
    // colour.
    if (shape.scale > shape.limit) {
        painter.setPen(colour(kOverflowColour).darker(130));
        painter.drawText(scale, Qt::AlignRight | Qt::AlignTop, QString::number(shape.scale));
    }
    painter.restore();
}

// Returns the first segment whose pixel span contains pos.x(). Spans use the same 1 px minimum as
// paint, so a tiny slice drawn on screen can also be found.
QString IoBarPainter::tooltip(const QRect& area, const QPoint& pos) const
{
    const QRect bar = bar_rect(area);
    if (!bar.contains(pos)) return {};
    for (const BarSegment& segment : shape_.segments) {
        if (pos.x() < x_of(segment.first, bar) ||
            pos.x() >= std::max(x_of(segment.end, bar), x_of(segment.first, bar) + 1))
            continue;
        // The unused tail reports the free bytes as a range starting at segment.first, with a
        // length of end minus first.
        if (segment.kind == BarSegment::Kind::Unused)
            return QString::fromStdString(texts_[kDeviceNetBytesMsg] + ": " +
                                          byte_range(segment.first, segment.end - segment.first));
        const IoMapEntry& entry = checked_.map.entries[static_cast<std::size_t>(segment.entry)];
        return QString::fromStdString(io_slice_description(entry, inputs_, texts_));
    }
    return {};
}

} // namespace mirvane::gui
