#include "gui/widgets/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QModelIndex>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace mirvane::gui {
namespace {

// Names this pass gave, as opposed to names the dialogs set themselves.
constexpr const char* kGivenName = "mirvane_given_accessible_name";

bool needs_name(QWidget* w)
{
    if (w->focusPolicy() == Qt::NoFocus || w->objectName().startsWith(QLatin1String("qt_"))) return false;
    if (qobject_cast<QLabel*>(w)) return false; // a label reads its own text
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) return false;
    return w->accessibleName().isEmpty() || w->property(kGivenName).toBool();
}

void give_name(QWidget* w, const QString& name)
{
    w->setAccessibleName(name);
    w->setProperty(kGivenName, true);
}

// The label whose text introduces `w`: the nearest one ending left of it on
// the same row, else the nearest one just above it, in the same parent.
QLabel* label_for(QWidget* w)
{
    QWidget* parent = w->parentWidget();
    if (!parent) return nullptr;
    const QRect field = w->geometry();
    QLabel* best = nullptr;
    int best_distance = std::numeric_limits<int>::max();
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QString text = label->text();
        const bool words = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        if (label->isHidden() || !words || !label->pixmap().isNull()) continue; // not the dots between address bytes
        const QRect r = label->geometry();
        int distance = std::numeric_limits<int>::max();
        if (r.right() <= field.left() && r.bottom() >= field.top() && r.top() <= field.bottom())
            distance = field.left() - r.right(); // left, same row
        else if (r.bottom() <= field.top() && field.top() - r.bottom() < 40 && r.left() <= field.right() &&
                 r.right() >= field.left() - 40)
            distance = 1000 + field.top() - r.bottom(); // above
        if (distance < best_distance) {
            best_distance = distance;
            best = label;
        }
    }
    return best;
}

// The caption of the tab page `w` sits on, or the form's title.
QString page_caption(QWidget* w, QWidget* form)
{
    for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (const int i = tabs->indexOf(p); i >= 0) return tabs->tabText(i);
    return form->windowTitle();
}

} // namespace

QString cell_reading(const QModelIndex& index)
{
    const QString header = index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    QString text = index.data(Qt::DisplayRole).toString();
    if (index.data(Qt::CheckStateRole).isValid()) text.clear(); // the cell's checked state says the rest
    return text.isEmpty() ? header : header + QStringLiteral(": ") + text;
}

void name_controls(QWidget* form)
{
    // Pictures: a flag is named by the language beside it, any other by the form.
    for (QLabel* picture : form->findChildren<QLabel*>()) {
        if (picture->window() != form || picture->pixmap().isNull()) continue;
        if (!picture->accessibleName().isEmpty() && !picture->property(kGivenName).toBool()) continue;
        QString name = form->windowTitle();
        for (QLabel* label : picture->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QRect r = label->geometry();
            const QRect p = picture->geometry();
            if (label->pixmap().isNull() && !label->text().isEmpty() && r.left() >= p.right() &&
                r.left() - p.right() < 40 && r.top() <= p.bottom() && r.bottom() >= p.top())
                name = label->text();
        }
        give_name(picture, name);
    }

    QList<QWidget*> unnamed;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->window() == form && needs_name(w)) unnamed << w;

    // Fields behind the same label: the first takes it as buddy, all are numbered.
    QHash<QLabel*, QList<QWidget*>> by_label;
    for (QWidget* w : unnamed) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabWidget*>(w)) continue;
        if (QLabel* label = label_for(w)) by_label[label] << w;
    }
    for (auto it = by_label.begin(); it != by_label.end(); ++it) {
        QList<QWidget*>& fields = it.value();
        std::sort(fields.begin(), fields.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        const QString text = it.key()->text().trimmed().remove(QLatin1Char('&'));
        if (fields.size() == 1) {
            if (!it.key()->buddy()) it.key()->setBuddy(fields.first());
            give_name(fields.first(), text);
        } else {
            for (int i = 0; i < fields.size(); ++i)
                give_name(fields[i], text + QLatin1Char(' ') + QString::number(i + 1));
        }
        for (QWidget* w : fields)
            unnamed.removeOne(w);
    }

    for (QWidget* w : unnamed) {
        if (!w->toolTip().isEmpty())
            give_name(w, w->toolTip()); // an icon button, or a field with only a hint
        else
            give_name(w, page_caption(w, form)); // a tab control, table or text area standing alone
    }
}

} // namespace mirvane::gui
