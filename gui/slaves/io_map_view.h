#pragma once

#include "core/lang/message_table.h"
#include "core/report/slave_io_map.h"

#include <QWidget>

namespace mirvane::gui {

// The two bars of the I/O map, inputs above outputs, with a tool-tip per slice.
class IoMapView : public QWidget {
    Q_OBJECT
public:
    IoMapView(const MessageTable& texts, QWidget* parent = nullptr);

    void set_map(SlaveIoMap checked);
    const SlaveIoMap& map() const { return checked_; }

    // The tool-tip at `pos`: row, IP address and byte ranges of a slice, or the
    // free bytes of the tail; empty elsewhere.
    QString tooltip_at(const QPoint& pos) const;
    // Where the bar of a direction is drawn, caption and scale included.
    QRect bar_area(bool inputs) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    const MessageTable& texts_;
    SlaveIoMap checked_;
};

} // namespace mirvane::gui
