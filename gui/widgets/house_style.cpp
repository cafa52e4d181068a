#include "gui/widgets/house_style.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
    // The frame's own size, known once the window manager has framed the form.
    const QSize frame = form->frameGeometry().size() - form->geometry().size();
    const QSize room = screen->availableGeometry().size() - frame;
    if (form->width() <= room.width() && form->height() <= room.height()) return;
    form->setMinimumSize(form->minimumSize().boundedTo(room));
    form->resize(size_within(form->size(), form->minimumSize(), room));
}

void center_on_screen(QWidget* form)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form->move(area.center() - QPoint(form->width() / 2, form->height() / 2));
    }
}

} // namespace mirvane::gui::style
