#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/report/project_report.h"

#include <filesystem>

namespace mirvane::gui {

// Writes the project report to `file`: the HTML document the CLI writes, or,
// for a name ending in .pdf, the same document as PDF on A4 (Letter where the
// system measures in inches), its bars drawn as in the map window.
Status write_project_report(const ProjectReport& report, const MessageTable& texts, const std::filesystem::path& file);

} // namespace mirvane::gui
