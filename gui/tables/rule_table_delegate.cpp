/*
 * Supplies the cell editors and the check-box drawing for rule tables. The choice depends on the
 * column's CellKind, taken from the model's table spec. List columns get a combo box over the
 * column's shared item model, and fixed lists open their popup at once. Text columns get the
 * default editor, with the column's length limit. Check-box columns get no editor: paint draws a
 * centred box, and editorEvent toggles it through setData on CheckStateRole. helpEvent shows a
 * tooltip only for text that is wider than its cell.
 */
#include "gui/tables/rule_table_delegate.h"

#include "gui/tables/rule_table_model.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace mirvane::gui {

namespace {

QComboBox* list_editor(QWidget* parent, QStringListModel* items, bool editable, int max_length)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    // The list is shared by every editor of the column: never copied, never changed here.
    combo->setModel(items);
    if (auto* view = qobject_cast<QListView*>(combo->view())) view->setUniformItemSizes(true);
    // A max_length of 0 or less means the length is not limited.
    if (editable && max_length > 0) combo->lineEdit()->setMaxLength(max_length);
    // A typed text is kept as typed: "default" must not turn into the item "Default" on Enter.
    if (editable && combo->completer()) combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return combo;
}

} // namespace

RuleTableDelegate::RuleTableDelegate(const RuleTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model)
{
}

bool RuleTableDelegate::is_check_box(const QModelIndex& index) const
{
    // Column 0 is never treated as a check box, whatever kind its spec gives.
    return index.column() > 0 && model_.table().column(index.column()).kind == CellKind::CheckBox;
}

QWidget* RuleTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const ColumnSpec& shape = model_.table().column(index.column());
    switch (shape.kind) {
    case CellKind::List:
    case CellKind::EditableList: {
        QComboBox* combo = list_editor(parent, model_.items_model(index.column()), shape.kind == CellKind::EditableList,
                                       shape.max_length);
        // singleShot(0) defers the popup to a later pass of the event loop, after the view has
        // placed and shown the editor.
        if (shape.kind == CellKind::List) QTimer::singleShot(0, combo, &QComboBox::showPopup);
        return combo;
    }
    case CellKind::Text: {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && shape.max_length > 0)
            line->setMaxLength(shape.max_length);
        return editor;
    }
    // Check-box cells get no editor: createEditor returns nullptr, and editorEvent does the
    // toggling.
    case CellKind::CheckBox:
        break;
    }
    return nullptr;
}

void RuleTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) return QStyledItemDelegate::setEditorData(editor, index);
    const QString text = index.data(Qt::EditRole).toString();
    // findText returns -1 for a text that is not in the list, and index -1 clears the selection.
    // An editable combo then gets the text back through setEditText: a cell holding "abc" shows
    // "abc" even though no item matches.
    const int found = combo->findText(text, Qt::MatchExactly);
    combo->setCurrentIndex(found);
    if (combo->isEditable()) combo->setEditText(text);
}

void RuleTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) return QStyledItemDelegate::setModelData(editor, model, index);
    // A fixed list whose cell holds no item keeps its text until an item is chosen.
    if (!combo->isEditable() && combo->currentIndex() < 0) return;
    const QString text = combo->currentText();
    // Closing an editor without a change makes no setData call.
    if (text != index.data(Qt::EditRole).toString()) model->setData(index, text, Qt::EditRole);
}

QRect RuleTableDelegate::check_rect(const QStyleOptionViewItem& option, const QWidget* widget)
{
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionButton button;
    const QRect box = style->subElementRect(QStyle::SE_CheckBoxIndicator, &button, widget);
    // The box has the style's indicator size and is centred in the cell. paint and editorEvent
    // both use this rect, so where the box is drawn and where it reacts to the mouse always match.
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, box.size(), option.rect);
}

void RuleTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!is_check_box(index)) return QStyledItemDelegate::paint(painter, option, index);

    // The cell's background and selection as usual, then the box in the middle.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Clearing HasCheckIndicator stops the style from drawing its own indicator at the cell's
    // side; the centred box is drawn below instead.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionButton box;
    box.rect = check_rect(option, widget);
    // The box is always drawn as enabled. It shows as on only for exactly Qt::Checked, so
    // Qt::PartiallyChecked is drawn as off.
    box.state =
        QStyle::State_Enabled |
        (index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

bool RuleTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (!is_check_box(index)) return QStyledItemDelegate::editorEvent(event, model, option, index);
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A left-button release toggles the box only when it falls inside the box's rect. A click
        // elsewhere in the cell changes nothing.
        toggle = mouse->button() == Qt::LeftButton &&
                 check_rect(option, option.widget).contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Swallow presses on the box so the release alone toggles it.
        return mouse->button() == Qt::LeftButton &&
               check_rect(option, option.widget).contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        // The space bar toggles the current cell whatever the mouse position.
        toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    }
    if (!toggle) return false;
    const bool checked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    // A checked cell is set to Unchecked and any other state to Checked. setData's result is
    // returned as whether the event was handled.
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool RuleTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (event && view && event->type() == QEvent::ToolTip && index.isValid() && !is_check_box(index)) {
        const QString text = index.data(Qt::DisplayRole).toString();
        // The style keeps a margin on both sides of an item's text.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        // For example, if the style metric is 2 the margin is 3. A text 94 pixels wide then needs
        // 100 pixels, so in a 99-pixel cell it shows as a tooltip.
        if (option.fontMetrics.horizontalAdvance(text) + 2 * margin > option.rect.width()) {
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
            return true;
        }
    }
    // Fitting text, check-box cells and all other help events go to the base class.
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace mirvane::gui
