/*
 * Runs the command-line tool's build-image and dump-image commands on a temporary project folder
 * and checks the files and text they produce. The build-image output is compared byte for byte
 * with build_bank_image called in-process on the same XML files. It is checked both at the default
 * bin/bank.bin and at a path given with -o. The dump-image tests check the printed fields, that
 * only enabled slaves are listed, and the exit codes for a changed byte, a cut-short file and a
 * missing file.
 */
#include "core/update/bank_image.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// Gives each test its own base folder with an empty "plant" project inside. base must be declared
// before project, because members are initialized in declaration order and project is built from
// base.
struct ImageProject {
    test::TempDir base;
    std::filesystem::path project = base / "plant";
    ImageProject() { std::filesystem::create_directories(project); }
    std::string dir() const { return project.string(); }
};

TEST(CliBuildImage, WritesTheSameImageAsStepFourIntoBin)
{
    ImageProject p;
    test::write_text(p.project / "ParGen.xml", "<Par_Gen/>");
    test::write_text(p.project / "EtherNetIP_Master_Rules.xml",
                     "<EtherNetIP_Master_Access><row Enable=\"Y\" IP_Address=\"10.0.0.2\" Num_Input=\"4\"/>"
                     "</EtherNetIP_Master_Access>");
    // With no -o, build-image writes into the project's bin folder.
    const auto result = test::run_cli({"build-image", p.dir()});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const auto file = p.project / "bin" / "bank.bin";
    // The expected image is built in-process from the same two files, so the CLI has to produce
    // exactly what build_bank_image produces.
    const BankImageBuild expected =
        build_bank_image(p.project / "ParGen.xml", p.project / "EtherNetIP_Master_Rules.xml");
    const std::string written = test::read_text(file);
    ASSERT_EQ(written, std::string(expected.image.begin(), expected.image.end()));

    const auto other = p.base / "copy.bin";
    ASSERT_EQ(test::run_cli({"build-image", p.dir(), "-o", other.string()}).exit_code, 0);
    EXPECT_EQ(test::read_text(other), written);
}

TEST(CliBuildImage, MalformedProjectFileWritesNothing)
{
    ImageProject p;
    // The closing tag is missing, so parsing fails. The run must exit with 2, name the file in its
    // error, and not create the image at all.
    test::write_text(p.project / "ParGen.xml", "<Par_Gen>");
    const auto result = test::run_cli({"build-image", p.dir()});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("ParGen.xml"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(p.project / "bin" / "bank.bin"));
}

TEST(CliDumpImage, PrintsTheFieldsAndEachUsedSlave)
{
    ImageProject p;
    // The second row has Enable="N", so the dump must show only the first row as slave 1 and no
    // "slave 2:" line.
    test::write_text(p.project / "EtherNetIP_Master_Rules.xml",
                     "<EtherNetIP_Master_Access><row Enable=\"Y\" IP_Address=\"10.0.0.2\" Num_Input=\"4\" "
                     "Dim_Header_T_O=\"2\"/><row Enable=\"N\" IP_Address=\"10.0.0.3\"/></EtherNetIP_Master_Access>");
    ASSERT_EQ(test::run_cli({"build-image", p.dir()}).exit_code, 0);
    const auto result = test::run_cli({"dump-image", (p.project / "bin" / "bank.bin").string()});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // Each line is searched for as a substring, so the order of lines and any other lines are not
    // checked. The checksum value is left open; only " (correct)" is required. No ParGen.xml is
    // written here, so the top fields are whatever the build gives without that file.
    for (const char* line :
         {"size                  2368 bytes\n", "checksum              ", " (correct)\n",
          "baud rate             250000\n", "ip address            192.168.2.205\n",
          "gateway               255.255.255.255\n", "ip address copy       0.0.0.0\n",
          "fixed values          9600 10000 10001 10001 9600\n", "slave count           1\n",
          "slave table address   0x68800\n",
          "slave 1: ip 10.0.0.2, start input 0, inputs 4, input offset 0, start output 0, outputs 0, output offset 0, "
          "instance T>O 1, point T>O 100, instance O>T 1, point O>T 101, poll 1000, header T>O 2, header O>T 4\n"})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n" << result.out;
    EXPECT_EQ(result.out.find("slave 2:"), std::string::npos);
}

TEST(CliDumpImage, WrongSizeOrChecksumFails)
{
    ImageProject p;
    // Builds with neither XML file present, and this must still succeed.
    ASSERT_EQ(test::run_cli({"build-image", p.dir()}).exit_code, 0);
    const auto file = p.project / "bin" / "bank.bin";
    std::string bytes = test::read_text(file);

    // A change at bank::kSlaveId leaves the stored checksum at 3346 while the record now sums to
    // 3347. The dump prints both and exits with 1.
    bytes[bank::kSlaveId] = 1; // covered by the checksum
    test::write_text(file, bytes);
    auto result = test::run_cli({"dump-image", file.string()});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.out.find("3346 (WRONG: the record sums to 3347)"), std::string::npos) << result.out;

    // Keeps 2048 of the 2368 bytes. The run exits with 1 and the error shows the actual size.
    test::write_text(file, bytes.substr(0, 2048));
    result = test::run_cli({"dump-image", file.string()});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.err.find("2048"), std::string::npos);

    // A file that does not exist gives exit code 2 rather than 1, which keeps an unreadable input
    // apart from a bad image.
    EXPECT_EQ(test::run_cli({"dump-image", (p.base / "none.bin").string()}).exit_code, 2);
}

} // namespace
