#pragma once

#include <QColor>
#include <QPushButton>

namespace mirvane::gui {

// A flat button with an icon, a hot-track colour under the mouse and an
// orange pressed colour; its hint is shown as tool-tip.
//
// It paints itself: a pale face in a thin rounded frame (darker while it has
// the focus), the icon and text centred together. A style sheet would give the
// same look, but parsing and applying one per button cost more than all the
// rest of the main window's start. Its size hint is what that sheet gives
// (text and icon plus 6/2 pixels of padding and a 1-pixel frame).
class FlatButton : public QPushButton {
    Q_OBJECT
public:
    // Around the contents: padding, then the frame.
    static constexpr int kPaddingX = 6;
    static constexpr int kPaddingY = 2;
    static constexpr int kFrame = 1;

    FlatButton(const QString& object_name, QWidget* parent, QColor hot_track = Qt::yellow);
    void set_hint(const QString& hint) { setToolTip(hint); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QColor face_colour() const;

    QColor hot_track_;
};

} // namespace mirvane::gui
