#pragma once

#include "core/tables/rule_table.h"

#include <QAbstractTableModel>
#include <QStringListModel>

#include <functional>
#include <memory>
#include <vector>

namespace mirvane::gui {

// The data rows of a RuleTable as a Qt model: model row i is table row i + 1,
// model column c is real column c (hidden columns are hidden by the view).
// Row 0 of the table gives the horizontal header, its hints the header
// tool-tips. Check-box columns answer CheckStateRole ("Y" = checked). The
// drop-down items of each column live in one shared list model, so an editor
// never copies thousands of items.
class RuleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RuleTableModel(RuleTable& table, QObject* parent = nullptr);

    RuleTable& table() { return table_; }
    const RuleTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The shared items of column c (empty model for other kinds).
    QStringListModel* items_model(int column) const;

    // After the table changed behind the model's back (reset, file read,
    // texts, item lists).
    void refresh();
    // Writes one cell and tells the views.
    void set_cell(int row, int column, const std::string& text);

    // The row operations, told to the views as rows removed and inserted (the
    // table keeps its capacity, so each removal is paired with an insertion).
    // `change` performs the operation on the table between the signals. Table
    // rows outside 1..rule_rows do nothing.
    // Delete: table row `row` goes, the rows below move up, an empty row
    // comes in at the end.
    void delete_row(int row, const std::function<void()>& change);
    // Insert: the last row goes, an empty row comes in at `row`, the rows
    // from it move down.
    void insert_row(int row, const std::function<void()>& change);
    // Paste (or any change confined to one row's value columns).
    void rewrite_row(int row, const std::function<void()>& change);

    // Model index of table cell (row, column).
    QModelIndex cell_index(int row, int column) const { return index(row - 1, column); }

signals:
    // The user changed a cell (typed, chose or ticked); table row and column.
    void cell_edited(int row, int column);

private:
    void rebuild_items();
    // The row numbers of column 0 stay where they are: a row operation moves
    // them with the rows while the views are told, then puts them back.
    std::vector<std::string> row_numbers() const;
    void restore_row_numbers(const std::vector<std::string>& numbers, int first_model_row);

    int pending_rows_ = 0; // rows removed and not yet inserted back, during a row operation

    RuleTable& table_;
    std::vector<std::unique_ptr<QStringListModel>> items_;
    std::vector<std::vector<std::string>> items_source_; // what `items_` were built from
};

} // namespace mirvane::gui
