/*
 * Serves the chooser's rows as a read-only Qt table model. set_rows replaces every row inside a
 * model reset, so views drop stale indexes and selections. set_headers only signals a header
 * refresh. The column count comes from the size of the EdsConnectionRow tuple type, and the header
 * texts come from whatever list was set last.
 */
#include "gui/slaves/eds_connection_model.h"

#include "gui/widgets/accessible_names.h"

namespace mirvane::gui {

namespace {
constexpr int kColumns = static_cast<int>(std::tuple_size_v<EdsConnectionRow>);
}

void EdsConnectionModel::set_rows(std::vector<EdsConnectionRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void EdsConnectionModel::set_headers(const QStringList& headers)
{
    headers_ = headers;
    // Every column is signalled, whatever the list's length; headerData returns nothing for
    // sections past the end of the list.
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

int EdsConnectionModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int EdsConnectionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant EdsConnectionModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::AccessibleTextRole && index.isValid()) return cell_reading(index);
    // Other roles, and rows past the end, give an empty QVariant instead of reaching row_cells.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return QString::fromStdString(row_cells(index.row())[static_cast<std::size_t>(index.column())]);
}

QVariant EdsConnectionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= headers_.size())
        return {};
    return headers_[section];
}

Qt::ItemFlags EdsConnectionModel::flags(const QModelIndex& index) const
{
    // Cells can be selected but never edited; an invalid index has no flags.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace mirvane::gui
