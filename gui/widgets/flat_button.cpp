#include "gui/widgets/flat_button.h"

#include "gui/widgets/house_style.h"

namespace mirvane::gui {

FlatButton::FlatButton(const QString& object_name, QWidget* parent, QColor hot_track) : QPushButton(parent)
{
    setObjectName(object_name);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #c8c4b0; border-radius: 3px; background: #fbfaf3;"
                                 " padding: 2px 6px; text-align: center; }"
                                 "QPushButton:hover { background: %1; }"
                                 "QPushButton:pressed { background: %2; }"
                                 "QPushButton:focus { border: 1px solid #7a7560; }")
                      .arg(hot_track.name(), style::kPressed.name()));
}

} // namespace mirvane::gui
