/*
 * Tests the preflight command, which contacts the enabled slaves in a project's
 * EtherNetIP_Master_Rules.xml and reports a verdict for each row. Each case starts a
 * test::AdapterSimulator on its own loopback address, configured with a fault or a changed
 * setting. PreflightProject writes the matching rows and runs the CLI with --base-dir. The tsv
 * format prints five tab-separated fields per slave: row, address, verdict, status and detail. The
 * default format is a readable report. In these runs the exit code is 0 when every checked slave
 * is ok, 1 in the mixed run, and 2 for bad arguments or unreadable projects.
 */
#include "tests/cli/cli_runner.h"
#include "tests/support/adapter_simulator.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>

using namespace mirvane;
using test::AdapterConfig;
using test::AdapterFault;

namespace {

struct PreflightProject {
    test::TempDir base;
    std::filesystem::path project = base / "PROJECTS" / "Plant";

    // bin is created empty so the text test can prove that the check writes nothing there.
    PreflightProject() { std::filesystem::create_directories(project / "bin"); }

    void write_rules(const std::string& rows) const
    {
        test::write_text(project / "EtherNetIP_Master_Rules.xml",
                         "<EtherNetIP_Master_Access>" + rows + "</EtherNetIP_Master_Access><!--SW_VERSION = 1.001-->");
    }
    test::CliResult preflight(std::vector<std::string> extra) const
    {
        std::vector<std::string> args = {"--base-dir", base.path().string(), "preflight", project.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return test::run_cli(args);
    }
};

// The defaults give an enabled row with 32 bytes each way, Time_Poll 20, connection point 100 for
// T > O and 101 for O > T.
std::string row(const std::string& ip, int num_input = 32, int num_output = 32, const std::string& enable = "Y")
{
    return "<row Enable=\"" + enable + "\" IP_Address=\"" + ip + "\" Start_Input=\"0\" Num_Input=\"" +
           std::to_string(num_input) + "\" Start_Output=\"0\" Num_Output=\"" + std::to_string(num_output) +
           "\" Time_Poll=\"20\" Instance_T_O=\"1\" Connection_Point_T_O=\"100\" Instance_O_T=\"1\" "
           "Connection_Point_O_T=\"101\" Dim_Header_T_O=\"Default\" Dim_Header_O_T=\"Default\" Mnemonic=\"\"/>";
}

// Splits the output into lines, then splits each line into tab-separated fields. std::getline does
// not keep a final empty field after a trailing tab.
std::vector<std::vector<std::string>> tsv_lines(const std::string& out)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string field; std::getline(cells, field, '\t');)
            fields.push_back(field);
        lines.push_back(fields);
    }
    return lines;
}

TEST(CliPreflight, EachSlaveGetsItsVerdictStatusAndAdvice)
{
    struct Case {
        std::function<void(AdapterConfig&)> adapter;
        int num_output;
        const char* verdict;
        const char* status;
        const char* detail_part;
    };
    // Each case changes one adapter behaviour. The first is unchanged. The second produces data
    // every 150 against a poll time of 20, which gives a warning. The third cannot serve assembly
    // attributes and is asked for 36 output bytes, so its advice names 32 or a zero header. The
    // rest inject faults or leave connection point 101 out of the adapter's assemblies.
    const std::vector<Case> cases = {
        {[](AdapterConfig&) {}, 32, "ok", "-", "accepted the connection"},
        {[](AdapterConfig& c) { c.production_interval_ms = 150; }, 32, "warn", "-", "only every"},
        {[](AdapterConfig& c) { c.serves_assembly_attributes = false; }, 36, "fail", "0x01/0x0127",
         "set Num Output to 32 or Dim Header O > T to 0."},
        {[](AdapterConfig& c) { c.fault = AdapterFault::OwnerConflict; }, 32, "busy", "0x01/0x0106",
         "owned by another scanner"},
        {[](AdapterConfig& c) { c.fault = AdapterFault::RpiUnsupported; }, 32, "fail", "0x01/0x0111", "Time Poll"},
        {[](AdapterConfig& c) { c.fault = AdapterFault::IdentityMismatch; }, 32, "fail", "0x01/0x0114", "identity"},
        {[](AdapterConfig& c) {
             c.assemblies = {{100, 32}, {102, 32}};
         },
         32, "fail", "0x01/0x0315", "connection point 101"},
        {[](AdapterConfig& c) { c.fault = AdapterFault::Refused; }, 32, "unreachable", "-", "refuses connections"},
        {[](AdapterConfig& c) { c.fault = AdapterFault::NoAnswer; }, 32, "unreachable", "-", "No answer from"},
        {[](AdapterConfig& c) { c.fault = AdapterFault::HugeLength; }, 32, "fail", "-", "not valid EtherNet/IP"},
    };
    PreflightProject p;
    std::vector<std::unique_ptr<test::AdapterSimulator>> sims;
    std::string rows;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        AdapterConfig config;
        // Each simulator gets a distinct loopback address ending in 10 + i, so row i + 1 points at
        // case i.
        config.address = "127.77.1." + std::to_string(10 + i);
        cases[i].adapter(config);
        sims.push_back(std::make_unique<test::AdapterSimulator>(config));
        rows += row(config.address, 32, cases[i].num_output);
    }
    p.write_rules(rows);

    // Generous per-slave time: a loaded machine (or a sanitizer build) must not
    // turn a slow answer into "unreachable".
    const auto result = p.preflight({"--format", "tsv", "--timeout", "3000"});
    // Exit is 1 because several cases fail, yet every row must still get its own line, in row
    // order.
    EXPECT_EQ(result.exit_code, 1) << result.err;
    const auto lines = tsv_lines(result.out);
    ASSERT_EQ(lines.size(), cases.size()) << result.out;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Five fields per line are expected; the detail field is printed with each mismatch to
        // show why it failed.
        ASSERT_EQ(lines[i].size(), 5u) << result.out;
        EXPECT_EQ(lines[i][0], std::to_string(i + 1));
        EXPECT_EQ(lines[i][1], "127.77.1." + std::to_string(10 + i));
        EXPECT_EQ(lines[i][2], cases[i].verdict) << lines[i][4];
        EXPECT_EQ(lines[i][3], cases[i].status) << lines[i][4];
        EXPECT_NE(lines[i][4].find(cases[i].detail_part), std::string::npos) << lines[i][4];
    }
}

