#pragma once

#include <QList>
#include <QObject>

class QLineEdit;

namespace mirvane::gui {

// The full stop in a row of address-byte boxes: it is never inserted, and in
// every box but the last it moves the focus to the next box.
class OctetNavigation : public QObject {
    Q_OBJECT
public:
    OctetNavigation(const QList<QLineEdit*>& boxes, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLineEdit*> boxes_;
};

} // namespace mirvane::gui
