#pragma once

#include <QList>
#include <QObject>

class QLineEdit;

namespace mirvane::gui {

// Full-stop navigation through a sequence of address-byte edits: a "." typed
// in one of them never reaches its text and moves the focus, with the text
// selected, to the next edit of the sequence when that one can take it. In
// the last edit the "." is simply dropped.
class IpFieldNavigation : public QObject {
    Q_OBJECT
public:
    IpFieldNavigation(const QList<QLineEdit*>& fields, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLineEdit*> fields_;
};

} // namespace mirvane::gui
