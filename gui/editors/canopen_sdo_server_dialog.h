#pragma once

#include "gui/editors/canopen_editor_dialog.h"

namespace mirvane::gui {

// The CANopen SDO server editor of sibling models: objects of the device's own
// dictionary that other nodes read (sga) or write (sgb), saved in
// SDO_Server_CANopen.xml.
class SdoServerDialog : public CanopenEditorDialog {
    Q_OBJECT
public:
    explicit SdoServerDialog(GuiContext& ctx, QWidget* parent = nullptr);

    bool Do_Copy_SDO_Read() const { return copy_flag(0); }
    bool Do_Copy_SDO_Write() const { return copy_flag(1); }
};

} // namespace mirvane::gui
