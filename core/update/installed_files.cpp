/*
 * Resolves the update tool and the firmware's MASTER folder through AppPaths::installed_file, each
 * from a relative path.
 */
#include "core/update/installed_files.h"

#include "core/update/job_file.h"
#include "core/update/process_launcher.h"

namespace mirvane {

std::filesystem::path update_tool_for(const AppPaths& paths)
{
    // An empty exe_dir leaves update_tool_path only the platform's file name, a relative path.
    return paths.installed_file(update_tool_path({}));
}

std::filesystem::path firmware_master_dir(const AppPaths& paths)
{
    const auto firmware = paths.installed_file(std::filesystem::path("MASTER") / kFirmwareFileName);
    return firmware.parent_path();
}

} // namespace mirvane
