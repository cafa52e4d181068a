#pragma once

#include <QStyledItemDelegate>

namespace mirvane::gui {

class RuleTableModel;

// Editors of a rule table's cells: a line edit for text (with the column's
// length limit), a combo box over the column's shared item model for
// drop-down columns (editable or not), and a centred check box painted in
// place for check-box columns (toggled by a click or the space bar).
class RuleTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RuleTableDelegate(const RuleTableModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // A cell whose text is wider than its column shows the whole text as a tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where the check box of a check-box cell is drawn.
    static QRect check_rect(const QStyleOptionViewItem& option, const QWidget* widget);

private:
    bool is_check_box(const QModelIndex& index) const;

    const RuleTableModel& model_;
};

} // namespace mirvane::gui
