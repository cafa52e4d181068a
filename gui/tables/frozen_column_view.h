#pragma once

#include <QTableView>

namespace mirvane::gui {

// Column 0 of a table view, drawn over the view's left edge so the row
// numbers stay in sight while the other columns scroll. Shares the view's
// model and selection model, has no scroll bars of its own and follows the
// view's vertical scrolling, row heights, column 0 width and size. Never
// takes the keyboard focus: a click here leaves the focus on the view.
class FrozenColumnView : public QTableView {
public:
    explicit FrozenColumnView(QTableView* view);

    // Shows column 0 only, at the view's width; after the columns changed.
    void sync_columns();
    void update_geometry();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* view_;
};

} // namespace mirvane::gui