TEST(CliPreflight, TextOutputShowsIdentitySizesStepsAndTimes)
{
    AdapterConfig config;
    config.address = "127.77.1.40";
    config.product_name = "Valve Island";
    test::AdapterSimulator sim(config);
    PreflightProject p;
    // Row 1 is disabled and points at an address with no simulator, so it must be skipped. The
    // adapter therefore appears as row 2.
    p.write_rules(row("10.9.9.9", 4, 4, "N") + row(config.address));
    // The file is saved here so the test can show below that the check leaves the rules file
    // unchanged.
    const auto files_before = test::read_text(p.project / "EtherNetIP_Master_Rules.xml");

    const auto result = p.preflight({});
    EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
    // The identity comes from the simulator's defaults and the sizes come from the row. Every
    // session step from registration to unregistration must report its result.
    for (const char* part :
         {"row 2  127.77.1.40", "\"Valve Island\", vendor 1234, product code 4321, revision 2.7", "T > O 100: 32 bytes",
          "O > T 101: 32 bytes", "verdict    ok", "RegisterSession: session 0x", "Forward_Open: done (",
          "Forward_Close: closed (", "UnregisterSession: sent"})
        EXPECT_NE(result.out.find(part), std::string::npos) << part << "\n" << result.out;
    // The check writes nothing into the project.
    EXPECT_EQ(test::read_text(p.project / "EtherNetIP_Master_Rules.xml"), files_before);
    EXPECT_TRUE(std::filesystem::is_empty(p.project / "bin"));
}

TEST(CliPreflight, OneRowAndBadArguments)
{
    AdapterConfig config;
    config.address = "127.77.1.41";
    test::AdapterSimulator sim(config);
    PreflightProject p;
    p.write_rules(row("127.77.1.42") + row(config.address));

    // --row 2 checks only the second row, so row 1, whose address has no simulator, cannot affect
    // the exit code.
    const auto one = p.preflight({"--row", "2", "--format", "tsv"});
    EXPECT_EQ(one.exit_code, 0) << one.out;
    // The first 19 characters are row, address, verdict and status with their tabs, which leaves
    // out the detail.
    EXPECT_EQ(one.out.substr(0, 19), "2\t127.77.1.41\tok\t-\t");

    struct Bad {
        std::vector<std::string> args;
    };
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--row", "11"}, {"--row", "x"}, {"--timeout", "0"}, {"--format", "xml"}, {"--port", "1"}, {"--row"}})
        EXPECT_EQ(p.preflight(args).exit_code, 2) << args[0];

    // A truncated rules file and a project folder that does not exist must both exit 2.
    test::write_text(p.project / "EtherNetIP_Master_Rules.xml", "<EtherNetIP_Master_Access><row");
    EXPECT_EQ(p.preflight({}).exit_code, 2);
    EXPECT_EQ(
        test::run_cli({"--base-dir", p.base.path().string(), "preflight", (p.base / "missing").string()}).exit_code, 2);
}

} // namespace
