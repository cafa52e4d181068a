/*
 * Checks that `check` validates the SNMP trap, CAN receive and transmit frame and KNX editor files
 * with the dialog's messages. The order test writes one bad file after another, and each newly
 * written file's error replaces the one before. This shows the step order SNMP, CAN receive, CAN
 * transmit, then KNX, with only the first error printed. Valid and empty tables must pass. A
 * malformed file must exit 2 and be left byte for byte as it was.
 */
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirvane;

namespace {

// A project folder whose hidden editors' files the tests write.
struct EditorsProject {
    test::TempDir base;
    std::filesystem::path project = base / "PROJECTS" / "Plant";

    EditorsProject() { std::filesystem::create_directories(project / "bin"); }

    void write(const char* name, const std::string& text) const { test::write_text(project / name, text); }
    test::CliResult check() const
    {
        return test::run_cli({"--base-dir", base.path().string(), "check", project.string()});
    }
};

// A Time of 0 is below the minimum of 1 ms.
const std::string kSnmpBadTime =
    "<SNMP_Trap><SNMP_Trap_Read><row Community_Name=\"Public\" Type=\"Int\" On_Timer=\"Y\" Time=\"0\" "
    "Position=\"0\" Bit=\"0\" NumBits=\"8\" Description=\"a\" IP_Address=\"10.0.0.1\"/></SNMP_Trap_Read>"
    "<SNMP_Trap_Write/></SNMP_Trap>";
// Row 1 is valid, and row 2's Byte2 of 1600 is past 1499, so the message names row 2.
const std::string kReceiveBadByte = "<Receive_Frames><row COBID=\"1\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\"/>"
                                    "<row COBID=\"2\" Dim=\"2\" Byte2=\"1600\"/></Receive_Frames>";
// Without a CAN_Type the 0 to 2047 limit applies. ValidFilesPass accepts the same COBID of 2048
// with the 2.0B (29 bits) type.
const std::string kTransmitBadCobID = "<Transmit_Frames><row COBID=\"2048\" Dim=\"1\"/></Transmit_Frames>";
// A Length of 15 is one past the maximum of 14.
const std::string kKnxBadLength =
    "<BACnet_to_KNX><KNX_in_Write><row Source_Address=\"1.1.1\" Destination_Address=\"1/1\" APCI=\"Read\" "
    "Position=\"0\" Bit_Mode=\"No\" Length=\"15\"/></KNX_in_Write></BACnet_to_KNX>";

} // namespace

TEST(CliCheckSnmpCanKnx, EachEditorFileIsCheckedInTheOrderOfTheHiddenButtons)
{
    EditorsProject p;
    p.write("KNX_SetAccess.xml", kKnxBadLength);
    auto result = p.check();
    EXPECT_EQ(result.out, "Error row 1!! Length must be between 1 and 14\n");
    EXPECT_EQ(result.exit_code, 1);

    p.write("CAN_Send_Frames.xml", kTransmitBadCobID);
    EXPECT_EQ(p.check().out, "Error row 1!! CobID must be between 0 and 2047\n");

    p.write("CAN_Rec_Frames.xml", kReceiveBadByte);
    EXPECT_EQ(p.check().out, "Error row 2!! Byte2 must be between 0 and 1499 or None\n");

    p.write("SNMP_Trap.xml", kSnmpBadTime);
    result = p.check();
    EXPECT_EQ(result.out, "Error row 1!! [SNMP Read] Time must be between 1 and 1000000000 ms\n");
    EXPECT_EQ(result.exit_code, 1);
    // Validation errors are written to standard output only; standard error stays empty.
    EXPECT_TRUE(result.err.empty()) << result.err;
}

TEST(CliCheckSnmpCanKnx, ValidFilesPass)
{
    EditorsProject p;
    // A write row with Enable set to N passes, even though its community name holds a space.
    p.write("SNMP_Trap.xml", "<SNMP_Trap><SNMP_Trap_Read/><SNMP_Trap_Write><row Enable=\"N\" Community_Name=\"x y\"/>"
                             "</SNMP_Trap_Write></SNMP_Trap>");
    p.write("CAN_Rec_Frames.xml", "<Receive_Frames><row COBID=\"385\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" "
                                  "Byte1=\"0\" Byte2=\"1\"/></Receive_Frames>");
    p.write("CAN_Send_Frames.xml", "<Transmit_Frames><row COBID=\"2048\" CAN_Type=\"2.0B (29 bits)\" Dim=\"8\" "
                                   "OnTimer=\"Y\"/></Transmit_Frames>");
    // An empty KNX table is valid.
    p.write("KNX_SetAccess.xml", "<BACnet_to_KNX><KNX_in_Write/></BACnet_to_KNX>");
    const auto result = p.check();
    EXPECT_EQ(result.out, "OK\n");
    EXPECT_EQ(result.exit_code, 0) << result.err;
}

TEST(CliCheckSnmpCanKnx, AFileThatIsNotWellFormedIsNamedAndLeftAlone)
{
    EditorsProject p;
    const std::string broken = "<BACnet_to_KNX><KNX_in_Write>";
    p.write("KNX_SetAccess.xml", broken);
    const auto result = p.check();
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("KNX_SetAccess.xml"), std::string::npos) << result.err;
    // The check reads the file but does not rewrite it.
    EXPECT_EQ(test::read_text(p.project / "KNX_SetAccess.xml"), broken);
}
