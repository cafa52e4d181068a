#pragma once

#include "gui/widgets/gui_context.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace mirvane::gui {

class EdsConnectionDialog;

// Reads and writes cells of the slave table by row and column.
struct SlaveTableCells {
    int first_row;
    int last_row;
    std::function<std::string(int row, int column)> get;
    std::function<void(int row, int column, const std::string& text)> set;
};

// The filter of the EDS file dialog.
inline const char* const kEdsFileFilter = "EtherNet/IP EDS (*.eds)";

// The connection chooser for `dialog`: the one created with the other
// dialogs (a child of the same main window), or else one of the dialog's own,
// made on first use and kept.
EdsConnectionDialog& eds_chooser_for(GuiContext& ctx, QWidget* dialog);

// Import EDS of the slave table: asks for an EDS file (starting in the
// project's folder, then in the folder of the last file chosen), lets the user choose
// one of its connections in `chooser` and copies that connection's six
// cells into the first free row of the table. Returns the row filled;
// nothing when the user cancels, no connection is chosen or no row is free
// (then silently).
std::optional<int> import_eds_connection(GuiContext& ctx, QWidget* parent, EdsConnectionDialog& chooser,
                                         const SlaveTableCells& table);

} // namespace mirvane::gui
