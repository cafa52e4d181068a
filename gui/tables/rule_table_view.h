#pragma once

#include "core/tables/rule_table.h"

#include <QTableView>

#include <functional>
#include <vector>

namespace mirvane {
struct Settings;
}

namespace mirvane::gui {

class RuleTableModel;
class RuleTableDelegate;
class FrozenColumnView;

// The grid of a rule table: in-place editing, centred check boxes,
// drop-downs, hidden columns, header hints, widths and colours from the
// table's shape. Enter moves to the next cell when enter_jumps_field is on; a
// double click on a header fits that column when auto_size_on_double_click is
// on (both read at the moment of the event); a click in column 0 selects the
// row.
class RuleTableView : public QTableView {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 22;

    RuleTableView(RuleTable& table, const Settings& settings, QWidget* parent = nullptr);

    RuleTable& table();
    RuleTableModel* rule_model() const { return model_; }

    // Hidden flags and item lists from the table's shape, and all texts; the
    // widths only the first time, so a width the user set stays for the run.
    void apply_spec();
    // After the table's cells changed outside the view.
    void refresh();

    // Current table row (1..rule_rows) and real column; row 0 when none.
    int current_row() const;
    int current_column() const;
    void set_current_cell(int row, int column);
    // Selects every cell of a table row and makes it current.
    void select_row(int row);

    // True while a cell editor is open.
    bool editing() const { return state() == QAbstractItemView::EditingState; }
    // Writes an open cell editor's text into the table and closes the editor.
    void commit_edit();

    // Runs a change that moves rows under the view (a row operation of the
    // model), keeping the current cell and the selected cells where they were.
    void keep_cursor(const std::function<void()>& change);

    // The columns shown, in order (column 0 first).
    std::vector<int> visible_columns() const;

    // The copy of column 0 kept over the left edge.
    QTableView* frozen_column() const;

    // Keeps a cell clear of the frozen column; column 0 only scrolls the rows.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // enter_key_move from the current cell; true when the key was consumed.
    bool enter_key();
    void header_double_click(int column);
    void cell_clicked(const QModelIndex& index);

    const Settings& settings_;
    RuleTableModel* model_ = nullptr;
    RuleTableDelegate* delegate_ = nullptr;
    FrozenColumnView* frozen_ = nullptr;
    bool widths_applied_ = false;
};

} // namespace mirvane::gui
