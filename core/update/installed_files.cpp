#include "core/update/installed_files.h"

#include "core/update/job_file.h"
#include "core/update/process_launcher.h"

namespace mirvane {

std::filesystem::path update_tool_for(const AppState& state)
{
    return state.installed_file(update_tool_path({}));
}

std::filesystem::path firmware_master_dir(const AppState& state)
{
    const auto firmware = state.installed_file(std::filesystem::path("MASTER") / kFirmwareFileName);
    return firmware.parent_path();
}

} // namespace mirvane
