#pragma once

#include "core/update/process_launcher.h"
#include "gui/widgets/gui_context.h"

#include <filesystem>

class QWidget;

namespace mirvane::gui {

// Runs the update tool and waits until it exits or `limit_ms` have passed.
// Meanwhile a small modal window names the tool and counts the seconds: the
// windows repaint, but take no input. When the tool has ended, a box says
// whether it ended normally or with which exit code; a tool still running
// at the limit is left to run without a word. A tool that cannot be started
// gives an error box naming its path.
ToolRun run_update_tool(GuiContext& ctx, QWidget* parent, ProcessLauncher& launcher,
                        const std::filesystem::path& program, std::int64_t limit_ms = kToolWaitLimitMs);

} // namespace mirvane::gui
