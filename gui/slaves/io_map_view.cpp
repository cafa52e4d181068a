/*
 * A widget that stacks the inputs bar above the outputs bar and draws both from the one stored
 * map, building a temporary IoBarPainter for each paint or tool-tip lookup. bar_area places both
 * bars for painting and for hit-testing, so tool-tips match what is shown. set_map replaces the
 * map and schedules a repaint.
 */
#include "gui/slaves/io_map_view.h"

#include "gui/slaves/io_map_painter.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace mirvane::gui {
namespace {

constexpr int kMargin = 16;
constexpr int kGap = 8;

} // namespace

IoMapView::IoMapView(const MessageTable& texts, QWidget* parent) : QWidget(parent), texts_(texts)
{
    setObjectName(QStringLiteral("IoMapView"));
    setMouseTracking(true);
}

void IoMapView::set_map(SlaveIoMap checked)
{
    checked_ = std::move(checked);
    update();
}

QRect IoMapView::bar_area(bool inputs) const
{
    // Inputs sit at the top gap, and outputs one bar height and one gap lower. With kHeight 84 and
    // kGap 8, outputs start at 8 + 84 + 8 = 100.
    const int top = kGap + (inputs ? 0 : IoBarPainter::kHeight + kGap);
    return {kMargin, top, width() - 2 * kMargin, IoBarPainter::kHeight};
}

QString IoMapView::tooltip_at(const QPoint& pos) const
{
    for (const bool inputs : {true, false})
        if (QString tip = IoBarPainter(checked_, inputs, texts_).tooltip(bar_area(inputs), pos); !tip.isEmpty())
            return tip;
    return {};
}

QSize IoMapView::sizeHint() const
{
    // Height is two bars plus three gaps: 2 × 84 + 3 × 8 = 192.
    return {900, 2 * IoBarPainter::kHeight + 3 * kGap};
}

void IoMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const bool inputs : {true, false})
        IoBarPainter(checked_, inputs, texts_).paint(painter, bar_area(inputs));
}

bool IoMapView::event(QEvent* event)
{
    // ToolTip events are answered here and marked handled; an empty tip hides any tip still shown.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = tooltip_at(help->pos());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

} // namespace mirvane::gui
