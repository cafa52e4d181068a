/*
 * Installs an event filter on a rule table view's viewport that takes over left double clicks on
 * data cells of one column. While the same event is re-sent to the viewport, the view's
 * double-click edit trigger is off; afterwards the handler gets the row. The filter is parented to
 * the view, so it lasts as long as the view does.
 */
#include "gui/tables/cell_double_click.h"

#include "gui/tables/rule_table_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace mirvane::gui {

namespace {

class CellDoubleClickFilter : public QObject {
public:
    CellDoubleClickFilter(RuleTableView* view, int column, std::function<void(int)> handler)
        : QObject(view), view_(view), column_(column), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // forwarding_ lets the re-sent event through untouched, so the filter does not catch its
        // own sendEvent a second time.
        if (forwarding_ || event->type() != QEvent::MouseButtonDblClick) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = view_->indexAt(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton || !index.isValid() || index.column() != column_) return false;
        // The view still sees the double click, without its edit trigger: that
        // cancels an edit a first click scheduled, and opens none.
        const QAbstractItemView::EditTriggers triggers = view_->editTriggers();
        view_->setEditTriggers(triggers & ~QAbstractItemView::DoubleClicked);
        forwarding_ = true;
        QCoreApplication::sendEvent(watched, event);
        forwarding_ = false;
        view_->setEditTriggers(triggers);
        // Model rows count from 0, while the handler gets index.row() + 1: a click on model row 0
        // passes 1.
        handler_(index.row() + 1);
        // Returning true keeps the original event from reaching the viewport after the forwarded
        // copy.
        return true;
    }

private:
    RuleTableView* view_;
    int column_;
    std::function<void(int)> handler_;
    bool forwarding_ = false;
};

} // namespace

void on_cell_double_click(RuleTableView* view, int column, std::function<void(int row)> handler)
{
    view->viewport()->installEventFilter(new CellDoubleClickFilter(view, column, std::move(handler)));
}

} // namespace mirvane::gui
