#pragma once

#include "gui/editors/canopen_editor_dialog.h"

namespace mirvane::gui {

// The CANopen SDO client editor of sibling models: objects the device reads
// from (sga) and writes to (sgb) other nodes, saved in SDO_Client_CANopen.xml.
class SdoClientDialog : public CanopenEditorDialog {
    Q_OBJECT
public:
    explicit SdoClientDialog(GuiContext& ctx, QWidget* parent = nullptr);

    bool Do_Copy_SDO_Read() const { return copy_flag(0); }
    bool Do_Copy_SDO_Write() const { return copy_flag(1); }
};

} // namespace mirvane::gui
