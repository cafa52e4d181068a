/*
 * Builds a dialog's band buttons as FlatButtons with the program's icons. add_ok_cancel puts
 * Cancel at the right margin and OK one gap to its left.
 */
#include "gui/widgets/ok_cancel_band.h"

#include "gui/widgets/flat_button.h"
#include "gui/widgets/icons/app_icons.h"
#include <QDialog>

namespace mirvane::gui {
namespace {

constexpr int kHeight = 30;
constexpr int kMargin = 12;
constexpr int kGap = 8;

} // namespace

FlatButton* add_band_button(const char* name, const char* icon, QWidget* band, int left, int width)
{
    auto* button = new FlatButton(QString::fromLatin1(name), band);
    button->setIcon(app_icon(icon));
    button->setIconSize(QSize(16, 16));
    // In a 40-pixel band, a 30-pixel button gets y = 5.
    button->setGeometry(left, (band->height() - kHeight) / 2, width, kHeight);
    return button;
}

OkCancelButtons add_ok_cancel(QDialog* dialog, QWidget* band)
{
    // For a band 400 wide, Cancel starts at 400 - 12 - 96 = 292, and OK at 292 - 8 - 96 = 188.
    const int cancel_left = band->width() - kMargin - kBandButtonWidth;
    OkCancelButtons buttons{add_band_button("Btn_OK", "ok", band, cancel_left - kGap - kBandButtonWidth),
                            add_band_button("Btn_Cancel", "cancel", band, cancel_left)};
    buttons.ok->setDefault(true); // a focused Cancel still takes Enter for itself
    // Only Cancel is wired here; the caller connects OK.
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

} // namespace mirvane::gui
