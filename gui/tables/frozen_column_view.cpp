#include "gui/tables/frozen_column_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace mirvane::gui {

FrozenColumnView::FrozenColumnView(QTableView* view) : QTableView(view), view_(view)
{
    setModel(view->model());
    QItemSelectionModel* own_selection = selectionModel();
    setSelectionModel(view->selectionModel());
    delete own_selection;

    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(view->selectionMode());
    setSelectionBehavior(view->selectionBehavior());
    // The view scrolls to the current cell; this one only follows it.
    setAutoScroll(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(view->verticalScrollMode());
    setWordWrap(view->wordWrap());
    setCornerButtonEnabled(false);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(view->verticalHeader()->defaultSectionSize());

    QHeaderView* header = horizontalHeader();
    QHeaderView* view_header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(view_header->minimumSectionSize());

    // Column 0's width is one value, whichever header the user drags.
    connect(view_header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column != 0) return;
        setColumnWidth(0, width);
        update_geometry();
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column == 0) view_->setColumnWidth(0, width);
    });
    connect(view->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { setRowHeight(row, height); });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, view->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(view->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(model(), &QAbstractItemModel::modelReset, this, &FrozenColumnView::sync_columns);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &FrozenColumnView::sync_columns);

    // The view's cells pass under this one; its viewport resizes with the
    // dialog and whenever a scroll bar comes or goes.
    view->viewport()->stackUnder(this);
    view->viewport()->installEventFilter(this);
    sync_columns();
    show();
}

void FrozenColumnView::sync_columns()
{
    for (int c = 0; c < model()->columnCount(); ++c)
        setColumnHidden(c, c != 0);
    setColumnWidth(0, view_->columnWidth(0));
    update_geometry();
}

void FrozenColumnView::update_geometry()
{
    QHeaderView* view_header = view_->horizontalHeader();
    horizontalHeader()->setFixedHeight(view_header->height());
    const QWidget* cells = view_->viewport();
    setGeometry(cells->x(), cells->y() - view_header->height(), view_->columnWidth(0),
                cells->height() + view_header->height());
    verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
}

bool FrozenColumnView::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: while the table view is being destroyed it still sends
    // events here, and asking it for its viewport then is undefined behaviour.
    if (event->type() == QEvent::Resize && watched == view_->viewport()) update_geometry();
    return QTableView::eventFilter(watched, event);
}

} // namespace mirvane::gui
