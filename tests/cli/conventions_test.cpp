/*
 * Checks conventions shared by every mirvane-cli command. Help and --version print to standard
 * output and exit 0, while usage errors go to standard error with exit 2. Options accept
 * "--name=value", "--" ends the options, and "-" stands for standard input or output. A failed
 * write to standard output exits 1. kCommands is the list that the general help must name and that
 * the per-command help test must cover entry for entry.
 */
#include "core/project/version_check.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

using namespace mirvane;

namespace {

const std::vector<std::string> kCommands = {"messages",    "check",      "eds-connections", "generate",
                                            "build-image", "dump-image", "write-job",       "map",
                                            "report",      "preflight"};

TEST(CliConventions, HelpGoesToStandardOutputAndExits0)
{
    // The three ways of asking for the general help.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}, {"help"}}) {
        const auto result = test::run_cli(args);
        EXPECT_EQ(result.exit_code, 0) << args[0];
        EXPECT_TRUE(result.err.empty()) << result.err;
        // rfind starting at position 0 can only match at the start, so this tests that the output
        // begins with the usage line.
        EXPECT_EQ(result.out.rfind("usage: mirvane-cli", 0), 0u) << result.out;
        for (const std::string& command : kCommands)
            EXPECT_NE(result.out.find("  " + command + " "), std::string::npos) << command;
        EXPECT_NE(result.out.find("--base-dir DIR"), std::string::npos);
        EXPECT_NE(result.out.find("--version"), std::string::npos);
    }
}

// `help COMMAND`, `COMMAND --help` and `COMMAND -h` explain that command's
// arguments and options.
TEST(CliConventions, EachCommandExplainsItsOptions)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> explained = {
        {"messages", {"--language NAME"}},
        {"check", {"PROJECT_DIR", "--format junit"}},
        {"eds-connections", {"FILE.eds", "standard input"}},
        {"generate", {"-o FILE", "standard output", "--now", "--user-part"}},
        {"build-image", {"-o FILE", "standard output", "--format junit"}},
        {"dump-image", {"FILE", "standard input"}},
        {"write-job", {"--ip", "--option", "--read-back"}},
        {"map", {"PROJECT_DIR", "--format tsv|csv"}},
        {"report", {"-o FILE.html", "standard output"}},
        {"preflight", {"--row N", "--timeout MS", "--format tsv"}},
    };
    // The size check makes any command added to kCommands also need an entry here.
    ASSERT_EQ(explained.size(), kCommands.size());
    for (const auto& [command, words] : explained) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"help", command}, {command, "--help"}, {command, "-h"}}) {
            const auto result = test::run_cli(args);
            EXPECT_EQ(result.exit_code, 0) << command;
            // The usage line must begin with the global option, then the command name and a space.
            EXPECT_EQ(result.out.rfind("usage: mirvane-cli [--base-dir DIR] " + command + " ", 0), 0u) << result.out;
            for (const std::string& word : words)
                EXPECT_NE(result.out.find(word), std::string::npos) << command << ": " << word;
        }
    }
    // Asking for help on an unknown command is a usage error, so it exits 2.
    const auto unknown = test::run_cli({"help", "frobnicate"});
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_NE(unknown.err.find("unknown command: frobnicate"), std::string::npos);
}

TEST(CliConventions, VersionPrintsTheProgramsVersion)
{
    const auto result = test::run_cli({"--version"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, std::string("mirvane-cli ") + kProgramVersion + "\n");
}

TEST(CliConventions, UsageErrorsStillExit2OnStandardError)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--frobnicate"}, {"frobnicate"}, {"check", "--format=xml", "."}}) {
        const auto result = test::run_cli(args);
        EXPECT_EQ(result.exit_code, 2) << testing::PrintToString(args);
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find("usage"), std::string::npos);
    }
}

// "--name=value" is "--name value", for the global options and the commands'.
TEST(CliConventions, OptionValuesMayBeJoinedWithEquals)
{
    test::TempDir base;
    const auto project = base / "PROJECTS" / "Plant";
    std::filesystem::create_directories(project);
    // The global option and every write-job option are joined with '='. The job file is read back
    // from the base folder.
    const auto joined = test::run_cli({"--base-dir=" + base.path().string(), "write-job", project.string(),
                                       "--ip=10.0.0.9", "--option=2", "--read-back=0"});
    ASSERT_EQ(joined.exit_code, 0) << joined.err;
    const std::string job = test::read_text(base / "Ethernet_Update.xml");
    EXPECT_NE(job.find("<IP_Address_Dev>10.0.0.9</IP_Address_Dev>"), std::string::npos) << job;
    EXPECT_NE(job.find("<Ope_Read_Back>0</Ope_Read_Back>"), std::string::npos);

    const auto image = base / "out.bin";
    ASSERT_EQ(test::run_cli({"build-image", project.string(), "-o", image.string()}).exit_code, 0);
    // --format=junit joined with '=' must be accepted just as the spaced form is.
    EXPECT_EQ(test::run_cli({"build-image", "--format=junit", project.string()}).exit_code, 0);
}

