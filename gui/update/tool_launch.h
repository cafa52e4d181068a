#pragma once

#include "core/update/process_launcher.h"
#include "gui/widgets/gui_context.h"

#include <filesystem>

class QWidget;

namespace mirvane::gui {

// Runs the update tool and waits until it exits or `limit_ms` have passed.
// Meanwhile a small modal window says that the configurator is waiting: the
// windows repaint, but take no input. A tool that cannot be started gives an
// error box naming its path.
ToolRun Start_Program(GuiContext& ctx, QWidget* parent, ProcessLauncher& launcher, const std::filesystem::path& program,
                      std::int64_t limit_ms = kToolWaitLimitMs);

} // namespace mirvane::gui
