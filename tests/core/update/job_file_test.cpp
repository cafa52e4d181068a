/*
 * Checks the job file that drives the update tool: its exact text, where it is written, and which
 * input files each option needs. kHeader and the two operation builders spell out the expected XML
 * byte for byte, so any change of element order or spacing in job_file_text fails here. job()
 * makes an UpdateJob with a given option and read-back flag. Option 0 yields a firmware operation
 * followed by a configuration operation, option 1 the firmware operation only, and option 2 the
 * configuration operation only. unusable_job_file and job_files are checked against real files
 * laid out in temporary folders.
 */
#include "core/update/job_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace mirvane;

namespace {

// The header is the same for every option; its device address is the one that job() puts first.
const std::string kHeader = "<Ethernet_Update><Version>1000</Version><Title>Talvenor - SW40312 Ethernet Update</Title>"
                            "<IP_Address_Dev>10.0.0.9</IP_Address_Dev><Application_Port>10000</Application_Port>"
                            "<Boot_Port>2008</Boot_Port><Boot_Port_Sec>2007</Boot_Port_Sec>"
                            "<Address_Protection>0x78000</Address_Protection>"
                            "<Protections><Protection>0x289</Protection></Protections>";

// Only the read-back and go-to-application-after values vary; the file comes from the master
// folder.
std::string firmware_operation(const std::string& read_back, const std::string& go_to_app)
{
    return "<Operation><Ope_Protection_Enabled></Ope_Protection_Enabled><Ope_GoToBoot_Before>0</Ope_GoToBoot_Before>"
           "<Ope_GoToApp_Before>0</Ope_GoToApp_Before><Ope_IP_Address></Ope_IP_Address><Ope_Port>2008</Ope_Port>"
           "<Ope_Port_Sec>2007</Ope_Port_Sec><Ope_Erase_Memory>0</Ope_Erase_Memory>"
           "<Ope_FileName>/opt/mirvane/MASTER/Sim40312.sim</Ope_FileName>"
           "<Ope_Start_Address>0x8000</Ope_Start_Address><Ope_Memory_Type>0</Ope_Memory_Type>"
           "<Ope_Bank_Type>1</Ope_Bank_Type><Ope_Read_Back>" +
           read_back +
           "</Ope_Read_Back><Ope_Write_CSS>1</Ope_Write_CSS><Ope_Address_CSS>0x78100</Ope_Address_CSS>"
           "<Ope_Command_CSS>0x0B</Ope_Command_CSS><Ope_GoToApp_After>" +
           go_to_app + "</Ope_GoToApp_After></Operation>";
}

// Only read-back varies; the file is bin/bank.bin under the project folder. This operation carries
// the internal-data elements that the firmware operation lacks, and always ends with GoToApp_After
// 1.
std::string configuration_operation(const std::string& read_back)
{
    return "<Operation><Ope_Protection_Enabled></Ope_Protection_Enabled><Ope_GoToBoot_Before>0</Ope_GoToBoot_Before>"
           "<Ope_GoToApp_Before>0</Ope_GoToApp_Before><Ope_IP_Address></Ope_IP_Address><Ope_Port>2008</Ope_Port>"
           "<Ope_Port_Sec>2007</Ope_Port_Sec><Ope_Erase_Memory>0</Ope_Erase_Memory>"
           "<Ope_FileName>/opt/mirvane/PROJECTS/plant/bin/bank.bin</Ope_FileName>"
           "<Ope_Start_Address>0x68000</Ope_Start_Address><Ope_Memory_Type>0</Ope_Memory_Type>"
           "<Ope_Bank_Type>2</Ope_Bank_Type><Ope_Read_Back>" +
           read_back +
           "</Ope_Read_Back><Ope_Write_CSS>0</Ope_Write_CSS><Ope_Address_CSS>0x50100</Ope_Address_CSS>"
           "<Ope_Command_CSS>0x0B</Ope_Command_CSS><Ope_Write_Internal_Data>0</Ope_Write_Internal_Data>"
           "<Ope_WID_Address>0x78200</Ope_WID_Address><Ope_WID_Command>0x0B</Ope_WID_Command>"
           "<Ope_WID_Data>0x00, 0x00, 0x00, 0x01</Ope_WID_Data><Ope_GoToApp_After>1</Ope_GoToApp_After></Operation>";
}

// Fields in order: device address, option, read back, master folder, project folder.
UpdateJob job(int option, bool read_back)
{
    return {"10.0.0.9", option, read_back, "/opt/mirvane/MASTER", "/opt/mirvane/PROJECTS/plant"};
}

TEST(JobFile, OperationsFollowTheOptionAndReadBack)
{
    const struct {
        int option;
        bool read_back;
        std::string operations;
    } rows[] = {
        {0, true, firmware_operation("1", "0") + configuration_operation("1")},
        {0, false, firmware_operation("0", "0") + configuration_operation("0")},
        {1, true, firmware_operation("1", "1")},
        {1, false, firmware_operation("0", "1")},
        {2, true, configuration_operation("1")},
        {2, false, configuration_operation("0")},
    };
    // With option 0, the firmware operation's GoToApp_After is 0 and the configuration operation
    // follows, so the value is 1 only on the last operation; option 1 alone sets it to 1.
    for (const auto& row : rows) {
        const std::string expected = kHeader + "<Operations>" + row.operations + "</Operations></Ethernet_Update>";
        EXPECT_EQ(job_file_text(job(row.option, row.read_back)), expected)
            << "option " << row.option << ", read back " << row.read_back;
    }
}

TEST(JobFile, WrittenIntoTheProgramFolderWithoutDeclaration)
{
    test::TempDir exe_dir;
    UpdateJob relative = job(2, true);
    // A relative project folder resolves against the process's working directory, not exe_dir, as
    // the std::filesystem::absolute call below expects.
    relative.project_dir = "PROJECTS/plant";
    ASSERT_TRUE(write_job_file(relative, exe_dir.path()).ok);
    const std::string text = test::read_text(exe_dir / "Ethernet_Update.xml");
    // The file begins directly with the root element, with no XML declaration before it.
    EXPECT_TRUE(text.starts_with("<Ethernet_Update><Version>1000</Version>")) << text;
    // Paths in the job are absolute whatever the folders were given as.
    const std::string bank = (std::filesystem::absolute("PROJECTS/plant") / "bin" / "bank.bin").string();
    EXPECT_NE(text.find("<Ope_FileName>" + bank + "</Ope_FileName>"), std::string::npos) << text;
}

TEST(JobFile, UnwritableFolderIsReported)
{
    test::TempDir base;
    // write_job_file does not create a missing folder; it fails and names the file in its message.
    const Status written = write_job_file(job(0, true), base / "missing");
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.message.find("Ethernet_Update.xml"), std::string::npos) << written.message;
}

