#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

struct MapProject {
    test::TempDir base;
    // This member is initialized after base, which is declared first, so the path is built from an
    // existing temporary directory. The folder name, space included, appears later as the report
    // heading.
    std::filesystem::path project = base / "PROJECTS" / "Line 2";

    MapProject() { std::filesystem::create_directories(project); }

    void write_files(int nb_in, int nb_out, const std::string& rows) const
    {
        // nb_in and nb_out become the two limits. As the totals below show, the input total is
        // checked against DNETS_NB_OUT and the output total against DNETS_NB_IN.
        test::write_text(project / "ParGen.xml", "<Par_Gen><DNETS_NB_IN>" + std::to_string(nb_in) +
                                                     "</DNETS_NB_IN><DNETS_NB_OUT>" + std::to_string(nb_out) +
                                                     "</DNETS_NB_OUT></Par_Gen>");
        test::write_text(project / "EtherNetIP_Master_Rules.xml",
                         "<EtherNetIP_Master_Access>" + rows + "</EtherNetIP_Master_Access>");
    }
    test::CliResult run(std::vector<std::string> args) const
    {
        // --base-dir is placed in front of the command words so every run resolves against this
        // fixture's base.
        args.insert(args.begin(), {"--base-dir", base.path().string()});
        return test::run_cli(args);
    }
};

// Builds one rule row in which only enable, address and the two byte counts vary. Start_Input is
// fixed at 1 and Start_Output at 0, and these values reappear as the seventh output field.
std::string row(const std::string& enable, const std::string& ip, int num_input, int num_output)
{
    return "<row Enable=\"" + enable + "\" IP_Address=\"" + ip + "\" Start_Input=\"1\" Num_Input=\"" +
           std::to_string(num_input) + "\" Start_Output=\"0\" Num_Output=\"" + std::to_string(num_output) +
           "\" Time_Poll=\"100\" Instance_T_O=\"1\" Connection_Point_T_O=\"100\" Instance_O_T=\"1\" "
           "Connection_Point_O_T=\"101\" Dim_Header_T_O=\"Default\" Dim_Header_O_T=\"Default\" Mnemonic=\"\"/>";
}

TEST(CliMap, PrintsEachUsedEntryPerDirectionThenTheTotals)
{
    MapProject p;
    // The middle row is disabled, so it is skipped. Entries are numbered 0 and 1 among the used
    // rows, while the third field keeps the project row numbers 1 and 3.
    p.write_files(32, 64, row("Y", "10.0.0.1", 16, 8) + row("N", "10.0.0.2", 9, 9) + row("Y", "10.0.0.3", 4, 0));
    const auto tsv = p.run({"map", p.project.string()});
    EXPECT_EQ(tsv.exit_code, 0) << tsv.err;
    // Input areas are packed back to back: row 1 takes bytes 0 to 15 (16 bytes), then row 3 takes
    // 16 to 19 (4 bytes). That gives an input total of 20 against a limit of 64. Row 3 has no
    // output bytes, so its range fields are empty and only its count 0 is printed.
    EXPECT_EQ(tsv.out, "in\t0\t1\t10.0.0.1\t0\t15\t1\t16\t16\n"
                       "in\t1\t3\t10.0.0.3\t16\t19\t1\t4\t4\n"
                       "out\t0\t1\t10.0.0.1\t0\t7\t0\t7\t8\n"
                       "out\t1\t3\t10.0.0.3\t\t\t\t\t0\n"
                       "total\tin\t20\t64\n"
                       "total\tout\t8\t32\n");
    EXPECT_EQ(tsv.err, "");

    const auto csv = p.run({"map", p.project.string(), "--format", "csv"});
    EXPECT_EQ(csv.exit_code, 0) << csv.err;
    // The csv format carries the same fields, separated by commas, with each line ending in CR LF.
    EXPECT_EQ(csv.out, "in,0,1,10.0.0.1,0,15,1,16,16\r\n"
                       "in,1,3,10.0.0.3,16,19,1,4,4\r\n"
                       "out,0,1,10.0.0.1,0,7,0,7,8\r\n"
                       "out,1,3,10.0.0.3,,,,,0\r\n"
                       "total,in,20,64\r\n"
                       "total,out,8,32\r\n");
}

TEST(CliMap, TotalAboveItsLimitGivesTheCheckMessageAndExitOne)
{
    MapProject p;
    // Each of the two rows has 8 input and 3 output bytes, giving totals of 16 and 6. These exceed
    // the limits 10 and 4, which come from nb_out and nb_in, so both messages appear.
    p.write_files(4, 10, row("Y", "10.0.0.1", 8, 3) + row("Y", "10.0.0.2", 8, 3));
    const auto result = p.run({"map", p.project.string()});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "Error!! The Total Number of Input Bytes must be between 0 and 10\n"
                          "Error!! The Total Number of Output Bytes must be between 0 and 4\n");
    EXPECT_NE(result.out.find("total\tin\t16\t10\n"), std::string::npos) << "the list is printed all the same";
}

TEST(CliMap, UnreadableProjectOrBadArgumentsExitTwo)
{
    MapProject p;
    // Truncated XML, which every case that reads the project must report by its file name.
    test::write_text(p.project / "EtherNetIP_Master_Rules.xml", "<EtherNetIP_Master_Access><row");
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* in_err;
    } cases[] = {
        {"malformed rules file", {"map", p.project.string()}, "EtherNetIP_Master_Rules.xml"},
        {"missing folder", {"map", (p.base / "nowhere").string()}, "does not exist"},
        {"unknown format", {"map", p.project.string(), "--format", "xls"}, "usage"},
        {"no folder", {"map"}, "usage"},
        {"report without output", {"report", p.project.string()}, "usage"},
        {"report of a malformed file",
         {"report", p.project.string(), "-o", (p.base / "r.html").string()},
         "EtherNetIP_Master_Rules.xml"},
    };
    for (const auto& c : cases) {
        const auto result = p.run(c.args);
        EXPECT_EQ(result.exit_code, 2) << c.name;
        EXPECT_NE(result.err.find(c.in_err), std::string::npos) << c.name << ": " << result.err;
    }
    // The failed report run must not leave a partly written file behind.
    EXPECT_FALSE(std::filesystem::exists(p.base / "r.html"));
}

TEST(CliReport, WritesOneHtmlDocument)
{
    MapProject p;
    p.write_files(32, 64, row("Y", "10.0.0.1", 16, 8));
    const auto output = p.base / "report.html";
    const auto result = p.run({"report", p.project.string(), "-o", output.string()});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::string html = test::read_text(output);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(html.find("<h1>Line 2</h1>"), std::string::npos);
    // Shows the input total of the single row, 16, against its limit of 64.
    EXPECT_NE(html.find("Num Input \u2192 Number Byte Out: 16 / 64"), std::string::npos);
    EXPECT_TRUE(html.ends_with("</html>\n"));
}

} // namespace
