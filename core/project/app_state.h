#pragma once

#include "core/project/project_files.h"
#include "core/project/settings.h"
#include "core/lang/message_table.h"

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
    std::filesystem::path Exe_Dir;
    std::filesystem::path Master_Dir;
    std::filesystem::path Projects_Dir;
    std::filesystem::path Language_Dir;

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

    // Exe_Dir and the three folders under it (not created here).
    void set_base_dir(const std::filesystem::path& exe_dir);
    // Creates MASTER, PROJECTS and LANGUAGE when missing; failures are ignored.
    void create_folders() const;
    // Project_Dir from Project_Name when that folder exists (and the name is one
    // plain folder name inside PROJECTS), then Set_Files.
    void open_remembered_project();
    void refresh_files() { files = Set_Files(Project_Dir); }
};

} // namespace mirvane
