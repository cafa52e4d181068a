#pragma once

class QString;

namespace mirvane::gui {

class ConfigDialog;
class FlatButton;

// Btn_OK and Btn_Cancel at the right of a dialog's button band. OK is the
// default button, so Enter acts as OK unless another button has the focus;
// Cancel closes the dialog with modal result Cancel. The band must already
// have its size.
struct OkCancelButtons {
    FlatButton* Btn_OK;
    FlatButton* Btn_Cancel;
};
OkCancelButtons add_ok_cancel(ConfigDialog* dialog);

} // namespace mirvane::gui
