#pragma once

#include "gui/widgets/gui_context.h"

class QWidget;

namespace mirvane::gui {

class UpdateDeviceDialog;

// Step 4: builds the project's bank.bin, then opens the update dialog over
// Ethernet. A project file that is not well-formed, or an image that cannot
// be written, gives an error box and the dialog does not open.
void update_device(GuiContext& ctx, UpdateDeviceDialog& boot, QWidget* parent);

} // namespace mirvane::gui
