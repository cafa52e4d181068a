/*
 * Runs the eds-connections command on EDS files and checks its stdout, stderr and exit code. A
 * good file gives exit 0 with one tab-separated line per connection. A file with no usable
 * connection gives exit 1 and an error message. Bad arguments, or a path that is not a readable
 * file, give exit 2. Each case goes through test::run_cli, so only the process-level results are
 * compared.
 */
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

TEST(CliEdsConnections, PrintsTheChooserRowsTabSeparated)
{
    const auto result = test::run_cli({"eds-connections", test::fixture("eds/compact-plc-help-commas.eds").string()});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // Quoted fields keep their quotes, and the commas and parentheses inside them stay in place. A
    // quoted description that contains commas therefore stays one tab-separated column. Each line
    // ends with a single newline.
    EXPECT_EQ(result.out, "Connection1\t\"Write Data to 150\"\t\"Output Assembly (Originator --> Target, %IW)\"\t"
                          "3\t150\t3\t198\tDefault\t3\n"
                          "Connection2\t\"Read From 100 / Write to 150\"\t\"Read Input Assembly (Target --> "
                          "Originator, %QW) and Write Output Assembly (Originator --> Target, %IW) \"\t"
                          "3\t150\t3\t100\tDefault\tDefault\n"
                          "Connection3\t\"Read Data from 100\"\t\"Input Assembly (Target --> Originator, %QW)\"\t"
                          "3\t198\t3\t100\t3\tDefault\n");
    EXPECT_TRUE(result.err.empty());
}

TEST(CliEdsConnections, NoConnectionGivesMessage2315AndExit1)
{
    test::TempDir dir;
    // The only Connection1 entry has most of its fields empty, so no connection qualifies and
    // stdout must stay empty.
    test::write_text(dir / "empty.eds", "[Device]\nVendCode = 1;\n[Connection Manager]\n"
                                        "Connection1 = 0x1,0x44640405,,,,,,,,,,,\"Bad\",\"\",\"20 04 24 01 2C\";\n");
    const auto result = test::run_cli({"eds-connections", (dir / "empty.eds").string()});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err, "Error!! No Valid Connection found\n");
}

TEST(CliEdsConnections, MissingFileOrBadArgumentsExit2)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "folder.eds");
    // The cases are no path, two paths, a path that does not exist, and a directory named like an
    // EDS file. Each must exit 2 with a message on stderr and nothing on stdout.
    for (const auto& args : std::vector<std::vector<std::string>>{{"eds-connections"},
                                                                  {"eds-connections", "a.eds", "b.eds"},
                                                                  {"eds-connections", (dir / "none.eds").string()},
                                                                  {"eds-connections", (dir / "folder.eds").string()}}) {
        const auto result = test::run_cli(args);
        EXPECT_EQ(result.exit_code, 2) << args.back();
        EXPECT_TRUE(result.out.empty());
        EXPECT_FALSE(result.err.empty());
    }
}

} // namespace
