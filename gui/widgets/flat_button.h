#pragma once

#include <QColor>
#include <QPushButton>

namespace mirvane::gui {

// A flat button with an icon, a hot-track colour under the mouse and an
// orange pressed colour; its hint is shown as tool-tip.
class FlatButton : public QPushButton {
    Q_OBJECT
public:
    FlatButton(const QString& object_name, QWidget* parent, QColor hot_track = Qt::yellow);
    void set_hint(const QString& hint) { setToolTip(hint); }
};

} // namespace mirvane::gui
