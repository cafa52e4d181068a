/*
 * Presents the data rows of a RuleTable to Qt views, reading and writing every cell through the
 * table and signalling each change. data and setData move between model row i and table row i + 1,
 * expose check-box columns as check states and keep column 0 read-only. Each row operation wraps a
 * caller's table change between remove and insert signals, shrinking rowCount by pending_rows_ in
 * between, and moves column 0's numbers with the rows before putting them back. rebuild_items
 * keeps one QStringListModel per column and rebuilds it only when that column's items differ from
 * the list it was built from.
 */
#include "gui/tables/rule_table_model.h"

#include "core/base/text_codec.h"
#include "gui/widgets/accessible_names.h"
#include "gui/widgets/gui_context.h"

#include <QBrush>
#include <QColor>
#include <QPalette>

namespace mirvane::gui {

namespace {

// The cell is upper-cased (ASCII only) before being compared with Check_Yes, so the stored text's
// letter case is ignored on that side.
bool is_checked(const std::string& text)
{
    return to_upper_ascii(text) == Check_Yes;
}

} // namespace

RuleTableModel::RuleTableModel(RuleTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table)
{
    // The item models must exist before a delegate asks items_model for a column.
    rebuild_items();
}

int RuleTableModel::rowCount(const QModelIndex& parent) const
{
    // Table row 0 is the header, so it is subtracted. pending_rows_ removes one more row while a
    // row operation sits between its removal and its insertion. With 101 table rows this gives
    // 100, or 99 inside an operation.
    return parent.isValid() ? 0 : table_.row_count() - 1 - pending_rows_;
}

int RuleTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.column_count();
}

QVariant RuleTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int row = index.row() + 1;
    const int column = index.column();
    const ColumnSpec& shape = table_.column(column);
    // Column 0 holds the row numbers and is never treated as a check box, whatever its kind says.
    const bool check_box = column > 0 && shape.kind == CellKind::CheckBox;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A check-box cell shows only its box, but EditRole still returns the raw stored text.
        if (check_box && role == Qt::DisplayRole) return {};
        return qstr(table_.cell(row, column));
    case Qt::CheckStateRole:
        if (!check_box) return {};
        return is_checked(table_.cell(row, column)) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (column == 0 || check_box) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::AccessibleTextRole:
        return cell_reading(index);
    case Qt::BackgroundRole:
        // Column 0 is painted in the default palette's button colour, like a row header.
        // shape.colour gives other columns an optional RGB background.
        if (column == 0) return QBrush(QPalette().color(QPalette::Button));
        if (shape.colour) return QBrush(QColor::fromRgb(*shape.colour));
        return {};
    default:
        return {};
    }
}

bool RuleTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Column 0 holds row numbers and rejects every write.
    if (!index.isValid() || index.column() == 0) return false;
    const int row = index.row() + 1;
    const int column = index.column();
    QString text;
    if (role == Qt::CheckStateRole) {
        // A tick stores Check_Yes or Check_No as text, so a toggled cell only ever holds one of
        // these two values.
        text = QString::fromLatin1(value.value<Qt::CheckState>() == Qt::Checked ? Check_Yes : Check_No);
    } else if (role == Qt::EditRole) {
        text = value.toString();
    } else {
        return false;
    }
    // The table is written first and the views are told next. cell_edited comes last and carries
    // the table row, not the model row, so its listeners act on a model that is already up to
    // date.
    table_.set_cell(row, column, sstr(text));
    emit dataChanged(index, index);
    emit cell_edited(row, column);
    return true;
}

Qt::ItemFlags RuleTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Column 0 can be selected but not edited, which is what lets a click there select the row.
    if (index.column() == 0) return base;
    // Check-box cells are toggled by their check state and never open a text editor.
    if (table_.column(index.column()).kind == CellKind::CheckBox) return base | Qt::ItemIsUserCheckable;
    return base | Qt::ItemIsEditable;
}

QVariant RuleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }
    if (section < 0 || section >= table_.column_count()) return {};
    // Header captions are the cells of table row 0, so writing new texts into that row changes the
    // header after a refresh.
    if (role == Qt::DisplayRole) return qstr(table_.cell(0, section));
    if (role == Qt::ToolTipRole) {
        const std::string& hint = table_.hint(section);
        // An empty hint gives no tool-tip at all, rather than an empty one.
        return hint.empty() ? QVariant() : QVariant(qstr(hint));
    }
    return {};
}

QStringListModel* RuleTableModel::items_model(int column) const
{
    if (column < 0 || column >= static_cast<int>(items_.size())) return nullptr;
    return items_[column].get();
}

