/*
 * Drives the generate command for its four kinds and checks that each output file matches a stored
 * fixture byte for byte, and that stdout echoes the written path. Exit 1 marks a project whose
 * contents cannot be turned into a file. Exit 2 marks a malformed project file or bad arguments.
 * In every failure case the tests also assert that no output file appears. Passing --now fixes the
 * time the command uses, for example the date in a composed GSDML file name, so the expected
 * outputs stay stable.
 */
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mirvane;

namespace {

// Resolves a project folder under the generators fixture tree. The expected output files live
// inside that same folder.
std::string fixture_dir(const char* name)
{
    return test::fixture(std::string("generators/") + name).string();
}

TEST(CliGenerate, WritesWhatTheGeneratorsWrite)
{
    struct Case {
        const char* kind;
        const char* project;
        const char* expected;
    };
    // kind selects the generator, project names the fixture folder and expected names the
    // reference file inside it. canopen-eds reads the folder named eds.
    for (const Case& c : {Case{"mib", "mib", "expected.mib"}, Case{"gsdml", "gsdml", "expected.xml"},
                          Case{"gsd", "gsd", "expected.gsd"}, Case{"canopen-eds", "eds", "expected.eds"}}) {
        test::TempDir out;
        const auto target = out / "out.file";
        const auto result = test::run_cli(
            {"generate", c.kind, fixture_dir(c.project), "-o", target.string(), "--now", "2024-01-05 14:07"});
        ASSERT_EQ(result.exit_code, 0) << c.kind << ": " << result.err;
        EXPECT_EQ(test::read_text(target),
                  test::read_text(test::fixture(std::string("generators/") + c.project + "/" + c.expected)))
            << c.kind;
        // On success, stdout holds only the written path followed by one newline.
        EXPECT_EQ(result.out, target.string() + "\n");
    }
}

TEST(CliGenerate, GsdmlIntoAFolderComposesTheFileName)
{
    // When -o names a folder, the command builds the GSDML file name from the project, the day of
    // --now and the optional user part. A leading underscore in the user part is not doubled, so
    // both spellings give the same name.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "GSDML-V2.31-Talvenor-HD40377-20240105.xml"},
        {{"--user-part", "line2"}, "GSDML-V2.31-Talvenor-HD40377_line2-20240105.xml"},
        {{"--user-part", "_line2"}, "GSDML-V2.31-Talvenor-HD40377_line2-20240105.xml"},
    };
    for (const auto& [extra, name] : cases) {
        test::TempDir out;
        // A time just before midnight must still put that same day into the name.
        std::vector<std::string> args = {"generate",          "gsdml", fixture_dir("gsdml"), "-o",
                                         out.path().string(), "--now", "2024-01-05 23:59"};
        args.insert(args.end(), extra.begin(), extra.end());
        const auto result = test::run_cli(args);
        ASSERT_EQ(result.exit_code, 0) << result.err;
        EXPECT_TRUE(std::filesystem::is_regular_file(out / name)) << name;
    }
}

TEST(CliGenerate, GsdWithoutParGenPrintsMessage1104)
{
    test::TempDir project;
    test::TempDir out;
    // The project folder is empty, so there is no communication parameter file to read.
    const auto result = test::run_cli({"generate", "gsd", project.path().string(), "-o", (out / "x.gsd").string()});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.err.find("Error! Please set the Set Communication Parameter before to create the GSD file"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out / "x.gsd"));
}

TEST(CliGenerate, GsdLengthsBeyond255ModulesAreRefused)
{
    test::TempDir project;
    // This file is well-formed, but its output count is the int maximum. It must be refused with
    // exit 1 and a message naming ParGen.xml, unlike an unparsable file, which exits 2.
    test::write_text(project / "ParGen.xml", "<Par_Gen><PROFINET_NB_OUT>2147483647</PROFINET_NB_OUT></Par_Gen>");
    const auto target = project / "x.gsd";
    const auto result = test::run_cli({"generate", "gsd", project.path().string(), "-o", target.string()});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.err.find("ParGen.xml"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(CliGenerate, MalformedProjectFileIsNamedAndNothingIsWritten)
{
    struct Case {
        const char* kind;
        const char* file;
    };
    for (const Case& c : {Case{"mib", "SNMP_Trap.xml"}, Case{"gsdml", "EtherNetIP_Master_Rules.xml"},
                          Case{"gsd", "ParGen.xml"}, Case{"canopen-eds", "SDO_Server_CANopen.xml"}}) {
        test::TempDir project;
        // Each kind gets unclosed XML in the one project file it reads, so the parse error must
        // name that file.
        test::write_text(project / c.file, "<broken");
        const auto target = project / "out.txt";
        const auto result = test::run_cli({"generate", c.kind, project.path().string(), "-o", target.string()});
        EXPECT_EQ(result.exit_code, 2) << c.kind;
        EXPECT_NE(result.err.find(c.file), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(target)) << c.kind;
    }
}

TEST(CliGenerate, BadArgumentsExit2WithUsage)
{
    test::TempDir project;
    const std::string dir = project.path().string();
    const std::string out = (project / "o").string();
    // Each argument list is wrong in exactly one way: nothing after generate, no -o, an unknown
    // kind, -o with no value, a --now day that does not exist in its month, a --now without a
    // time, an unknown option, or an extra positional argument.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"generate"},
                                               {"generate", "mib", dir},
                                               {"generate", "pdf", dir, "-o", out},
                                               {"generate", "mib", dir, "-o"},
                                               {"generate", "canopen-eds", dir, "-o", out, "--now", "2024-02-30 10:00"},
                                               {"generate", "canopen-eds", dir, "-o", out, "--now", "2024-01-05"},
                                               {"generate", "mib", dir, "-o", out, "--bogus"},
                                               {"generate", "mib", dir, "extra", "-o", out}}) {
        const auto result = test::run_cli(args);
        EXPECT_EQ(result.exit_code, 2) << args.size();
        EXPECT_NE(result.err.find("usage"), std::string::npos);
        // No rejected call may create the output file.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // A project folder that does not exist also exits 2. Here the message must name the folder.
    const auto missing = test::run_cli({"generate", "mib", (project / "nope").string(), "-o", out});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.err.find("nope"), std::string::npos);
}

} // namespace
