#include "core/project/app_state.h"

#include "core/project/projects.h"

namespace mirvane {

void AppState::set_base_dir(const std::filesystem::path& exe_dir)
{
    base_dir = exe_dir;
    master_dir = base_dir / "MASTER";
    projects_dir = base_dir / "PROJECTS";
    language_dir = base_dir / "LANGUAGE";
    settings_dir = base_dir;
    shipped_dirs.clear();
}

void AppState::set_folders(const DataFolders& folders)
{
    set_base_dir(folders.base_dir);
    settings_dir = folders.settings_dir;
    shipped_dirs = folders.shipped_dirs;
}

void AppState::create_folders() const
{
    for (const auto* dir : {&base_dir, &settings_dir, &master_dir, &projects_dir, &language_dir}) {
        std::error_code ignored;
        std::filesystem::create_directories(*dir, ignored);
    }
}

std::vector<std::filesystem::path> AppState::language_dirs() const
{
    std::vector<std::filesystem::path> dirs{language_dir};
    for (const auto& shipped : shipped_dirs)
        dirs.push_back(shipped / "LANGUAGE");
    return dirs;
}

std::filesystem::path AppState::installed_file(const std::filesystem::path& relative) const
{
    std::error_code ec;
    if (std::filesystem::exists(base_dir / relative, ec)) return base_dir / relative;
    for (const auto& shipped : shipped_dirs)
        if (std::filesystem::exists(shipped / relative, ec)) return shipped / relative;
    return base_dir / relative;
}

void AppState::open_remembered_project()
{
    project_dir.clear();
    const std::string& name = settings.project_name;
    // A name from the settings file is never followed outside PROJECTS.
    if (is_safe_project_name(name)) {
        std::error_code ec;
        const auto dir = projects_dir / name;
        if (std::filesystem::is_directory(dir, ec)) project_dir = dir;
    }
    refresh_files();
}

} // namespace mirvane
