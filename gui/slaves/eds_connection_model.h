/*
 * Declares the table model behind the EDS connection chooser. The dialog pushes rows and headers
 * in, and views read them back through the QAbstractTableModel overrides.
 */
#pragma once

#include "core/slaves/eds_import.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace mirvane::gui {

// The read-only rows of the EDS connection chooser: nine text cells each.
class EdsConnectionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void set_rows(std::vector<EdsConnectionRow> rows);
    void set_headers(const QStringList& headers);
    // Uses at(), so a row out of range throws std::out_of_range; data checks the row against
    // rowCount before calling this.
    const EdsConnectionRow& row_cells(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Each row's cells are held in column order and indexed by column number in data.
    std::vector<EdsConnectionRow> rows_;
    QStringList headers_;
};

} // namespace mirvane::gui
