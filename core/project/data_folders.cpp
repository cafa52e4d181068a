/*
 * Decides where the program's files live. The XDG user folders come from the environment, and the
 * installed data folder is found next to the executable. choose_data_folders then picks either one
 * portable folder or the split user layout. The three-argument overload gathers these facts from
 * the file system and hands them to the five-argument one, which holds the whole rule.
 */
#include "core/project/data_folders.h"

#include <cstdlib>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#ifndef MIRVANE_INSTALLED_DATA_FROM_BINDIR
#define MIRVANE_INSTALLED_DATA_FROM_BINDIR "../share/mirvane"
#endif

namespace mirvane {
namespace {

constexpr const char* kFolderName = "mirvane";

// An environment variable as an absolute path; relative values are ignored,
// as the base-directory rules ask.
std::filesystem::path absolute_env(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path = std::filesystem::u8path(value);
    return path.is_absolute() ? path : std::filesystem::path{};
}

bool is_folder(const std::filesystem::path& dir)
{
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_directory(dir, ec);
}

} // namespace

UserFolders user_folders_from_environment()
{
    const std::filesystem::path home = absolute_env("HOME");
    UserFolders user;
    user.config_home = absolute_env("XDG_CONFIG_HOME");
    // With HOME unset as well, home is empty and this gives the relative path .config.
    if (user.config_home.empty()) user.config_home = home / ".config";
    user.data_home = absolute_env("XDG_DATA_HOME");
    if (user.data_home.empty()) user.data_home = home / ".local" / "share";
    return user;
}

std::filesystem::path installed_data_dir(const std::filesystem::path& program_dir)
{
    // For example, /usr/bin gives /usr/share/mirvane once lexically_normal folds away the "..".
    return (program_dir / MIRVANE_INSTALLED_DATA_FROM_BINDIR).lexically_normal();
}

bool folder_writable(const std::filesystem::path& dir)
{
#if defined(_WIN32)
    return ::_waccess(dir.c_str(), 2) == 0;
#else
    return ::access(dir.c_str(), W_OK) == 0;
#endif
}

DataFolders choose_data_folders(const std::filesystem::path& program_dir, const std::filesystem::path& base_dir,
                                const UserFolders& user)
{
    const std::filesystem::path shipped = installed_data_dir(program_dir);
    const bool installed = is_folder(shipped);
    // The write test runs only when it can matter: the program is not installed and no --base-dir
    // was given.
    return choose_data_folders(program_dir, base_dir, user, installed ? shipped : std::filesystem::path{},
                               !installed && base_dir.empty() && folder_writable(program_dir));
}

DataFolders choose_data_folders(const std::filesystem::path& program_dir, const std::filesystem::path& base_dir,
                                const UserFolders& user, const std::filesystem::path& shipped_dir,
                                bool program_dir_writable)
{
    DataFolders folders;
    // The shipped folder is kept even in the portable case, so an installed program run with
    // --base-dir still reads its shipped files.
    if (!shipped_dir.empty()) folders.shipped_dirs.push_back(shipped_dir);
    if (!base_dir.empty() || (shipped_dir.empty() && program_dir_writable)) {
        folders.base_dir = base_dir.empty() ? program_dir : base_dir;
        folders.settings_dir = folders.base_dir;
        return folders;
    }
    // With HOME=/home/u and no XDG variables, the base is /home/u/.local/share/mirvane and the
    // settings folder is /home/u/.config/mirvane.
    folders.portable = false;
    folders.base_dir = user.data_home / kFolderName;
    folders.settings_dir = user.config_home / kFolderName;
    return folders;
}

} // namespace mirvane
