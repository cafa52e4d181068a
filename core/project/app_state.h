#pragma once

#include "core/lang/message_table.h"
#include "core/project/data_folders.h"
#include "core/project/project_files.h"
#include "core/project/settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mirvane {

inline constexpr const char* kSwCode = "SW40312";
inline constexpr const char* kSwDesc = "ZazadIvu/VU Rivode / VadiruZad Uduri - Converter";
inline constexpr const char* kSwTitle = "Talvenor - Configurator SW40312 - ZazadIvu/VU Rivode / VadiruZad Uduri ";
// The maker's web site; settable with --web-base or MIRVANE_WEB_BASE so tests
// never leave this machine.
inline constexpr const char* kDefaultWebBase = "http://www.talvenor.example";

// The program state: owned by the main window (or the CLI) for the whole run
// and handed to every dialog by reference.
struct AppState {
    // The base folder: the program's folder when portable, --base-dir, or the
    // user's data folder. MASTER, PROJECTS, LANGUAGE and the job file live here.
    std::filesystem::path base_dir;
    std::filesystem::path master_dir;
    std::filesystem::path projects_dir;
    std::filesystem::path language_dir;
    std::filesystem::path settings_dir;              // holds Mirvane.xml; base_dir when portable
    std::vector<std::filesystem::path> shipped_dirs; // installed with the program, read after base_dir

    Settings settings;                 // project_name, last_ip_address, language_name and the four flags
    std::filesystem::path project_dir; // empty while no project is open
    ProjectFiles files;                // project_files_in(project_dir)

    bool read_back = true;
    int update_option = 0;

    MessageTable messages;
    std::vector<std::string> row_clipboard;

    std::string web_base = kDefaultWebBase;

    bool project_open() const { return !project_dir.empty(); }
    const std::string& msg(int index) const { return messages[index]; }

    // Everything in one folder (portable layout): base_dir, the three folders
    // under it and the settings file (not created here).
    void set_base_dir(const std::filesystem::path& exe_dir);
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
    // project_dir from project_name when that folder exists (and the name is one
    // plain folder name inside PROJECTS), then project_files_in.
    void open_remembered_project();
    void refresh_files() { files = project_files_in(project_dir); }
};

} // namespace mirvane
