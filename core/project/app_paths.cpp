/*
 * Holds a run's folder layout. set_base_dir derives MASTER, PROJECTS and LANGUAGE from one base
 * folder, and set_folders then overrides the settings folder and the shipped folders. Lookups read
 * the user's base folder before any shipped one.
 */
#include "core/project/app_paths.h"

#include <system_error>

namespace mirvane {

void AppPaths::set_base_dir(const std::filesystem::path& dir)
{
    base_dir = dir;
    master_dir = base_dir / "MASTER";
    projects_dir = base_dir / "PROJECTS";
    language_dir = base_dir / "LANGUAGE";
    // This is the portable default. set_folders overwrites it and the shipped list afterwards, so
    // it has to call this first.
    settings_dir = base_dir;
    shipped_dirs.clear();
}

void AppPaths::set_folders(const DataFolders& folders)
{
    set_base_dir(folders.base_dir);
    settings_dir = folders.settings_dir;
    shipped_dirs = folders.shipped_dirs;
}

void AppPaths::create_folders() const
{
    for (const auto* dir : {&base_dir, &settings_dir, &master_dir, &projects_dir, &language_dir}) {
        std::error_code ignored;
        std::filesystem::create_directories(*dir, ignored);
    }
}

std::vector<std::filesystem::path> AppPaths::language_dirs() const
{
    std::vector<std::filesystem::path> dirs{language_dir};
    for (const auto& shipped : shipped_dirs)
        dirs.push_back(shipped / "LANGUAGE");
    return dirs;
}

std::filesystem::path AppPaths::installed_file(const std::filesystem::path& relative) const
{
    std::error_code ec;
    if (std::filesystem::exists(base_dir / relative, ec)) return base_dir / relative;
    for (const auto& shipped : shipped_dirs)
        if (std::filesystem::exists(shipped / relative, ec)) return shipped / relative;
    // When the file is missing everywhere the result is the base_dir path, so a caller that writes
    // it creates it in the user's folder.
    return base_dir / relative;
}

} // namespace mirvane
