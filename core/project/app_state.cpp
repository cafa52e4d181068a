#include "core/project/app_state.h"

#include "core/project/projects.h"

#include <system_error>

namespace mirvane {

void AppState::open_remembered_project()
{
    project.dir.clear();
    const std::string& name = settings.project_name;
    // A name from the settings file is never followed outside PROJECTS.
    if (is_safe_project_name(name)) {
        std::error_code ec;
        const auto dir = paths.projects_dir / name;
        if (std::filesystem::is_directory(dir, ec)) project.dir = dir;
    }
    project.refresh_files();
}

} // namespace mirvane
