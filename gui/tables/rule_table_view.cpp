/*
 * Shows a RuleTable as an editable grid, with a RuleTableModel and a RuleTableDelegate owned by
 * the view and a FrozenColumnView that keeps column 0 over the left edge. Construction fixes the
 * editing, selection and header behaviour. It routes header double-clicks and cell clicks from
 * both views to this view's handlers, then applies the table's shape. Enter movement and column
 * fitting read the Settings reference at each event. scrollTo shifts the view so that no cell
 * stays under the frozen column. Callers wrap the model's row operations in keep_cursor so the
 * current cell and the selection stay put.
 */
#include "gui/tables/rule_table_view.h"

#include "core/project/settings.h"
#include "core/tables/rule_table_ops.h"
#include "gui/tables/frozen_column_view.h"
#include "gui/tables/rule_table_delegate.h"
#include "gui/tables/rule_table_model.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace mirvane::gui {

RuleTableView::RuleTableView(RuleTable& table, const Settings& settings, QWidget* parent)
    : QTableView(parent), settings_(settings)
{
    // The model and the delegate are children of the view and are deleted with it. They do not own
    // the table.
    model_ = new RuleTableModel(table, this);
    delegate_ = new RuleTableDelegate(*model_, this);
    setModel(model_);
    setItemDelegate(delegate_);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed makes typing on a selected cell start editing it straight away.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab leaves the table for the dialog's buttons, as in a classic grid;
    // arrow keys (and Enter, when the user enables it) move between cells.
    setTabKeyNavigation(false);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 6 pixels, so they cannot be dragged to
    // another size.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    QHeaderView* header = horizontalHeader();
    header->setFixedHeight(kHeaderHeight);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The sections do not respond to clicks, so a header click neither sorts nor selects a column.
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(8);

    // Pixel steps, so no column ever hides half under the frozen one.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    frozen_ = new FrozenColumnView(this);
    // Both views act alike: fitting a column is the user's option, whether on
    // the section or on its edge, and a click on a row number selects the row.
    for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(frozen_)}) {
        QHeaderView* columns = view->horizontalHeader();
        // This removes every connection made to this signal, including the column fit that
        // QTableView connects by default. Fitting then depends only on the user's option.
        disconnect(columns, &QHeaderView::sectionHandleDoubleClicked, nullptr, nullptr);
        connect(columns, &QHeaderView::sectionHandleDoubleClicked, this, &RuleTableView::header_double_click);
        connect(columns, &QHeaderView::sectionDoubleClicked, this, &RuleTableView::header_double_click);
        connect(view, &QTableView::clicked, this, &RuleTableView::cell_clicked);
    }

    apply_spec();
    // Each grid starts on the first data row, in the first value column.
    set_current_cell(1, 1);
}

RuleTable& RuleTableView::table()
{
    return model_->table();
}

void RuleTableView::apply_spec()
{
    const RuleTable& t = model_->table();
    for (int c = 0; c < t.column_count(); ++c) {
        // Column 0 is never hidden, even if its shape is marked hidden.
        setColumnHidden(c, c > 0 && t.column(c).hidden);
        if (!widths_applied_) setColumnWidth(c, t.column(c).width);
    }
    widths_applied_ = true;
    // The frozen copy follows the new hidden flags and widths before the model refreshes its texts
    // and items.
    frozen_->sync_columns();
    model_->refresh();
}

void RuleTableView::refresh()
{
    model_->refresh();
}

int RuleTableView::current_row() const
{
    const QModelIndex index = currentIndex();
    // The result is a table row, and 0 when there is no current index. is_data_row in the callers
    // rejects 0.
    return index.isValid() ? index.row() + 1 : 0;
}

int RuleTableView::current_column() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.column() : 0;
}

void RuleTableView::set_current_cell(int row, int column)
{
    const QModelIndex index = model_->cell_index(row, column);
    // An invalid position, such as row 0 or a row past the end, leaves the current cell unchanged.
    if (index.isValid()) setCurrentIndex(index);
}

