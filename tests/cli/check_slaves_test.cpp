/*
 * Checks that `check` validates the saved EtherNet/IP slave table, EtherNetIP_Master_Rules.xml,
 * with the dialog's messages. It also checks that the input byte limit follows the DeviceNet sizes
 * in ParGen.xml and that ParGen errors are reported first. SlaveCheckFixture wraps the given rows
 * in the root element followed by a SW_VERSION comment, then runs check with --base-dir. row()
 * builds one enabled slave in which only the IP address, the input count and the poll time vary.
 */
#include "core/params/par_gen_file.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

struct SlaveCheckFixture {
    test::TempDir base;
    std::filesystem::path project = base / "PROJECTS" / "Plant";

    SlaveCheckFixture() { std::filesystem::create_directories(project / "bin"); }

    void write_rules(const std::string& rows) const
    {
        // The whole file is rewritten on each call, so the cases sharing one fixture replace each
        // other instead of adding up.
        test::write_text(project / "EtherNetIP_Master_Rules.xml",
                         "<EtherNetIP_Master_Access>" + rows + "</EtherNetIP_Master_Access><!--SW_VERSION = 1.001-->");
    }
    test::CliResult check() const
    {
        return test::run_cli({"--base-dir", base.path().string(), "check", project.string()});
    }
};

// Default row: 4 inputs, 2 outputs and a poll time of 100.
std::string row(const std::string& ip, const std::string& num_in = "4", const std::string& time_poll = "100")
{
    return "<row Enable=\"Y\" IP_Address=\"" + ip + "\" Start_Input=\"0\" Num_Input=\"" + num_in +
           "\" Start_Output=\"0\" Num_Output=\"2\" Time_Poll=\"" + time_poll +
           "\" Instance_T_O=\"1\" Connection_Point_T_O=\"100\" Instance_O_T=\"1\" Connection_Point_O_T=\"101\" "
           "Dim_Header_T_O=\"Default\" Dim_Header_O_T=\"4\" Mnemonic=\"\"/>";
}

TEST(CliCheckSlaves, TheSavedSlaveTableIsCheckedAsTheDialogDoes)
{
    struct Case {
        const char* name;
        std::string rows;
        const char* out;
    };
    // "poll time" puts 0 in row 3, below the minimum of 1. "input total" adds 400 + 56 = 456, one
    // past the 455 in the message.
    const std::vector<Case> cases = {
        {"valid", row("10.0.0.1") + row("10.0.0.2"), "OK\n"},
        {"poll time", row("10.0.0.1") + row("10.0.0.2") + row("10.0.0.3", "4", "0"),
         "Error row 3!! Poll Time must be between 1 and 100000000\n"},
        {"address", row("10.0.0.1") + row("192.168.1.300"),
         "Error row 2!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)\n"},
        {"input total", row("10.0.0.1", "400") + row("10.0.0.2", "56"),
         "Error!! The Total Number of Input Bytes must be between 0 and 455\n"},
    };
    SlaveCheckFixture f;
    for (const Case& c : cases) {
        f.write_rules(c.rows);
        const auto result = f.check();
        EXPECT_EQ(result.out, c.out) << c.name;
        EXPECT_EQ(result.exit_code, std::string(c.out) == "OK\n" ? 0 : 1) << c.name;
    }
}

TEST(CliCheckSlaves, LimitsCrossTheDeviceNetSizesAndParametersComeFirst)
{
    SlaveCheckFixture f;
    ParGenValues values;
    // With bytes_out at 100 the input total limit becomes 100: 100 inputs pass and 101 fail. A
    // bytes_in of 20 does not lower that limit.
    values.bytes_in = "20";
    values.bytes_out = "100";
    ASSERT_TRUE(write_par_gen(f.project / "ParGen.xml", values).ok);
    f.write_rules(row("10.0.0.1", "100"));
    EXPECT_EQ(f.check().out, "OK\n");
    f.write_rules(row("10.0.0.1", "101"));
    EXPECT_EQ(f.check().out, "Error!! The Total Number of Input Bytes must be between 0 and 100\n");

    values.device_id = "64"; // the communication parameters are reported before the slave table
    ASSERT_TRUE(write_par_gen(f.project / "ParGen.xml", values).ok);
    EXPECT_EQ(f.check().out, "Error DeviceNet Slave!! ID Device must be between 0 and 63\n");
}

TEST(CliCheckSlaves, AMalformedRulesFileIsNamedAndExits2)
{
    SlaveCheckFixture f;
    // The unclosed row makes the file unreadable, giving exit code 2 and the file named on
    // standard error.
    test::write_text(f.project / "EtherNetIP_Master_Rules.xml", "<EtherNetIP_Master_Access><row>");
    const auto result = f.check();
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_NE(result.err.find("EtherNetIP_Master_Rules.xml"), std::string::npos) << result.err;
}

} // namespace