// After "--" an argument that looks like an option is a file or folder.
TEST(CliConventions, DoubleDashEndsTheOptions)
{
    test::TempDir base;
    std::filesystem::create_directories(base / "-odd");
    // The absolute path begins with a slash, not a dash. So this call only shows that a leading
    // "--" is accepted; the relative calls below test a dash-led name.
    const auto checked = test::run_cli({"check", "--", (base / "-odd").string()});
    EXPECT_EQ(checked.exit_code, 0) << checked.err;

    // Runs from inside the base folder so that "-odd" is a relative name. Output is discarded and
    // only the exit status is used.
    const auto relative = [&](const std::vector<std::string>& args) {
        const std::string command = "cd '" + base.path().string() + "' && '" MIRVANE_CLI_PATH "'";
        std::string line = command;
        for (const auto& a : args)
            line += " '" + a + "'";
        return std::system((line + " >/dev/null 2>&1").c_str());
    };
    EXPECT_EQ(WEXITSTATUS(relative({"check", "-odd"})), 2) << "an unknown option without --";
    EXPECT_EQ(WEXITSTATUS(relative({"check", "--", "-odd"})), 0);
}

// A project with one slave, so the image has content to compare.
struct ImageProject {
    test::TempDir base;
    // The project sits directly under the base folder, not under PROJECTS.
    std::filesystem::path project = base / "plant";
    ImageProject()
    {
        std::filesystem::create_directories(project);
        test::write_text(project / "EtherNetIP_Master_Rules.xml",
                         "<EtherNetIP_Master_Access><row Enable=\"Y\" IP_Address=\"10.0.0.2\" Num_Input=\"4\"/>"
                         "</EtherNetIP_Master_Access>");
    }
};

TEST(CliConventions, DashAsOutputIsStandardOutput)
{
    ImageProject p;
    // The first build writes bin/bank.bin, which is the reference for what "-o -" must put on
    // standard output.
    ASSERT_EQ(test::run_cli({"build-image", p.project.string()}).exit_code, 0);
    const std::string image = test::read_text(p.project / "bin" / "bank.bin");

    const auto built = test::run_cli({"build-image", p.project.string(), "-o", "-"});
    EXPECT_EQ(built.exit_code, 0) << built.err;
    EXPECT_EQ(built.out, image);
    // The size message goes to standard error, so standard output holds the image bytes alone.
    EXPECT_EQ(built.err, "wrote standard output (2368 bytes)\n");
    EXPECT_FALSE(std::filesystem::exists(p.base / "-"));

    const auto generated = test::run_cli({"generate", "mib", test::fixture("generators/mib").string(), "-o", "-"});
    EXPECT_EQ(generated.exit_code, 0) << generated.err;
    EXPECT_EQ(generated.out, test::read_text(test::fixture("generators/mib/expected.mib")));
    // "-" here is relative to the test's own working directory, so no file by that name may appear
    // there either.
    EXPECT_FALSE(std::filesystem::exists("-"));

    const auto file = p.base / "report.html";
    ASSERT_EQ(test::run_cli({"report", p.project.string(), "-o", file.string()}).exit_code, 0);
    const auto reported = test::run_cli({"report", p.project.string(), "-o", "-"});
    EXPECT_EQ(reported.exit_code, 0) << reported.err;
    EXPECT_EQ(reported.out, test::read_text(file));
}

TEST(CliConventions, DashAsInputIsStandardInput)
{
    ImageProject p;
    ASSERT_EQ(test::run_cli({"build-image", p.project.string()}).exit_code, 0);
    const auto file = p.project / "bin" / "bank.bin";
    const auto from_file = test::run_cli({"dump-image", file.string()});
    // Standard input gets the image bytes through CliRun's input field.
    const auto from_stdin = test::run_cli({"dump-image", "-"}, {.input = test::read_text(file)});
    EXPECT_EQ(from_stdin.exit_code, 0) << from_stdin.err;
    EXPECT_EQ(from_stdin.out, from_file.out);

    const auto eds = test::fixture("eds/compact-plc-help-commas.eds");
    const auto eds_from_file = test::run_cli({"eds-connections", eds.string()});
    const auto eds_from_stdin = test::run_cli({"eds-connections", "-"}, {.input = test::read_text(eds)});
    EXPECT_EQ(eds_from_stdin.exit_code, 0) << eds_from_stdin.err;
    EXPECT_EQ(eds_from_stdin.out, eds_from_file.out);
    // Non-empty output keeps the comparison above from passing when both runs print nothing.
    EXPECT_FALSE(eds_from_stdin.out.empty());
}

// A full or closed standard output fails the run with a message, whatever
// the command would have answered.
TEST(CliConventions, FailedWriteToStandardOutputExits1)
{
    ImageProject p;
    const std::vector<std::vector<std::string>> commands = {
        {"messages"},
        {"--help"},
        {"--version"},
        {"check", p.project.string()},
        {"build-image", p.project.string(), "-o", "-"},
        {"generate", "mib", test::fixture("generators/mib").string(), "-o", "-"},
    };
    // Writes to /dev/full fail for lack of space, and ">&-" closes standard output altogether.
    for (const char* redirect : {">/dev/full", ">&-"}) {
        for (const auto& args : commands) {
            const auto result = test::run_cli(args, {.stdout_redirect = redirect});
            // Even --help and --version, which otherwise exit 0, must exit 1 here.
            EXPECT_EQ(result.exit_code, 1) << redirect << " " << testing::PrintToString(args);
            EXPECT_NE(result.err.find("standard output"), std::string::npos) << result.err;
        }
    }
}

} // namespace
