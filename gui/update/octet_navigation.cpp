/*
 * Watches each address box for key presses. A typed full stop is swallowed and moves the focus to
 * the next box, if that box is visible and enabled. Other events go to the base filter.
 */
#include "update/octet_navigation.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace mirvane::gui {

OctetNavigation::OctetNavigation(const QList<QLineEdit*>& boxes, QObject* parent) : QObject(parent), boxes_(boxes)
{
    for (QLineEdit* box : boxes_)
        box->installEventFilter(this);
}

bool OctetNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->text() != QStringLiteral("."))
        return QObject::eventFilter(watched, event);
    const auto index = boxes_.indexOf(qobject_cast<QLineEdit*>(watched));
    if (index >= 0 && index + 1 < boxes_.size()) {
        QLineEdit* next = boxes_[index + 1];
        if (next->isVisible() && next->isEnabled()) next->setFocus(Qt::TabFocusReason);
    }
    // Returning true in the last box, or in a box not in the list, still keeps the dot out of the
    // text.
    return true;
}

} // namespace mirvane::gui
