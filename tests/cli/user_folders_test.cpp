/*
 * Copies the built mirvane-cli into a temporary install prefix with its own HOME and XDG folders,
 * then checks where that installed copy reads and writes. Without --base-dir, write-job writes
 * into XDG_DATA_HOME/mirvane and not beside the program. Languages are read from the shipped share
 * folder unless the user's data folder has a file of the same name. --base-dir takes over from
 * both, and the data folder is then not even created.
 */
#include "core/project/data_folders.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// A copy of mirvane-cli laid out as installed (<prefix>/bin beside
// <prefix>/share/mirvane) and a home of its own.
struct InstalledCopy {
    test::TempDir root;
    std::filesystem::path bin = root / "prefix" / "bin";
    // Derived from bin, so bin must be declared first for member initialization order to give it a
    // value.
    std::filesystem::path shipped = installed_data_dir(bin);
    std::filesystem::path config = root / "home" / "cfg";
    std::filesystem::path data = root / "home" / "data";

    InstalledCopy()
    {
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(shipped / "LANGUAGE");
        // The tests run this copy rather than MIRVANE_CLI_PATH, so it is the copy's place under
        // the prefix that counts.
        std::filesystem::copy_file(MIRVANE_CLI_PATH, bin / "mirvane-cli");
        test::write_text(shipped / "LANGUAGE" / "Shipped.lng", "STR0 = \xC2\xB6Shipped\xC2\xB6\n");
    }
    test::CliResult run(const std::vector<std::string>& args) const
    {
        // HOME and both XDG folders point inside root, so the run stays out of the real user's
        // folders.
        return test::run_cli(args, {.program = (bin / "mirvane-cli").string(),
                                    .env = {{"HOME", (root / "home").string()},
                                            {"XDG_CONFIG_HOME", config.string()},
                                            {"XDG_DATA_HOME", data.string()}}});
    }
};

TEST(CliUserFolders, InstalledProgramWritesIntoTheUsersDataFolder)
{
    InstalledCopy c;
    const auto project = c.root / "Plant";
    std::filesystem::create_directories(project);
    const auto result = c.run({"write-job", project.string(), "--ip", "10.0.0.9"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const auto job = c.data / "mirvane" / "Ethernet_Update.xml";
    // The CLI reports the full path of the job it wrote.
    EXPECT_EQ(result.out, "wrote " + job.string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(job));
    EXPECT_FALSE(std::filesystem::exists(c.bin / "Ethernet_Update.xml"));
}

TEST(CliUserFolders, ShippedLanguagesAreReadAndTheUsersCopyWins)
{
    InstalledCopy c;
    // rfind with position 0 finds the text only at the very start, so this checks that the output
    // begins with the shipped line.
    EXPECT_EQ(c.run({"messages", "--language", "Shipped"}).out.rfind("STR0 = \xC2\xB6Shipped\xC2\xB6\n", 0), 0u);
    std::filesystem::create_directories(c.data / "mirvane" / "LANGUAGE");
    test::write_text(c.data / "mirvane" / "LANGUAGE" / "Shipped.lng", "STR0 = \xC2\xB6Mine\xC2\xB6\n");
    // The same file name in the user's LANGUAGE folder now wins over the shipped one.
    EXPECT_EQ(c.run({"messages", "--language", "Shipped"}).out.rfind("STR0 = \xC2\xB6Mine\xC2\xB6\n", 0), 0u);
}

TEST(CliUserFolders, BaseDirStillWins)
{
    InstalledCopy c;
    test::TempDir base;
    const auto project = c.root / "Plant";
    std::filesystem::create_directories(project);
    const auto result = c.run({"--base-dir", base.path().string(), "write-job", project.string(), "--ip", "10.0.0.9"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(base / "Ethernet_Update.xml"));
    // With --base-dir the user data folder is not created at all.
    EXPECT_FALSE(std::filesystem::exists(c.data));
}

} // namespace
