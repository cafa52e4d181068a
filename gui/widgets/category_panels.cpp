/*
 * Collapsible panels stacked in a scroll area. Each CategoryPanel owns a painted header and a
 * body; toggling the header resizes the panel and asks its group to re-stack every visible panel
 * and resize the scrolled content to their total height. The group filters its controls' events,
 * so wheel turns scroll the group and focused controls scroll into view. Call fit_to after the
 * body's controls are placed, and watch_controls after all panels are filled.
 */
#include "gui/widgets/category_panels.h"

#include "gui/widgets/house_style.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace mirvane::gui {

namespace {
const QColor kHeaderGradient(231, 216, 216);
const QColor kChevronHot(Qt::red);
constexpr int kPanelMargin = 12;
constexpr int kWheelNotch = 120; // angle delta of one wheel notch
} // namespace

// Gradient band with the caption on the left and a chevron on the right
// (pointing up while the panel is expanded, down while collapsed).
class CategoryPanelHeader : public QWidget {
public:
    explicit CategoryPanelHeader(CategoryPanel* panel) : QWidget(panel), panel_(panel)
    {
        setFont(style::verdana(15, true));
        setCursor(Qt::PointingHandCursor);
        setMouseTracking(true);
    }

    QString caption;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, style::kBackground);
        gradient.setColorAt(1, kHeaderGradient);
        p.fillRect(rect(), gradient);
        p.setPen(style::kTitleGrey);
        p.drawText(rect().adjusted(8, 0, -30, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);

        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(hot_ ? kChevronHot : style::kTitleGrey, 2));
        const int cx = width() - 16;
        const int cy = height() / 2;
        // Collapsed gives dy = 2, so the middle point sits below the ends and the chevron points
        // down; expanded flips it up.
        const int dy = panel_->collapsed() ? 2 : -2;
        p.drawPolyline(QPolygon({QPoint(cx - 5, cy - dy), QPoint(cx, cy + dy), QPoint(cx + 5, cy - dy)}));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Only a release inside the header toggles, so pressing and then dragging off the header
        // cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            panel_->set_collapsed(!panel_->collapsed());
    }
    void enterEvent(QEnterEvent*) override { set_hot(true); }
    void leaveEvent(QEvent*) override { set_hot(false); }

private:
    void set_hot(bool hot)
    {
        hot_ = hot;
        update();
    }

    CategoryPanel* panel_;
    bool hot_ = false;
};

CategoryPanel::CategoryPanel(const QString& object_name, CategoryPanelGroup* group, QWidget* parent)
    : QWidget(parent), group_(group), header_(new CategoryPanelHeader(this)), body_(new QWidget(this)),
      expanded_height_(CategoryPanelGroup::kHeaderHeight + kPanelMargin)
{
    setObjectName(object_name);
    body_->setObjectName(object_name + QStringLiteral("_Body"));
    resize(parent->width(), expanded_height_);
}

void CategoryPanel::set_caption(const QString& caption)
{
    header_->caption = caption;
    header_->update();
}

QString CategoryPanel::caption() const
{
    return header_->caption;
}

void CategoryPanel::set_collapsed(bool collapsed)
{
    // The early return keeps repeated calls with the same state from emitting the signal again.
    if (collapsed == collapsed_) return;
    collapsed_ = collapsed;
    body_->setVisible(!collapsed);
    // Resizing triggers resizeEvent, and arrange then moves the panels below up or down by the
    // change.
    resize(width(), collapsed ? CategoryPanelGroup::kHeaderHeight : expanded_height_);
    header_->update();
    group_->arrange();
    emit collapsed_changed(collapsed);
}

void CategoryPanel::fit_to(const QWidget* lowest)
{
    // The control's y is in body coordinates, so the header is added back. For example, a control
    // at y = 100 with height 20 gives 120 + 24 + 12 = 156.
    expanded_height_ = lowest->y() + lowest->height() + CategoryPanelGroup::kHeaderHeight + kPanelMargin;
    // A collapsed panel keeps the header height; the new expanded height is used when it next
    // expands.
    if (!collapsed_) resize(width(), expanded_height_);
    group_->arrange();
}

void CategoryPanel::resizeEvent(QResizeEvent*)
{
    const int header = CategoryPanelGroup::kHeaderHeight;
    header_->setGeometry(0, 0, width(), header);
    // The body is sized from the expanded height rather than the current one, so while collapsed
    // it keeps its layout and is clipped by the panel.
    body_->setGeometry(0, header, width(), std::max(0, expanded_height_ - header));
}

CategoryPanelGroup::CategoryPanelGroup(const QString& object_name, QWidget* parent)
    : QScrollArea(parent), content_(new QWidget)
{
    setObjectName(object_name);
    setFrameShape(QFrame::NoFrame);
    // Not a stop of its own: the dialog opens in, and Tab walks, the panels'
    // fields (the group still scrolls each one into view).
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(kLineStep);
    verticalScrollBar()->setTracking(true);
    // The content is sized only by arrange, not by the viewport.
    setWidgetResizable(false);
    content_->setObjectName(object_name + QStringLiteral("_Content"));
    setWidget(content_);
}

CategoryPanel* CategoryPanelGroup::add_panel(const QString& object_name)
{
    auto* panel = new CategoryPanel(object_name, this, content_);
    panels_.append(panel);
    arrange();
    return panel;
}

void CategoryPanelGroup::arrange()
{
    const int width = viewport()->width();
    int top = 0;
    for (CategoryPanel* panel : panels_) {
        // Hidden panels take no space in the stack.
        if (panel->isHidden()) continue;
        panel->setGeometry(0, top, width, panel->height());
        top += panel->height();
    }
    content_->resize(width, top);
}

void CategoryPanelGroup::watch_controls()
{
    // Only controls that exist at this call are filtered; controls added later are not.
    for (QWidget* control : content_->findChildren<QWidget*>())
        control->installEventFilter(this);
}

void CategoryPanelGroup::scroll_by_wheel(const QWheelEvent* event)
{
    wheel_remainder_ += event->angleDelta().y();
    // Integer division leaves partial notches in the remainder. Three high-resolution deltas of 40
    // add up to one notch; a delta of −60 gives zero notches and keeps −60.
    const int notches = wheel_remainder_ / kWheelNotch;
    wheel_remainder_ -= notches * kWheelNotch;
    const int lines = QApplication::wheelScrollLines();
    if (notches == 0 || lines < 1) return;
    // A positive delta means the wheel turned away from the user, so the view scrolls up. With
    // three wheel lines, one notch makes three 8-pixel steps, 24 pixels in all.
    const auto action = notches > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    for (int i = 0; i < std::abs(notches) * lines; ++i)
        verticalScrollBar()->triggerAction(action);
}

void CategoryPanelGroup::wheelEvent(QWheelEvent* event)
{
    scroll_by_wheel(event);
    event->accept();
}

bool CategoryPanelGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        scroll_by_wheel(static_cast<QWheelEvent*>(event));
        event->accept(); // else the event travels on to the parents, the group among them
        // Returning true keeps the wheel event from reaching the control.
        return true;
    }
    if (event->type() == QEvent::FocusIn)
        if (auto* control = qobject_cast<QWidget*>(watched)) ensureWidgetVisible(control);
    return QScrollArea::eventFilter(watched, event);
}

void CategoryPanelGroup::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // A new viewport width is passed on to every panel by re-stacking them.
    arrange();
}

} // namespace mirvane::gui
