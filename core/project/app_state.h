#pragma once

#include "core/lang/message_table.h"
#include "core/project/app_paths.h"
#include "core/project/open_project.h"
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

// The rows Copy Row took, for Paste Row in any table editor.
using RowClipboard = std::vector<std::string>;

// What the update dialog remembers between openings during a run.
struct UpdateChoices {
    bool read_back = true;
    int update_option = 0;
};

// The program state: owned by the main window (or the CLI) for the whole run.
// It only aggregates the pieces; code that needs one piece receives that one.
struct AppState {
    AppPaths paths;
    Settings settings;
    OpenProject project;
    MessageTable messages;
    RowClipboard row_clipboard;
    UpdateChoices update;
    std::string web_base = kDefaultWebBase;

    const std::string& msg(int index) const { return messages[index]; }

    // Opens the project named in the settings when that folder exists (and the
    // name is one plain folder name inside PROJECTS); else none is open.
    void open_remembered_project();
};

} // namespace mirvane
