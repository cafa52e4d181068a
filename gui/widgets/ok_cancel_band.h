#pragma once

class QDialog;
class QString;
class QWidget;

namespace mirvane::gui {

class FlatButton;

// Btn_OK and Btn_Cancel at the right of a dialog's button band. OK is the
// default button, so Enter acts as OK unless another button has the focus;
// Cancel closes the dialog with modal result Cancel. The band (the dialog's
// button band) must already have its size.
struct OkCancelButtons {
    FlatButton* ok;
    FlatButton* cancel;
};
OkCancelButtons add_ok_cancel(QDialog* dialog, QWidget* band);

inline constexpr int kBandButtonWidth = 96;

// A flat button with one of the program's icons, vertically centred in a
// dialog's button band at `left`.
FlatButton* add_band_button(const char* name, const char* icon, QWidget* band, int left, int width = kBandButtonWidth);

} // namespace mirvane::gui