void RuleTableView::select_row(int row)
{
    const QModelIndex first = model_->cell_index(row, 0);
    if (!first.isValid()) return;
    const QModelIndex last = model_->cell_index(row, model_->columnCount() - 1);
    // NoUpdate moves the current index without touching the selection. The next call then selects
    // the whole row, column 0 included.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

void RuleTableView::commit_edit()
{
    QWidget* editor = indexWidget(currentIndex());
    // indexWidget also returns a delegate's open editor. Without an editor, or outside the editing
    // state, there is nothing to commit.
    if (!editor || state() != QAbstractItemView::EditingState) return;
    // commitData writes the text through the delegate. Calling the base closeEditor with NoHint
    // skips this class's Enter movement.
    commitData(editor);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void RuleTableView::keep_cursor(const std::function<void()>& change)
{
    // The current cell is saved as a table row, and the selection as model coordinates.
    const int row = current_row();
    const int column = current_column();
    std::vector<std::pair<int, int>> selected;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        selected.emplace_back(index.row(), index.column());
    // During the change Qt moves the current index and the selection along with the shifted rows.
    // Afterwards both are put back at the same coordinates, so the cursor stays on the same row
    // position.
    change();
    QItemSelection selection;
    for (const auto& [r, c] : selected)
        selection.select(model_->index(r, c), model_->index(r, c));
    selectionModel()->setCurrentIndex(model_->cell_index(row, column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> RuleTableView::visible_columns() const
{
    std::vector<int> shown;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!isColumnHidden(c)) shown.push_back(c);
    return shown;
}

QTableView* RuleTableView::frozen_column() const
{
    return frozen_;
}

void RuleTableView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QScrollBar* across = horizontalScrollBar();
    // The horizontal position is saved because the base scrollTo may change it.
    const int left = across->value();
    QTableView::scrollTo(index, hint);
    // Column 0 is always visible in the frozen copy, so only the vertical scroll is kept and the
    // horizontal position goes back to what it was.
    if (index.column() == 0) {
        across->setValue(left);
        return;
    }
    // Example: column 0 is 40 px wide and the cell starts at x = 10 in the viewport. Then 30 px
    // are covered, and the view scrolls 30 px further left.
    const int covered = columnWidth(0) - visualRect(index).left();
    if (covered > 0) across->setValue(across->value() - covered);
}

bool RuleTableView::enter_key()
{
    // Movement works on positions among the shown columns, so hidden columns are skipped.
    const std::vector<int> shown = visible_columns();
    const auto at = std::find(shown.begin(), shown.end(), current_column());
    // When the current column is not among the shown columns, the move starts from position 0.
    const int position = at == shown.end() ? 0 : static_cast<int>(at - shown.begin());
    const EnterKeyResult move = enter_key_move(settings_.enter_jumps_field, true, position, current_row(),
                                               static_cast<int>(shown.size()), model_->table().row_count());
    // enter_key_move returns a position, which is mapped back to a real column through `shown`.
    // Nothing is set when neither the row nor the position changed.
    if (move.consumed && (move.column != position || move.row != current_row()))
        set_current_cell(move.row, shown[static_cast<std::size_t>(move.column)]);
    return move.consumed;
}

void RuleTableView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While an editor is open, Enter belongs to the editor, and closeEditor handles the movement.
    if (enter && state() != QAbstractItemView::EditingState && enter_key()) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void RuleTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in an editor commits with SubmitModelCache: then it moves like Enter on the grid.
    if (hint == QAbstractItemDelegate::SubmitModelCache && settings_.enter_jumps_field) {
        // The editor is closed with NoHint first, so the base does not act on SubmitModelCache
        // itself. enter_key then moves as it would on the grid.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        enter_key();
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void RuleTableView::cell_clicked(const QModelIndex& index)
{
    // Clicks from the frozen copy arrive here too. The model row is turned into a table row before
    // the row is selected.
    if (index.column() == 0) select_row(index.row() + 1);
}

void RuleTableView::header_double_click(int column)
{
    // Only the column of this view is fitted, and only when header_double_click_fits allows it for
    // the current option.
    if (header_double_click_fits(settings_.auto_size_on_double_click, 0)) resizeColumnToContents(column);
}

} // namespace mirvane::gui
