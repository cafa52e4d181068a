/*
 * Checks that a slave plan holds one row per enabled EtherNet/IP master row, with its 1-based
 * table number and parsed fields. The rows are read either from the saved rules file or from a
 * RuleTable that may carry unsaved edits. Each test builds a Project in a temporary folder, whose
 * ParGen file also gives the converter address and mask, and keep_only_row narrows a plan to one
 * table row.
 */
#include "core/preflight/slave_rows.h"
#include "core/slaves/ethernetip_rules.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// Builds one rules row with fixed input, output, poll and connection fields; any extra attributes
// go just before Mnemonic, which is "m" followed by the address.
std::string rules_row(const std::string& enable, const std::string& ip, const std::string& extra = "")
{
    return "<row Enable=\"" + enable + "\" IP_Address=\"" + ip +
           "\" Start_Input=\"2\" Num_Input=\"6\" Start_Output=\"0\" Num_Output=\"4\" Time_Poll=\"50\" "
           "Instance_T_O=\"1\" Connection_Point_T_O=\"110\" Instance_O_T=\"3\" Connection_Point_O_T=\"120\" " +
           extra + " Mnemonic=\"m" + ip + "\"/>";
}

// dir is declared before the two paths so that it exists when they are built from it, since
// members are initialized in declaration order.
struct Project {
    test::TempDir dir;
    std::filesystem::path par_gen = dir / "ParGen.xml";
    std::filesystem::path rules = dir / "EtherNetIP_Master_Rules.xml";

    Project()
    {
        test::write_text(par_gen, "<ParGen><EtherNetIP_Master_IP1>10</EtherNetIP_Master_IP1><EtherNetIP_Master_IP2>1"
                                  "</EtherNetIP_Master_IP2><EtherNetIP_Master_IP3>2</EtherNetIP_Master_IP3>"
                                  "<EtherNetIP_Master_IP4>3</EtherNetIP_Master_IP4><EtherNetIP_Master_SM3>0"
                                  "</EtherNetIP_Master_SM3><EtherNetIP_Master_SM4>0</EtherNetIP_Master_SM4></ParGen>");
        // Row 2 is disabled. Row 3's padded lower-case " y " still counts as enabled. Row 1's
        // padded " default " O_T header is read as 4, while its T_O "Default" gives 0.
        test::write_text(rules,
                         "<EtherNetIP_Master_Access>" +
                             rules_row("Y", "10.1.0.1", "Dim_Header_T_O=\"Default\" Dim_Header_O_T=\" default \"") +
                             rules_row("N", "10.1.0.2") +
                             rules_row(" y ", "10.1.0.3", "Dim_Header_T_O=\"2\" Dim_Header_O_T=\"0\"") +
                             "</EtherNetIP_Master_Access><!--SW_VERSION = 1.001-->");
    }
};

TEST(SlaveRows, TheRowsAreThoseTheImageUsesWithTheirTableNumbers)
{
    Project p;
    const SlavePlan plan = plan_from_files(p.par_gen, p.rules);
    ASSERT_TRUE(plan.status.ok);
    ASSERT_EQ(plan.rows.size(), 2u);
    EXPECT_EQ(plan.rows[0].row, 1);
    EXPECT_EQ(plan.rows[0].ip, "10.1.0.1");
    EXPECT_EQ(plan.rows[0].header_t_o, 0);
    EXPECT_EQ(plan.rows[0].header_o_t, 4); // "Default" for O > T
    EXPECT_EQ(plan.rows[0].point_t_o, 110);
    EXPECT_EQ(plan.rows[0].instance_o_t, 3);
    EXPECT_EQ(plan.rows[0].start_input, 2);
    EXPECT_EQ(plan.rows[0].time_poll_ms, 50u);
    EXPECT_EQ(plan.rows[0].mnemonic, "m10.1.0.1");
    EXPECT_EQ(plan.rows[1].row, 3);
    EXPECT_EQ(plan.rows[1].header_t_o, 2);
    EXPECT_EQ(plan.rows[1].header_o_t, 0);
    // The four IP entries in ParGen become the converter address; with SM3 and SM4 both at 0 the
    // mask is expected as 255.255.0.0.
    EXPECT_EQ(plan.converter.ip, (std::array<std::uint8_t, 4>{10, 1, 2, 3}));
    EXPECT_EQ(plan.converter.mask, (std::array<std::uint8_t, 4>{255, 255, 0, 0}));
}

TEST(SlaveRows, TheTableAsItStandsGivesTheSameRowsAsItsSavedFile)
{
    Project p;
    RuleTable table(ethernetip_rules_table_spec());
    table.reset();
    ASSERT_TRUE(read_ethernetip_rules(p.rules, table).ok);
    table.set_cell(2, SlaveEnable, "Y"); // an unsaved edit counts
    const SlavePlan plan = plan_from_table(table, p.par_gen);
    ASSERT_EQ(plan.rows.size(), 3u);
    EXPECT_EQ(plan.rows[1].row, 2);
    EXPECT_EQ(plan.rows[1].ip, "10.1.0.2");
}

TEST(SlaveRows, AMalformedFileIsReportedAndOneRowCanBeChosen)
{
    Project p;
    SlavePlan plan = plan_from_files(p.par_gen, p.rules);
    // Chooses by table number, not by position: table row 3 is the second plan row.
    keep_only_row(plan, 3);
    ASSERT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.rows[0].ip, "10.1.0.3");

    // A truncated row element makes the read fail, reported through status.ok.
    test::write_text(p.rules, "<EtherNetIP_Master_Access><row");
    EXPECT_FALSE(plan_from_files(p.par_gen, p.rules).status.ok);
}

} // namespace
