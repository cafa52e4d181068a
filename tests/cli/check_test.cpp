/*
 * Checks `check` on the ParGen.xml communication parameters. A project with no files passes on the
 * defaults, and the first failing field is printed in the dialog's wording. Messages follow the
 * language chosen in the settings, while an unreadable file or bad arguments exit 2 with the
 * reason on standard error. CheckFixture writes ParGen.xml from ParGenValues and runs the CLI with
 * --base-dir. The table test reuses one fixture and rewrites the file for each row.
 */
#include "core/params/par_gen_file.h"
#include "core/project/settings_file.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// A base folder with one project folder.
struct CheckFixture {
    test::TempDir base;
    std::filesystem::path project = base / "PROJECTS" / "Plant";

    CheckFixture() { std::filesystem::create_directories(project / "bin"); }

    void write_par_gen(const ParGenValues& values) const
    {
        // A fatal ASSERT in this void member returns only from the member. The calling test goes
        // on and still counts as failed.
        ASSERT_TRUE(mirvane::write_par_gen(project / "ParGen.xml", values).ok);
    }
    test::CliResult check() const
    {
        return test::run_cli({"--base-dir", base.path().string(), "check", project.string()});
    }
};

TEST(CliCheck, ProjectWithoutFilesPassesWithTheDefaults)
{
    CheckFixture f;
    const auto result = f.check();
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "OK\n");
}

TEST(CliCheck, PrintsTheFirstFailureAsTheDialogShowsIt)
{
    struct Row {
        const char* name;
        // This is a plain function pointer, which the captureless lambdas below convert to.
        void (*edit)(ParGenValues&);
        const char* out;
    };
    const std::vector<Row> rows = {
        {"valid",
         [](ParGenValues& v) {
             // The address is four strings, one per octet.
             v.ip = {"10", "0", "0", "7"};
         },
         "OK\n"},
        {"ip and id bad",
         [](ParGenValues& v) {
             // Both fields are bad, but only the IP message is expected. So the EtherNet/IP master
             // fields are checked before the DeviceNet id.
             v.ip[0] = "300";
             v.device_id = "64";
         },
         "Error EtherNet/IP Master!! IP Address 1 must be between 0 and 255\n"},
        {"id bad", [](ParGenValues& v) { v.device_id = "64"; },
         "Error DeviceNet Slave!! ID Device must be between 0 and 63\n"},
        {"gateway ticked",
         [](ParGenValues& v) {
             // The gateway octets are checked only while the gateway is enabled. "gateway cleared"
             // keeps 256 and still passes.
             v.gateway_enabled = true;
             v.gateway[2] = "256";
         },
         "Error EtherNet/IP Master!! GATEWAY IP 3 must be between 0 and 255\n"},
        {"gateway cleared", [](ParGenValues& v) { v.gateway[2] = "256"; }, "OK\n"},
    };
    CheckFixture f;
    for (const Row& row : rows) {
        // Each row starts from default values, so the edits of earlier rows do not carry over.
        ParGenValues values;
        row.edit(values);
        f.write_par_gen(values);
        const auto result = f.check();
        EXPECT_EQ(result.out, row.out) << row.name;
        EXPECT_EQ(result.exit_code, std::string(row.out) == "OK\n" ? 0 : 1) << row.name;
        EXPECT_TRUE(result.err.empty()) << row.name << ": " << result.err;
    }
}

TEST(CliCheck, MessagesFollowTheChosenLanguage)
{
    CheckFixture f;
    Settings settings;
    // The settings choose the Italiano language. Its .lng file gives STR552 a replacement text,
    // and the test expects that text to stand in for the message about the non-numeric device id.
    settings.language_name = "Italiano";
    ASSERT_TRUE(write_settings(settings, f.base.path()).ok);
    std::filesystem::create_directories(f.base / "LANGUAGE");
    test::write_text(f.base / "LANGUAGE" / "Italiano.lng", "STR552 = Errore ID\n");
    ParGenValues values;
    values.device_id = "x";
    f.write_par_gen(values);
    const auto result = f.check();
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "Errore ID\n");
}

TEST(CliCheck, UnreadableFileIsNamedAndExits2)
{
    CheckFixture f;
    test::write_text(f.project / "ParGen.xml", "<Par_Gen><DNETS_ID_DEV>5</DNETS_ID");
    const auto result = f.check();
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    // The message must name the full path of the file, not only its name.
    EXPECT_NE(result.err.find((f.project / "ParGen.xml").string()), std::string::npos) << result.err;
}

TEST(CliCheck, MissingProjectOrBadArgumentsExit2)
{
    CheckFixture f;
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"check"}, {"check", "--format", "xml", f.project.string()}, {"check", (f.base / "nope").string()}}) {
        std::vector<std::string> argv = {"--base-dir", f.base.path().string()};
        argv.insert(argv.end(), args.begin(), args.end());
        const auto result = test::run_cli(argv);
        // The argument count tells which case failed.
        EXPECT_EQ(result.exit_code, 2) << args.size();
        EXPECT_TRUE(result.out.empty());
        EXPECT_FALSE(result.err.empty());
    }
}

} // namespace
