#pragma once

#include "core/project/data_folders.h"

#include <filesystem>
#include <vector>

namespace mirvane {

// The folders of a run. The base folder is the program's folder when
// portable, --base-dir, or the user's data folder; MASTER, PROJECTS, LANGUAGE
// and the update job file live there.
struct AppPaths {
    std::filesystem::path base_dir;
    std::filesystem::path master_dir;
    std::filesystem::path projects_dir;
    std::filesystem::path language_dir;
    std::filesystem::path settings_dir;              // holds Mirvane.xml; base_dir when portable
    std::vector<std::filesystem::path> shipped_dirs; // installed with the program, read after base_dir

    // Everything in one folder (portable layout): base_dir, the three folders
    // under it and the settings file (not created here).
    void set_base_dir(const std::filesystem::path& dir);
    // The folders chosen at start-up (see choose_data_folders).
    void set_folders(const DataFolders& folders);
    // Creates the base and settings folders, MASTER, PROJECTS and LANGUAGE when
    // missing; failures are ignored here and show, with their cause, where a
    // file or project is then written.
    void create_folders() const;
    // The user's LANGUAGE folder, then the shipped ones.
    std::vector<std::filesystem::path> language_dirs() const;
    // `relative` under base_dir when it exists there, else under the first
    // shipped folder that has it, else under base_dir.
    std::filesystem::path installed_file(const std::filesystem::path& relative) const;
};

} // namespace mirvane
