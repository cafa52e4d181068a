#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mirvane {

// Where the program keeps its files. Portable (the program's folder is
// writable, or --base-dir names a folder): everything in one base folder, as
// the program has always done. Installed: the settings in the user's
// configuration folder, everything else in the user's data folder. Files
// shipped with the program are also looked up in the installed data folder;
// the user's copy wins.
struct DataFolders {
    std::filesystem::path base_dir;                  // MASTER, PROJECTS, LANGUAGE and the update job file
    std::filesystem::path settings_dir;              // Mirvane.xml
    std::vector<std::filesystem::path> shipped_dirs; // read after base_dir, never written
    bool portable = true;
};

// The user's folders after the XDG base-directory rules: $XDG_CONFIG_HOME and
// $XDG_DATA_HOME when absolute, else ~/.config and ~/.local/share.
struct UserFolders {
    std::filesystem::path config_home;
    std::filesystem::path data_home;
};

UserFolders user_folders_from_environment();

// The data folder of an installed program, relative to its executable's
// folder (`../share/mirvane` for the usual layout).
std::filesystem::path installed_data_dir(const std::filesystem::path& program_dir);

// True when new files can be made in `dir` (the file system is writable and
// the permissions allow it).
bool folder_writable(const std::filesystem::path& dir);

// The choice itself. `base_dir` (from --base-dir) wins when not empty. An
// installed program (its data folder exists) keeps the user's folders even
// when its own folder is writable, so a run as root never writes into the
// system's program folder.
DataFolders choose_data_folders(const std::filesystem::path& program_dir, const std::filesystem::path& base_dir,
                                const UserFolders& user);

// The same decision with the facts passed in, for tests and callers that
// already know them.
DataFolders choose_data_folders(const std::filesystem::path& program_dir, const std::filesystem::path& base_dir,
                                const UserFolders& user, const std::filesystem::path& shipped_dir,
                                bool program_dir_writable);

} // namespace mirvane
