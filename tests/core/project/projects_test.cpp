/*
 * Checks creating, listing and finding projects in a PROJECTS folder, the project file paths
 * derived from a folder, and AppState opening the remembered project. create_project returns a
 * Status. Its message comes from the message table for refused names and from the system error
 * when the folder cannot be made.
 */
#include "core/project/app_state.h"
#include "core/project/projects.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace mirvane;

namespace {

// Each test gets its own temporary folder with an empty PROJECTS folder inside; projects is built
// after dir by declaration order.
class Projects : public testing::Test {
protected:
    test::TempDir dir;
    MessageTable texts;
    std::filesystem::path projects = dir / "PROJECTS";
    void SetUp() override { std::filesystem::create_directory(projects); }
};

TEST_F(Projects, CreateMakesTheFolderAndItsBin)
{
    ASSERT_TRUE(create_project(projects, "Plant 1", texts).ok);
    EXPECT_TRUE(std::filesystem::is_directory(projects / "Plant 1" / "bin"));
}

TEST_F(Projects, CreateChecksInOrder)
{
    std::filesystem::create_directory(projects / "Existing");
    test::write_text(projects / "A file", "x");
    // An empty name gives 107 and a folder already in use gives 106. A path, a dot entry, an
    // embedded NUL or the name of an existing file gives 105.
    struct Case {
        std::string name;
        int message;
    } cases[] = {
        {"", 107},       {"Existing", 106},  {"..", 105},
        {".", 105},      {"../escape", 105}, {"a/b", 105},
        {"a\\b", 105},   {"/abs", 105},      {std::string("nul\0x", 5), 105},
        {"A file", 105},
    };
    for (const auto& c : cases) {
        const Status status = create_project(projects, c.name, texts);
        EXPECT_FALSE(status.ok) << c.name;
        EXPECT_EQ(status.message, texts[c.message]) << c.name;
    }
    // "../escape" must not have made a folder beside PROJECTS.
    EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
}

TEST_F(Projects, CreateRefusesNamesThatCannotTravelBetweenFileSystems)
{
    // Refused names include control characters, leading or trailing blanks, and a leading or
    // trailing dot. So are device names such as CON, even with an extension, a byte that is not
    // valid UTF-8, and names over 100 characters.
    const std::string refused[] = {
        "new\nline", "bell\x07", "tab\tname", " ",       " lead",       "trail ",
        "trail.",    ".hidden",  "CON",       "nul.txt", "cp1252 \xE4", std::string(101, 'p'),
    };
    for (const std::string& name : refused) {
        EXPECT_EQ(create_project(projects, name, texts).message, texts[105]) << name;
        EXPECT_FALSE(std::filesystem::exists(projects / name)) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(projects));
    // What is created is listed: no hidden project.
    ASSERT_TRUE(create_project(projects, std::string(100, 'p'), texts).ok);
    EXPECT_EQ(list_projects(projects), std::vector<std::string>{std::string(100, 'p')});
}

// A folder that cannot be made for a reason other than its name says so: the
// name is fine, the place is not.
TEST_F(Projects, CreateNamesTheRealCauseWhenTheFolderCannotBeMade)
{
    std::filesystem::remove(projects); // PROJECTS itself is missing
    const Status missing = create_project(projects, "P", texts);
    // The message names the full folder path and the system error, not a table text.
    EXPECT_EQ(missing.message, "Cannot create the folder " + (projects / "P").string() + ": No such file or directory");

    std::filesystem::create_directory(projects);
    std::filesystem::permissions(projects, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) { // root writes into a read-only folder all the same
        const Status denied = create_project(projects, "P", texts);
        EXPECT_EQ(denied.message, "Cannot create the folder " + (projects / "P").string() + ": Permission denied");
    }
    // Restores write rights so the temporary folder can be removed.
    std::filesystem::permissions(projects, std::filesystem::perms::owner_all);
}

TEST_F(Projects, ListLeavesOutFilesAndHiddenFoldersAndSortsCaseBlind)
{
    for (const char* name : {"beta", "Alpha", ".hidden", "gamma 2", "ALPHA2"})
        std::filesystem::create_directory(projects / name);
    test::write_text(projects / "file.txt", "x");
    // Files and dot folders drop out; case-blind order keeps Alpha before ALPHA2.
    EXPECT_EQ(list_projects(projects), (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "gamma 2"}));
    EXPECT_TRUE(list_projects(dir / "missing").empty());
}

TEST_F(Projects, SearchOpenConfIgnoresCase)
{
    const std::vector<std::string> names = {"Alpha", "Beta"};
    // Matching ignores case; an empty or unknown name gives -1.
    EXPECT_EQ(find_project_name(names, "BETA"), 1);
    EXPECT_EQ(find_project_name(names, "alpha"), 0);
    EXPECT_EQ(find_project_name(names, ""), -1);
    EXPECT_EQ(find_project_name(names, "Gamma"), -1);
}

TEST(SetFiles, PathsFollowTheProjectFolder)
{
    const auto files = project_files_in("/p/X");
    EXPECT_EQ(files.par_gen_file, std::filesystem::path("/p/X/ParGen.xml"));
    EXPECT_EQ(files.ethernetip_rules_file, std::filesystem::path("/p/X/EtherNetIP_Master_Rules.xml"));
    EXPECT_EQ(files.canopen_pdo_file, std::filesystem::path("/p/X/PDO_CANopen.xml"));
    // An empty folder gives the bare file names.
    EXPECT_EQ(project_files_in("").par_gen_file, std::filesystem::path("ParGen.xml"));
}

TEST(AppStateProjects, RemembersANameWhoseFolderIsGone)
{
    test::TempDir dir;
    AppState state;
    state.paths.set_base_dir(dir.path());
    state.paths.create_folders();
    state.settings.project_name = "Gone";
    state.open_remembered_project();
    EXPECT_FALSE(state.project.is_open());
    // A missing folder opens nothing, yet the remembered name is kept.
    EXPECT_EQ(state.settings.project_name, "Gone");

    std::filesystem::create_directory(state.paths.projects_dir / "Here");
    state.settings.project_name = "Here";
    state.open_remembered_project();
    EXPECT_EQ(state.project.dir, state.paths.projects_dir / "Here");
    EXPECT_EQ(state.project.files.par_gen_file, state.paths.projects_dir / "Here" / "ParGen.xml");
}

} // namespace
