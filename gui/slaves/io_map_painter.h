#pragma once

#include "core/lang/message_table.h"
#include "core/report/io_bar.h"
#include "core/report/slave_io_map.h"

#include <QRect>
#include <QString>

class QPainter;

namespace mirvane::gui {

// The picture of one direction of the I/O map inside `area`: the caption
// above, the bar with each slave's slice in its colour and labelled with its
// row (and mnemonic where it fits), rows the check refuses hatched, the unused
// tail grey, bytes past the limit red, and the byte scale below. The HTML
// report draws the same bar in SVG.
class IoBarPainter {
public:
    static constexpr int kHeight = 84; // caption, bar and scale

    IoBarPainter(const SlaveIoMap& checked, bool inputs, const MessageTable& texts);

    void paint(QPainter& painter, const QRect& area) const;
    // What the slice or tail under `pos` says; empty elsewhere.
    QString tooltip(const QRect& area, const QPoint& pos) const;

private:
    QRect bar_rect(const QRect& area) const;
    int x_of(std::int64_t byte, const QRect& bar) const;

    const SlaveIoMap& checked_;
    bool inputs_;
    const MessageTable& texts_;
    IoBar shape_;
};

} // namespace mirvane::gui
