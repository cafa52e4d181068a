#pragma once

#include "core/base/generated_file.h"
#include "gui/widgets/gui_context.h"

class QWidget;

namespace mirvane::gui {

// Btn_BACnet_EDE_File: asks for the CSV file (".csv" added unless the name
// ends in it in any case), asks message 70 (Yes/No/Cancel) before replacing
// an existing file, then writes the EDE file of the project's BACnet objects.
// A BACnet file that is not well-formed gives an error box naming it and
// nothing is written.
void generate_bacnet_ede(GuiContext& ctx, QWidget* parent,
                         const generators::LocalDateTime& now = generators::current_local_time());

} // namespace mirvane::gui
