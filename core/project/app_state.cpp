#include "core/project/app_state.h"

#include "core/project/projects.h"

namespace mirvane {

void AppState::set_base_dir(const std::filesystem::path& exe_dir)
{
    Exe_Dir = exe_dir;
    Master_Dir = Exe_Dir / "MASTER";
    Projects_Dir = Exe_Dir / "PROJECTS";
    Language_Dir = Exe_Dir / "LANGUAGE";
}

void AppState::create_folders() const
{
    for (const auto* dir : {&Master_Dir, &Projects_Dir, &Language_Dir}) {
        std::error_code ignored;
        std::filesystem::create_directory(*dir, ignored);
    }
}

void AppState::open_remembered_project()
{
    Project_Dir.clear();
    const std::string& name = settings.Project_Name;
    // A name from the settings file is never followed outside PROJECTS.
    if (is_safe_project_name(name)) {
        std::error_code ec;
        const auto dir = Projects_Dir / name;
        if (std::filesystem::is_directory(dir, ec)) Project_Dir = dir;
    }
    refresh_files();
}

} // namespace mirvane
