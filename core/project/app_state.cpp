#include "core/project/app_state.h"

#include "core/project/projects.h"

namespace mirvane {

void AppState::set_base_dir(const std::filesystem::path& exe_dir)
{
    Exe_Dir = exe_dir;
    Master_Dir = Exe_Dir / "MASTER";
    Projects_Dir = Exe_Dir / "PROJECTS";
    Language_Dir = Exe_Dir / "LANGUAGE";
    Settings_Dir = Exe_Dir;
    Shipped_Dirs.clear();
}

void AppState::set_folders(const DataFolders& folders)
{
    set_base_dir(folders.base_dir);
    Settings_Dir = folders.settings_dir;
    Shipped_Dirs = folders.shipped_dirs;
}

void AppState::create_folders() const
{
    for (const auto* dir : {&Exe_Dir, &Settings_Dir, &Master_Dir, &Projects_Dir, &Language_Dir}) {
        std::error_code ignored;
        std::filesystem::create_directories(*dir, ignored);
    }
}

std::vector<std::filesystem::path> AppState::language_dirs() const
{
    std::vector<std::filesystem::path> dirs{Language_Dir};
    for (const auto& shipped : Shipped_Dirs)
        dirs.push_back(shipped / "LANGUAGE");
    return dirs;
}

std::filesystem::path AppState::installed_file(const std::filesystem::path& relative) const
{
    std::error_code ec;
    if (std::filesystem::exists(Exe_Dir / relative, ec)) return Exe_Dir / relative;
    for (const auto& shipped : Shipped_Dirs)
        if (std::filesystem::exists(shipped / relative, ec)) return shipped / relative;
    return Exe_Dir / relative;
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
