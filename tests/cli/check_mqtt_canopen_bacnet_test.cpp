/*
 * Checks that `check` validates a project's CANopen PDO and SDO, MQTT and BACnet editor files,
 * printing the first error in the dialog's own wording. EditorsCheck creates PROJECTS/Plant/bin
 * under a temporary base folder, writes single files into the project and runs the CLI with
 * --base-dir pointing at that base. The table test runs each row in a fresh fixture and expects
 * exit code 0 for "OK" and 1 for any other output. Further tests cover which file's error wins and
 * a file that cannot be parsed.
 */
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// A base folder with one project folder and the hidden editors' files on demand.
struct EditorsCheck {
    test::TempDir base;
    // This is initialised after `base` because `base` is declared first.
    std::filesystem::path project = base / "PROJECTS" / "Plant";

    EditorsCheck() { std::filesystem::create_directories(project / "bin"); }

    void write(const char* name, const std::string& text) const { test::write_text(project / name, text); }
    test::CliResult check() const
    {
        return test::run_cli({"--base-dir", base.path().string(), "check", project.string()});
    }
};

// Address_B2 of 1439 is the top of the allowed range. The second PDO row steps one past it with
// 1440.
const std::string kGoodPdo = "<PDO_CANopen><Receive_PDO><row COB-ID=\"0x181\" Dimension=\"2\" Address_B1=\"0\" "
                             "Address_B2=\"1439\" TimeOut=\"0\"/></Receive_PDO><Transmit_PDO/></PDO_CANopen>";

} // namespace

TEST(CliCheckMqttCanopenBacnet, EachEditorFileIsCheckedWithTheDialogsMessage)
{
    struct Row {
        const char* file;
        std::string text;
        std::string out;
    };
    const std::vector<Row> rows = {
        {"PDO_CANopen.xml", kGoodPdo, "OK\n"},
        {"PDO_CANopen.xml",
         "<PDO_CANopen><Receive_PDO><row COB-ID=\"0x181\" Dimension=\"2\" Address_B1=\"0\" Address_B2=\"1440\" "
         "TimeOut=\"0\"/></Receive_PDO></PDO_CANopen>",
         "Error row 1!! [Receive PDO] Add B2 must be between 0 and 1439\n"},
        {"SDO_Client_CANopen.xml",
         "<SDO_Client_CANopen><SDO_Read/><SDO_Write><row Device_ID=\"1\" Index=\"0x1000\" SubIndex=\"0\" NByte=\"3\" "
         "Poll_Time=\"0\"/></SDO_Write></SDO_Client_CANopen>",
         "Error row 1!! [SDO Write] N Byte must be 1, 2 or 4\n"},
        {"SDO_Server_CANopen.xml",
         "<SDO_Server_CANopen><SDO_Read><row Index=\"0x1000\"/></SDO_Read></SDO_Server_CANopen>",
         "Error row 1!! [SDO in Read] Index must be between 0x2000 and 0x5FFF\n"},
        {"MQTT_Set_Topic.xml",
         "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"a\" DataType=\"Float\" Dimension=\"2\" Position=\"0\"/>"
         "</MQTT_Publish></MQTT_Set_Topic>",
         "Error row 1!! [MQTT Publish] Dimension must be 4 or 8 if Data Type is Float\n"},
        {"BACnet_Slave_SetAccess.xml",
         "<BACnet_Slave_SetAccess><row Enable=\"Y\" ObjectType=\"Analog Input\" Instance=\"1\" Name=\"T\" "
         "Position=\"1439\" Length=\"2\"/></BACnet_Slave_SetAccess>",
         "Error row 1!! Position + Length - 1 must be between 0 and 1439\n"},
    };
    for (const Row& row : rows) {
        // A fresh fixture for each row keeps a file written for an earlier row from affecting
        // later ones.
        EditorsCheck f;
        f.write(row.file, row.text);
        const auto result = f.check();
        EXPECT_EQ(result.out, row.out) << row.file << result.err;
        EXPECT_EQ(result.exit_code, row.out == "OK\n" ? 0 : 1) << row.file;
    }
}

TEST(CliCheckMqttCanopenBacnet, StepsRunInTheOrderOfTheMainWindowsButtons)
{
    EditorsCheck f;
    // Both files are written, yet only the MQTT message is expected. So with these two files the
    // MQTT step comes before the PDO one, and only one error line is printed.
    f.write("PDO_CANopen.xml", "<PDO_CANopen><Receive_PDO><row COB-ID=\"5000\"/></Receive_PDO></PDO_CANopen>");
    f.write("MQTT_Set_Topic.xml",
            "<MQTT_Set_Topic><MQTT_Subscribe><row Topic=\"a\"/></MQTT_Subscribe></MQTT_Set_Topic>");
    EXPECT_EQ(f.check().out, "Error row 1!! [MQTT Subscribe] Data Type must be selected\n");
}

TEST(CliCheckMqttCanopenBacnet, UnreadableFileIsNamedAndExitsWithTwo)
{
    EditorsCheck f;
    // The unclosed elements make the file unreadable. That gives exit code 2, nothing on standard
    // output, and the file name on standard error.
    f.write("SDO_Server_CANopen.xml", "<SDO_Server_CANopen><SDO_Read>");
    const auto result = f.check();
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("SDO_Server_CANopen.xml"), std::string::npos);
}
