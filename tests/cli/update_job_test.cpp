/*
 * Runs write-job with --base-dir and checks that Ethernet_Update.xml lands in the base folder. Its
 * text must match what job_file_text gives for the matching UpdateJob. Bad arguments or a missing
 * project folder must end with exit code 2 and leave no job file.
 */
#include "core/update/job_file.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

TEST(CliWriteJob, WritesTheDialogsJobIntoTheBaseFolder)
{
    // Each row's options are added after --ip. The empty row shows the defaults are option 0 with
    // read-back on, and "--read-back 0" turns it off.
    const struct {
        std::vector<std::string> options;
        int option;
        bool read_back;
    } rows[] = {
        {{}, 0, true},
        {{"--option", "1", "--read-back", "0"}, 1, false},
        {{"--option", "2"}, 2, true},
    };
    for (const auto& row : rows) {
        // A fresh base folder for every row, so one row's job file cannot satisfy the next row's
        // check.
        test::TempDir base;
        std::filesystem::create_directories(base / "PROJECTS" / "plant");
        std::vector<std::string> args{"--base-dir", base.path().string(),
                                      "write-job",  (base / "PROJECTS" / "plant").string(),
                                      "--ip",       "10.0.0.9"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        const auto result = test::run_cli(args);
        ASSERT_EQ(result.exit_code, 0) << result.err;
        // The CLI is expected to fill in MASTER under the base folder as the master path and the
        // project folder as given.
        const UpdateJob expected{"10.0.0.9", row.option, row.read_back, base / "MASTER", base / "PROJECTS" / "plant"};
        EXPECT_EQ(test::read_text(base / "Ethernet_Update.xml"), job_file_text(expected)) << row.option;
    }
}

TEST(CliWriteJob, RefusesBadArguments)
{
    test::TempDir base;
    const std::string b = base.path().string();
    // The rows are: no --ip, a host name instead of a dotted address, option 3, and read-back
    // "yes". Each must be refused with exit code 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--base-dir", b, "write-job", "plant"},
             {"--base-dir", b, "write-job", "plant", "--ip", "localhost"},
             {"--base-dir", b, "write-job", "plant", "--ip", "10.0.0.9", "--option", "3"},
             {"--base-dir", b, "write-job", "plant", "--ip", "10.0.0.9", "--read-back", "yes"},
         }) {
        EXPECT_EQ(test::run_cli(args).exit_code, 2) << args.back();
    }
    // None of the refused runs may leave a job file behind.
    EXPECT_FALSE(std::filesystem::exists(base / "Ethernet_Update.xml"));
}

// A mistyped project folder would name an image that is not there.
TEST(CliWriteJob, MissingProjectFolderIsRefused)
{
    test::TempDir base;
    const auto result = test::run_cli(
        {"--base-dir", base.path().string(), "write-job", (base / "PROJECTS" / "nope").string(), "--ip", "10.0.0.9"});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("does not exist"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(base / "Ethernet_Update.xml"));
}

} // namespace
