/*
 * Checks how the program picks its data and settings folders. It uses the program folder when that
 * folder is writable and no installed data folder exists, otherwise the user's base-directory
 * folders, and --base-dir overrides both. It also checks the writability probe and how the user
 * folders come from HOME and the XDG variables. Finally it checks how an installed AppState looks
 * up files and languages in the user's folder first and then the shipped one.
 */
#include "core/lang/language_file.h"
#include "core/project/app_state.h"
#include "core/project/data_folders.h"
#include "core/project/language_pages.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace mirvane;
using std::filesystem::path;

namespace {

// Fixed user folders, so the cases below do not depend on the environment.
const UserFolders kUser{"/home/u/.config", "/home/u/.local/share"};

TEST(DataFolders, ChoiceFollowsBaseDirInstallationAndWritability)
{
    struct Case {
        const char* name;
        path base_dir;
        path shipped;
        bool writable;
        bool portable;
        path expected_base;
        path expected_settings;
    };
    const path program = "/opt/m/bin";
    const path shipped = "/opt/m/share/mirvane";
    // Each case gives base_dir, shipped folder and writability, then the expected portability and
    // folders; the user folders get a mirvane subfolder, and a base_dir always counts as portable.
    const std::vector<Case> cases = {
        {"portable copy in a writable folder", {}, {}, true, true, program, program},
        {"read-only copy", {}, {}, false, false, "/home/u/.local/share/mirvane", "/home/u/.config/mirvane"},
        {"installed, even when its folder is writable (root)",
         {},
         shipped,
         true,
         false,
         "/home/u/.local/share/mirvane",
         "/home/u/.config/mirvane"},
        {"--base-dir wins over a read-only folder", "/tmp/b", {}, false, true, "/tmp/b", "/tmp/b"},
        {"--base-dir wins over an installation", "/tmp/b", shipped, false, true, "/tmp/b", "/tmp/b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataFolders folders = choose_data_folders(program, c.base_dir, kUser, c.shipped, c.writable);
        EXPECT_EQ(folders.portable, c.portable);
        EXPECT_EQ(folders.base_dir, c.expected_base);
        EXPECT_EQ(folders.settings_dir, c.expected_settings);
        // The shipped folder is listed whenever one is given, even when base_dir wins.
        EXPECT_EQ(folders.shipped_dirs, c.shipped.empty() ? std::vector<path>{} : std::vector<path>{c.shipped});
    }
}

TEST(DataFolders, InstalledDataSitsBesideTheProgramFolder)
{
    // The data folder is share/mirvane under the parent of the program folder.
    EXPECT_EQ(installed_data_dir("/usr/bin"), path("/usr/share/mirvane"));

    // A tree laid out as installed: the data folder's presence decides.
    test::TempDir prefix;
    const path bin = prefix / "bin";
    std::filesystem::create_directories(bin);
    // No data folder exists yet and the temporary folder is writable, so the copy is portable.
    EXPECT_TRUE(choose_data_folders(bin, {}, kUser).portable);
    std::filesystem::create_directories(installed_data_dir(bin));
    const DataFolders installed = choose_data_folders(bin, {}, kUser);
    EXPECT_FALSE(installed.portable);
    EXPECT_EQ(installed.shipped_dirs, std::vector<path>{installed_data_dir(bin)});
}

TEST(DataFolders, WritableFolderIsProbed)
{
    test::TempDir dir;
    EXPECT_TRUE(folder_writable(dir.path()));
    EXPECT_FALSE(folder_writable(dir / "missing"));
    // Keeps read and search rights but takes write away.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) { // root may write anywhere
        EXPECT_FALSE(folder_writable(dir.path()));
    }
    // Restores full owner rights so the temporary folder can be removed.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    // Saves the former value before changing it; a null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A former value that was empty or absent ends up unset.
    ~ScopedEnv() { old_.empty() ? ::unsetenv(name_) : ::setenv(name_, old_.c_str(), 1); }

private:
    // Kept only as a pointer, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::string old_;
};

TEST(DataFolders, UserFoldersFollowTheBaseDirectoryRules)
{
    // HOME is set for both blocks, and each block sets the XDG variables in its own scope.
    ScopedEnv home("HOME", "/home/u");
    {
        ScopedEnv config("XDG_CONFIG_HOME", nullptr);
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        const UserFolders user = user_folders_from_environment();
        EXPECT_EQ(user.config_home, path("/home/u/.config"));
        EXPECT_EQ(user.data_home, path("/home/u/.local/share"));
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
        // A relative XDG_DATA_HOME is ignored and the HOME-based default is used.
        ScopedEnv data("XDG_DATA_HOME", "relative/ignored");
        const UserFolders user = user_folders_from_environment();
        EXPECT_EQ(user.config_home, path("/cfg"));
        EXPECT_EQ(user.data_home, path("/home/u/.local/share"));
    }
}

// The user's base folder and one shipped folder, as an installed program sees them.
struct InstalledState {
    test::TempDir root;
    AppState state;
    InstalledState()
    {
        // Base, settings and shipped folders, not portable.
        DataFolders folders{root / "data", root / "config", {root / "shipped"}, false};
        state.paths.set_folders(folders);
        state.paths.create_folders();
        // The shipped LANGUAGE and MASTER folders are made by hand for the tests below.
        std::filesystem::create_directories(root / "shipped" / "LANGUAGE");
        std::filesystem::create_directories(root / "shipped" / "MASTER");
    }
    path shipped(const char* relative) const { return root / "shipped" / relative; }
};

TEST(DataFolders, CreateFoldersMakesTheUsersFolders)
{
    InstalledState s;
    for (const path& dir :
         {s.root / "config", s.root / "data" / "MASTER", s.root / "data" / "PROJECTS", s.root / "data" / "LANGUAGE"})
        EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
    EXPECT_EQ(s.state.paths.projects_dir, s.root / "data" / "PROJECTS");
}

TEST(DataFolders, ShippedFilesAreFoundAndTheUsersCopyWins)
{
    InstalledState s;
    const path firmware = path("MASTER") / "Sim40312.sim";
    // With no copy anywhere, the path under base_dir is returned.
    EXPECT_EQ(s.state.paths.installed_file(firmware), s.state.paths.base_dir / firmware) << "neither: the user's path";
    test::write_text(s.shipped("MASTER/Sim40312.sim"), "shipped");
    EXPECT_EQ(s.state.paths.installed_file(firmware), s.shipped("MASTER/Sim40312.sim"));
    test::write_text(s.state.paths.master_dir / "Sim40312.sim", "mine");
    // A copy in the user's MASTER folder now takes over from the shipped one.
    EXPECT_EQ(s.state.paths.installed_file(firmware), s.state.paths.master_dir / "Sim40312.sim");
}

TEST(DataFolders, LanguagesComeFromBothFoldersTheUsersFirst)
{
    InstalledState s;
    test::write_text(s.shipped("LANGUAGE/Italiano.lng"), "STR0 = \xC2\xB6Inizio\xC2\xB6\n");
    test::write_text(s.shipped("LANGUAGE/Deutsch.lng"), "STR0 = \xC2\xB6"
                                                        "Anfang\xC2\xB6\n");
    test::write_text(s.shipped("LANGUAGE/Deutsch.bmp"), "BM");
    test::write_text(s.shipped("LANGUAGE/DefaultFlag.bmp"), "BM");
    test::write_text(s.state.paths.language_dir / "Deutsch.lng", "STR0 = \xC2\xB6Los\xC2\xB6\n");
    test::write_text(s.state.paths.language_dir / "Italiano.bmp", "BM");

    const auto dirs = s.state.paths.language_dirs();
    // Deutsch, found in both folders, is listed once, and the .bmp files are not listed.
    EXPECT_EQ(list_language_files(dirs), (std::vector<std::string>{"Deutsch.lng", "Italiano.lng"}));

    MessageTable table;
    std::string name = "Deutsch";
    load_language(table, dirs, name);
    EXPECT_EQ(table[0], "Los") << "the user's copy wins";
    name = "Italiano";
    load_language(table, dirs, name);
    EXPECT_EQ(table[0], "Inizio") << "the shipped file when the user has none";
    name = "Klingon";
    load_language(table, dirs, name);
    // An unknown language sets the name back to English.
    EXPECT_EQ(name, "English");

    EXPECT_EQ(language_flag_file(dirs, "Italiano"), s.state.paths.language_dir / "Italiano.bmp");
    EXPECT_EQ(language_flag_file(dirs, "Deutsch"), s.shipped("LANGUAGE/Deutsch.bmp"));
    // Without a flag of its own, a language gets the shipped DefaultFlag.
    EXPECT_EQ(language_flag_file(dirs, "Klingon"), s.shipped("LANGUAGE/DefaultFlag.bmp"));
}

} // namespace