void RuleTableModel::rebuild_items()
{
    items_.resize(table_.column_count());
    items_source_.resize(table_.column_count());
    for (int c = 0; c < table_.column_count(); ++c) {
        const std::vector<std::string>& items = table_.column(c).items;
        // An unchanged column is skipped, so a long item list is not rebuilt on each refresh. A
        // model, once created, stays at the same address for as long as the column exists.
        if (items_[c] && items_source_[c] == items) continue;
        QStringList list;
        list.reserve(static_cast<qsizetype>(items.size()));
        for (const std::string& item : items)
            list.append(qstr(item));
        if (!items_[c]) items_[c] = std::make_unique<QStringListModel>();
        items_[c]->setStringList(list);
        items_source_[c] = items;
    }
}

void RuleTableModel::refresh()
{
    rebuild_items();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void RuleTableModel::set_cell(int row, int column, const std::string& text)
{
    table_.set_cell(row, column, text);
    const QModelIndex changed = cell_index(row, column);
    // Table row 0 maps to model row -1, which is invalid, so writing a header cell signals nothing
    // here.
    if (changed.isValid()) emit dataChanged(changed, changed);
}

std::vector<std::string> RuleTableModel::row_numbers() const
{
    std::vector<std::string> numbers;
    // Row 0 is included so that the vector is indexed by table row.
    for (int r = 0; r < table_.row_count(); ++r)
        numbers.push_back(table_.cell(r, 0));
    return numbers;
}

void RuleTableModel::restore_row_numbers(const std::vector<std::string>& numbers, int first_model_row)
{
    // Starting at 1 leaves the header untouched. Each row gets back its own number, so column 0
    // reads the same as before the operation.
    for (int r = 1; r < table_.row_count(); ++r)
        table_.set_cell(r, 0, numbers[static_cast<std::size_t>(r)]);
    emit dataChanged(index(first_model_row, 0), index(rowCount() - 1, 0));
}

void RuleTableModel::delete_row(int row, const std::function<void()>& change)
{
    if (!table_.is_data_row(row)) return;
    const std::vector<std::string> numbers = row_numbers();
    // This is the model row of the last data row. It is taken before anything is removed, because
    // the empty row goes back in at that same position.
    const int last = rowCount() - 1;
    beginRemoveRows({}, row - 1, row - 1);
    change();
    // While the rows move, their numbers move with them, as views expect of moved rows.
    for (int r = row; r < table_.row_count() - 1; ++r)
        table_.set_cell(r, 0, numbers[static_cast<std::size_t>(r) + 1]);
    // Example, deleting row 3 of 5: rows 4 and 5 move up to 3 and 4, carrying "4" and "5". Row 5
    // loses its number, then is removed and put back as the empty row at model row 4.
    // restore_row_numbers then writes "3", "4" and "5" again.
    table_.set_cell(table_.row_count() - 1, 0, {});
    // This is set before endRemoveRows, so rowCount matches the removal even though the table
    // keeps its size.
    pending_rows_ = 1;
    endRemoveRows();
    beginInsertRows({}, last, last);
    pending_rows_ = 0;
    endInsertRows();
    restore_row_numbers(numbers, row - 1);
}

void RuleTableModel::insert_row(int row, const std::function<void()>& change)
{
    if (!table_.is_data_row(row)) return;
    const std::vector<std::string> numbers = row_numbers();
    const int last = rowCount() - 1;
    // The last row leaves first, as it is pushed off the end. The new row is then inserted at
    // model row row - 1.
    beginRemoveRows({}, last, last);
    pending_rows_ = 1;
    endRemoveRows();
    beginInsertRows({}, row - 1, row - 1);
    change();
    // Example, inserting at row 2 of 5: rows 3 to 5 take the numbers "2" to "4" of the rows that
    // moved into them, and row 2 becomes blank. restore_row_numbers then renumbers rows 1 to 5.
    for (int r = table_.row_count() - 1; r > row; --r)
        table_.set_cell(r, 0, numbers[static_cast<std::size_t>(r - 1)]);
    table_.set_cell(row, 0, {});
    pending_rows_ = 0;
    endInsertRows();
    restore_row_numbers(numbers, row - 1);
}

void RuleTableModel::rewrite_row(int row, const std::function<void()>& change)
{
    if (!table_.is_data_row(row)) return;
    change();
    // Only the value columns are signalled, because the row number in column 0 does not change.
    emit dataChanged(cell_index(row, 1), cell_index(row, columnCount() - 1));
}

} // namespace mirvane::gui
