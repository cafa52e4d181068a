#pragma once

#include "core/lang/message_table.h"
#include "core/project/data_folders.h"
#include "core/project/project_files.h"
#include "core/project/settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mirvane {

inline constexpr const char* SW_Code = "SW40312";
inline constexpr const char* SW_Desc = "ZazadIvu/VU Rivode / VadiruZad Uduri - Converter";
inline constexpr const char* SW_Title = "Talvenor - Configurator SW40312 - ZazadIvu/VU Rivode / VadiruZad Uduri ";
// The maker's web site; settable with --web-base or MIRVANE_WEB_BASE so tests
// never leave this machine.
inline constexpr const char* Default_Web_Base = "http://www.talvenor.example";

// The program state: owned by the main window (or the CLI) for the whole run
// and handed to every dialog by reference.
struct AppState {
    // The base folder: the program's folder when portable, --base-dir, or the
    // user's data folder. MASTER, PROJECTS, LANGUAGE and the job file live here.
    std::filesystem::path Exe_Dir;
    std::filesystem::path Master_Dir;
    std::filesystem::path Projects_Dir;
    std::filesystem::path Language_Dir;
    std::filesystem::path Settings_Dir;              // holds Mirvane.xml; Exe_Dir when portable
    std::vector<std::filesystem::path> Shipped_Dirs; // installed with the program, read after Exe_Dir

    Settings settings;                 // Project_Name, Last_IP_Address, Language_Name and the four flags
    std::filesystem::path Project_Dir; // empty while no project is open
    ProjectFiles files;                // Set_Files(Project_Dir)

    bool Read_Back = true;
    int Update_Option = 0;

    MessageTable Lang_List;
    std::vector<std::string> Copy_Row_List;

    std::string Web_Base = Default_Web_Base;

    bool project_open() const { return !Project_Dir.empty(); }
    const std::string& msg(int index) const { return Lang_List[index]; }

    // Everything in one folder (portable layout): Exe_Dir, the three folders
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
    // `relative` under Exe_Dir when it exists there, else under the first
    // shipped folder that has it, else under Exe_Dir.
    std::filesystem::path installed_file(const std::filesystem::path& relative) const;
    // Project_Dir from Project_Name when that folder exists (and the name is one
    // plain folder name inside PROJECTS), then Set_Files.
    void open_remembered_project();
    void refresh_files() { files = Set_Files(Project_Dir); }
};

} // namespace mirvane
