/*
 * Paints a flat push button itself, with no style sheet. paintEvent fills a rounded outline in the
 * colour that face_colour picks from the pressed, checked and hover state, then strokes the frame.
 * It then centres the icon and the text together inside the padding. sizeHint measures the same
 * layout, so the hint and the painting agree. event repaints on hover changes, because the face
 * depends on whether the mouse is over the button.
 */
#include "gui/widgets/flat_button.h"

#include "gui/widgets/house_style.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

namespace mirvane::gui {
namespace {

// Face colour while the button is not pressed, not checked and not under the mouse.
const QColor kFace(0xfb, 0xfa, 0xf3);
const QColor kFrameColour(0xc8, 0xc4, 0xb0);
// Frame colour while the button has the focus; kFrameColour is used otherwise.
const QColor kFocusFrameColour(0x7a, 0x75, 0x60);
constexpr qreal kRadius = 3;
// Between icon and text, as QPushButton lays them out.
constexpr int kIconSpacing = 4;

} // namespace

FlatButton::FlatButton(const QString& object_name, QWidget* parent, QColor hot_track)
    : QPushButton(parent), hot_track_(hot_track)
{
    setObjectName(object_name);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute no HoverEnter or HoverLeave events arrive, and event() could not
    // repaint the hot-track face.
    setAttribute(Qt::WA_Hover);
}

QSize FlatButton::sizeHint() const
{
    // Polishing first makes the font and icon size come from the style before they are measured.
    ensurePolished();
    int width = 0;
    int height = 0;
    if (!icon().isNull()) {
        width = iconSize().width() + kIconSpacing;
        height = iconSize().height();
    }
    // An empty button is as large as one saying "XXXX", as any push button.
    const QString caption = text();
    const QSize measured =
        fontMetrics().size(Qt::TextShowMnemonic, caption.isEmpty() ? QStringLiteral("XXXX") : caption);
    if (!caption.isEmpty() || width == 0) width += measured.width();
    if (!caption.isEmpty() || height == 0) height = std::max(height, measured.height());
    return {width + 2 * (kPaddingX + kFrame), height + 2 * (kPaddingY + kFrame)};
}

QColor FlatButton::face_colour() const
{
    // Pressed or checked wins over hover.
    if (isDown() || isChecked()) return style::kPressed;
    // A disabled button never hot-tracks.
    if (isEnabled() && underMouse()) return hot_track_;
    return kFace;
}

bool FlatButton::event(QEvent* event)
{
    // face_colour reads underMouse, so entering or leaving must repaint; the event still goes on
    // to QPushButton.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
    return QPushButton::event(event);
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel antialiased stroke on whole pixels inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, kRadius, kRadius);
    painter.fillPath(outline, face_colour());
    painter.setPen(QPen(hasFocus() ? kFocusFrameColour : kFrameColour, kFrame));
    painter.drawPath(outline);
    // Antialiasing is turned off again, so the icon pixmap and the text are drawn without it.
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Icon and text centred as one group inside the padding.
    const QRect contents =
        rect().adjusted(kFrame + kPaddingX, kFrame + kPaddingY, -(kFrame + kPaddingX), -(kFrame + kPaddingY));
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    // The mnemonic underline shows only when the style asks for shortcut underlines.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) flags |= Qt::TextHideMnemonic;
    QRect text_area = contents;
    if (icon().isNull()) {
        flags |= Qt::AlignHCenter;
    } else {
        // A focused button shows its icon in Active mode, and a disabled one in Disabled mode.
        QIcon::Mode mode = isEnabled() ? (hasFocus() ? QIcon::Active : QIcon::Normal) : QIcon::Disabled;
        const QPixmap pixmap =
            icon().pixmap(iconSize(), devicePixelRatioF(), mode, isChecked() ? QIcon::On : QIcon::Off);
        // The size in logical pixels: a 32x32 pixmap at ratio 2 shows as 16x16.
        const QSize shown = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
        int group = shown.width();
        // With contents 82 wide, an icon 16 wide and text 30 wide, group = 16 + 30 + 4 = 50, so
        // the icon starts (82 - 50) / 2 = 16 pixels in.
        if (!text().isEmpty()) group += fontMetrics().boundingRect(contents, flags, text()).width() + kIconSpacing;
        QRect icon_area(contents.x() + (contents.width() - group) / 2,
                        contents.y() + (contents.height() - shown.height()) / 2, shown.width(), shown.height());
        // In right-to-left layouts the icon is mirrored to the other side of contents.
        icon_area = QStyle::visualRect(layoutDirection(), contents, icon_area);
        painter.drawPixmap(icon_area, pixmap);
        // The text is left-aligned so that it follows the icon at once, keeping the group centred.
        flags |= Qt::AlignLeft;
        if (layoutDirection() == Qt::RightToLeft)
            text_area.setRight(icon_area.left() - kIconSpacing);
        else
            text_area.setLeft(icon_area.right() + 1 + kIconSpacing);
    }
    // The palette and the enabled flag let the style draw disabled text in its disabled colour.
    style()->drawItemText(&painter, text_area, flags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

} // namespace mirvane::gui