// The tool would only find a missing file after connecting to the device.
TEST(JobFile, FirstMissingFileOfTheChosenOperations)
{
    // With option 0 and both files absent, the firmware file is reported, because it is checked
    // before the image.
    const struct {
        int option;
        bool firmware_present;
        bool image_present;
        const char* missing; // file name, or "" for none
    } rows[] = {
        {0, true, true, ""},          {0, false, true, "Sim40312.sim"},
        {0, true, false, "bank.bin"}, {0, false, false, "Sim40312.sim"},
        {1, true, false, ""},         {1, false, true, "Sim40312.sim"},
        {2, false, true, ""},         {2, true, false, "bank.bin"},
    };
    // Option 1 ignores a missing image and option 2 ignores missing firmware; an empty name stands
    // for nothing reported.
    for (const auto& row : rows) {
        test::TempDir base;
        UpdateJob j = job(row.option, true);
        j.master_dir = base / "MASTER";
        j.project_dir = base / "PROJECTS" / "plant";
        std::filesystem::create_directories(j.project_dir / "bin");
        std::filesystem::create_directories(j.master_dir);
        if (row.firmware_present) test::write_text(j.master_dir / "Sim40312.sim", "fw");
        if (row.image_present) test::write_text(j.project_dir / "bin" / "bank.bin", "image");
        const auto missing = unusable_job_file(j);
        EXPECT_EQ(missing ? missing->file.filename().string() : std::string(), row.missing)
            << "option " << row.option << ", firmware " << row.firmware_present << ", image " << row.image_present;
    }
}

// Something in place of the image that is not a readable file is not "missing".
TEST(JobFile, AnImageThatIsThereButCannotBeReadIsToldApart)
{
    enum class Kind { File, Absent, Folder, DanglingLink, Fifo };
    const struct {
        Kind kind;
        bool reported;
        bool exists;
    } rows[] = {
        {Kind::File, false, false},       {Kind::Absent, true, false}, {Kind::Folder, true, true},
        {Kind::DanglingLink, true, true}, {Kind::Fifo, true, true},
    };
    for (const auto& row : rows) {
        test::TempDir base;
        UpdateJob j = job(2, true);
        j.project_dir = base / "plant";
        const auto image = j.project_dir / "bin" / "bank.bin";
        std::filesystem::create_directories(image.parent_path());
        switch (row.kind) {
        case Kind::File:
            test::write_text(image, "image");
            break;
        case Kind::Absent:
            break;
        case Kind::Folder:
            std::filesystem::create_directory(image);
            break;
        case Kind::DanglingLink:
            // The target is relative to the link's folder and is never created, so the link
            // dangles yet is itself present.
            std::filesystem::create_symlink("gone.bin", image);
            break;
        case Kind::Fifo:
            // A FIFO is present at the path but is not a regular file.
            ASSERT_EQ(::mkfifo(image.c_str(), 0600), 0);
            break;
        }
        const auto unusable = unusable_job_file(j);
        ASSERT_EQ(unusable.has_value(), row.reported) << static_cast<int>(row.kind);
        if (!unusable) continue;
        EXPECT_EQ(unusable->file, image);
        EXPECT_EQ(unusable->exists, row.exists) << static_cast<int>(row.kind);
    }
}

TEST(JobFile, FilesFollowTheOperations)
{
    // job_files lists the paths in operation order, firmware first and then the image, as absolute
    // paths built from the job's folders.
    const auto names = [](int option) {
        std::vector<std::string> out;
        for (const auto& file : job_files(job(option, true)))
            out.push_back(file.string());
        return out;
    };
    EXPECT_EQ(names(0), (std::vector<std::string>{"/opt/mirvane/MASTER/Sim40312.sim",
                                                  "/opt/mirvane/PROJECTS/plant/bin/bank.bin"}));
    EXPECT_EQ(names(1), (std::vector<std::string>{"/opt/mirvane/MASTER/Sim40312.sim"}));
    EXPECT_EQ(names(2), (std::vector<std::string>{"/opt/mirvane/PROJECTS/plant/bin/bank.bin"}));
}

} // namespace
