#include "gui/widgets/house_style.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace mirvane::gui::style {

QFont verdana(int pixels, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    // DejaVu Sans shares Verdana's metrics closely where Verdana is missing.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void set_text_colour(QLabel* label, QColor colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void apply_form_style(QWidget* form)
{
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, kBackground);
    form->setPalette(palette);
    form->setAutoFillBackground(true);
    form->setFont(verdana(11));
}

void fix_client_size(QWidget* form, int width, int height)
{
    form->setFixedSize(width, height);
    form->setWindowFlags(
        (form->windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) &
        ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
}

QSize size_within(QSize wanted, QSize minimum, QSize room)
{
    return wanted.boundedTo(room).expandedTo(minimum.boundedTo(room));
}

void fit_on_screen(QWidget* form)
{
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame's own size, known once the window manager has framed the
    // form; before, the style's title bar and frame widths stand in for it.
    QSize frame = form->frameGeometry().size() - form->geometry().size();
    if (frame.isNull()) {
        const int border = form->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
        frame = QSize(2 * border, form->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border);
    }
    const QSize room = screen->availableGeometry().size() - frame;
    if (form->width() <= room.width() && form->height() <= room.height()) return;
    form->setMinimumSize(form->minimumSize().boundedTo(room));
    form->resize(size_within(form->size(), form->minimumSize(), room));
}

void center_on_screen(QWidget* form)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Halves of the free room, so that a form as large as the area stays on it.
        const QRect area = screen->availableGeometry();
        const QSize outer = form->frameGeometry().size(); // move() places the frame
        form->move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                   area.top() + std::max(0, (area.height() - outer.height()) / 2));
    }
}

} // namespace mirvane::gui::style
