/*
 * Each listed edit gets this object as its event filter. eventFilter finds where the key came from
 * by its position in fields_, and passes the focus to the edit after it.
 */
#include "gui/widgets/ip_field_navigation.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace mirvane::gui {

IpFieldNavigation::IpFieldNavigation(const QList<QLineEdit*>& fields, QObject* parent)
    : QObject(parent), fields_(fields)
{
    for (QLineEdit* field : fields_)
        field->installEventFilter(this);
}

bool IpFieldNavigation::eventFilter(QObject* watched, QEvent* event)
{
    // Every other event and key goes on unchanged.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->text() != QStringLiteral("."))
        return QObject::eventFilter(watched, event);
    const auto index = fields_.indexOf(qobject_cast<QLineEdit*>(watched));
    if (index >= 0 && index + 1 < fields_.size()) {
        QLineEdit* next = fields_[index + 1];
        if (next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->selectAll(); // typed digits replace the old text
        }
    }
    // Returning true swallows the "." even when the focus does not move.
    return true;
}

} // namespace mirvane::gui
