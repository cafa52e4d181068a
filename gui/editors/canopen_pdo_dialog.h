#pragma once

#include "gui/editors/canopen_editor_dialog.h"

namespace mirvane::gui {

// The CANopen PDO editor of sibling models: receive PDOs (sga) and transmit
// PDOs (sgb) mapped onto the data array, saved in PDO_CANopen.xml.
class PdoDialog : public CanopenEditorDialog {
    Q_OBJECT
public:
    explicit PdoDialog(GuiContext& ctx, QWidget* parent = nullptr);

    bool Do_Copy_Receive_PDO() const { return copy_flag(0); }
    bool Do_Copy_Transmit_PDO() const { return copy_flag(1); }
};

} // namespace mirvane::gui
