#pragma once

#include "gui/tables/rule_editor_dialog.h"

namespace mirvane::gui {

class RuleTableView;

// The CAN frames a converter receives: which byte of each frame goes to which
// position of the data array, and the frame's timeout (CAN_Rec_Frames.xml).
class CanReceiveDialog : public RuleEditorDialog {
    Q_OBJECT
public:
    CanReceiveDialog(GuiContext& ctx, QWidget* parent = nullptr);

    RuleTableView* ACG_CAN_Receive = nullptr;
};

// The CAN frames a converter sends: which positions fill each frame and whether
// it goes out on a data change and/or on a timer (CAN_Send_Frames.xml).
class CanTransmitDialog : public RuleEditorDialog {
    Q_OBJECT
public:
    CanTransmitDialog(GuiContext& ctx, QWidget* parent = nullptr);

    RuleTableView* ACG_CAN_Transmit = nullptr;
};

} // namespace mirvane::gui
