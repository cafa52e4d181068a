/*
 * Builds each CAN editor from its core spec.
 */
#include "gui/editors/can_frames_dialogs.h"

#include "core/editors/can_frames.h"

namespace mirvane::gui {

// Base classes are built before members, so view(0) already exists when ACG_CAN_Receive is set.
CanReceiveDialog::CanReceiveDialog(GuiContext& ctx, QWidget* parent)
    : RuleEditorDialog(ctx, receive_can::editor_spec(), parent), ACG_CAN_Receive(view(0))
{
}

CanTransmitDialog::CanTransmitDialog(GuiContext& ctx, QWidget* parent)
    : RuleEditorDialog(ctx, transmit_can::editor_spec(), parent), ACG_CAN_Transmit(view(0))
{
}

} // namespace mirvane::gui
