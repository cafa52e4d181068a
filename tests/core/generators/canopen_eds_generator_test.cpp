/*
 * Tests the CANopen EDS generator. It compares the whole output with a reference file, and it
 * checks how PDO and SDO server project files become object sections, the 12-hour time and date
 * format, the fixed objects, the 30-row PDO limit and errors for malformed files. `block` cuts one
 * section out of the output lines. `generate` runs the generator at the fixed time `kAfternoon`
 * and splits the bytes at CRLF, marking the test failed on a bad status.
 */
#include "core/generators/canopen_eds_generator.h"
#include "tests/core/generators/generator_test_project.h"

#include <gtest/gtest.h>

using namespace mirvane;
using namespace mirvane::generators;

namespace {

// A fixed time keeps the output stable; 14:07 on 5 January 2024 is written as "02:07PM" and
// "01-05-2024".
const LocalDateTime kAfternoon{2024, 1, 5, 14, 7};

// The lines of block `section` (from its "[section]" line up to the next blank line).
std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& section)
{
    std::vector<std::string> out;
    auto at = test::line_index(lines, "[" + section + "]");
    // A section that is not present gives an empty vector, which the tests use to assert that an
    // object was not written.
    if (at < 0) return out;
    // The header line is included, and the block stops at the first empty line or at the end of
    // the file.
    for (auto i = static_cast<std::size_t>(at); i < lines.size() && !lines[i].empty(); ++i)
        out.push_back(lines[i]);
    return out;
}

std::vector<std::string> generate(const test::GeneratorProject& project)
{
    // `EXPECT_TRUE` records a failed status but still returns the lines, so the test keeps going.
    const GeneratedFile eds = make_canopen_eds(project.files, kAfternoon);
    EXPECT_TRUE(eds.status) << eds.status.message;
    return test::crlf_lines(eds.bytes);
}

TEST(CanopenEdsGenerator, MatchesTheReferenceFileByteForByte)
{
    const GeneratedFile eds = make_canopen_eds(project_files_in(test::fixture("generators/eds")), kAfternoon);
    ASSERT_TRUE(eds.status) << eds.status.message;
    EXPECT_EQ(eds.bytes, test::read_text(test::fixture("generators/eds/expected.eds")));
}

TEST(CanopenEdsGenerator, OneReceivePdo)
{
    test::GeneratorProject project;
    project.write(
        project.files.canopen_pdo_file,
        R"(<PDO_CANopen><Receive_PDO><row COB-ID="0x201" Dimension="2"/></Receive_PDO><Transmit_PDO/></PDO_CANopen>)");
    const auto lines = generate(project);
    EXPECT_TRUE(test::has_line(lines, "NrOfRXPDO=1"));
    EXPECT_TRUE(test::has_line(lines, "NrOfTXPDO=0"));
    // The 11 objects are the 8 fixed ones from `WithoutProjectFilesOnlyTheFixedObjects` plus
    // 0x1400, 0x1600 and 0x7000 for the one receive PDO.
    const std::vector<std::string> optional = {"[OptionalObjects]", "SupportedObjects=11",
                                               "1=0x1005",          "2=0x1006",
                                               "3=0x1008",          "4=0x1014",
                                               "5=0x1016",          "6=0x1017",
                                               "7=0x1029",          "8=0x1280",
                                               "9=0x1400",          "10=0x1600",
                                               "11=0x7000"};
    EXPECT_EQ(block(lines, "OptionalObjects"), optional);
    EXPECT_EQ(block(lines, "1400sub1"),
              (std::vector<std::string>{"[1400sub1]", "ParameterName=COB-ID", "ObjectType=0x07", "DataType=0x0007",
                                        "AccessType=rw", "DefaultValue=0x00000201", "PDOMapping=0"}));
    EXPECT_EQ(block(lines, "1600"),
              (std::vector<std::string>{"[1600]", "SubNumber=3", "ParameterName=Receive PDO Mapping Parameter",
                                        "ObjectType=0x09"}));
    // Per the CANopen mapping layout, 0x70000108 maps object 0x7000, sub 1, 8 bits. Dimension 2
    // gives two one-byte entries, so [1600] has SubNumber 3, counting sub 0.
    EXPECT_EQ(block(lines, "1600sub1")[5], "DefaultValue=0x70000108");
    EXPECT_EQ(block(lines, "1600sub2")[5], "DefaultValue=0x70000208");
    EXPECT_EQ(block(lines, "7000sub1")[1], "ParameterName=b1");
    EXPECT_EQ(block(lines, "7000sub2")[1], "ParameterName=b2");
    // With no transmit rows, no transmit communication or variable objects are written.
    EXPECT_TRUE(block(lines, "1800").empty());
    EXPECT_TRUE(block(lines, "7050").empty());
}

TEST(CanopenEdsGenerator, SdoServerObjectsSortedBySubIndex)
{
    test::GeneratorProject project;
    project.write(project.files.canopen_sdo_server_file,
                  R"(<SDO_Server_CANopen><SDO_Read><row Index="0x2000" SubIndex="2" NByte="4"/></SDO_Read>)"
                  R"(<SDO_Write><row Index="0x2000" SubIndex="1" NByte="1"/></SDO_Write></SDO_Server_CANopen>)");
    const auto lines = generate(project);
    // The read row and the write row share index 0x2000, so they become a single manufacturer
    // object with sub 0 plus two entries.
    EXPECT_EQ(block(lines, "ManufacturerObjects"),
              (std::vector<std::string>{"[ManufacturerObjects]", "SupportedObjects=1", "1=0x2000"}));
    EXPECT_EQ(block(lines, "2000"),
              (std::vector<std::string>{"[2000]", "SubNumber=3", "ParameterName=App Vars", "ObjectType=0x9"}));
    EXPECT_EQ(block(lines, "2000sub0"),
              (std::vector<std::string>{"[2000sub0]", "ParameterName=Largest Sub-Index supported", "ObjectType=0x7",
                                        "DataType=0x0005", "AccessType=ro", "DefaultValue=0x02", "PDOMapping=0"}));
    // The write row's one-byte entry is read-write with limits 0x00..0xFF. It comes before the
    // read row's four-byte read-only entry because entries are sorted by sub-index, not by table.
    EXPECT_EQ(block(lines, "2000sub1"),
              (std::vector<std::string>{"[2000sub1]", "ParameterName=Application Variable", "ObjectType=0x7",
                                        "DataType=0x0005", "LowLimit=0x00", "HighLimit=0xFF", "DefaultValue=0x00",
                                        "AccessType=rw", "PDOMapping=0"}));
    EXPECT_EQ(block(lines, "2000sub2")[3], "DataType=0x0007");
    EXPECT_EQ(block(lines, "2000sub2")[7], "AccessType=ro");
    EXPECT_LT(test::line_index(lines, "[2000sub1]"), test::line_index(lines, "[2000sub2]"));
}

TEST(CanopenEdsGenerator, SubIndexZeroNeedsNoExtraEntryAndSubTenIsDecimal)
{
    test::GeneratorProject project;
    project.write(project.files.canopen_sdo_server_file,
                  R"(<SDO_Server_CANopen><SDO_Read><row Index="$3000" SubIndex="10" NByte="2"/>)"
                  R"(<row Index="12288" SubIndex="0" NByte="2"/><row Index="abc" SubIndex="1" NByte="1"/>)"
                  R"(<row Index="0x3001" SubIndex="300" NByte="1"/></SDO_Read></SDO_Server_CANopen>)");
    const auto lines = generate(project);
    // "$3000" and "12288" both name index 0x3000 and are merged. Only 0x3000 is listed: "abc" is
    // not a number and 0x3001 has sub-index 300.
    EXPECT_EQ(block(lines, "ManufacturerObjects"),
              (std::vector<std::string>{"[ManufacturerObjects]", "SupportedObjects=1", "1=0x3000"}));
    // The row with sub-index 0 is itself a variable, so no "Largest Sub-Index" entry is added:
    // SubNumber is 2 for sub0 and sub10.
    EXPECT_EQ(block(lines, "3000")[1], "SubNumber=2");
    EXPECT_EQ(test::line_index(lines, "[3000sub0]") + 10, test::line_index(lines, "[3000sub10]"));
    EXPECT_EQ(block(lines, "3000sub0")[1], "ParameterName=Application Variable");
    // Sub-index 10 appears in section names in decimal, so a hex "subA" section never appears.
    EXPECT_EQ(test::line_index(lines, "[3000subA]"), -1);
}

TEST(CanopenEdsGenerator, TwelveHourTimeAndDate)
{
    struct Case {
        int hour, minute;
        const char* time;
    };
    // The cases show that hour 12 is written as "12" with AM at minute 0 but as "00" with PM at
    // minute 30, and that hour 0 is written as "00" with AM.
    for (const Case& c : {Case{12, 0, "12:00AM"}, Case{12, 30, "00:30PM"}, Case{0, 5, "00:05AM"},
                          Case{14, 7, "02:07PM"}, Case{11, 59, "11:59AM"}, Case{23, 59, "11:59PM"}}) {
        EXPECT_EQ(eds_time({2024, 1, 5, c.hour, c.minute}), c.time) << c.hour << ':' << c.minute;
    }
    // The date is month-day-year with zero-padded month and day.
    EXPECT_EQ(eds_date({2024, 1, 5, 0, 0}), "01-05-2024");
    test::GeneratorProject project;
    const auto lines = generate(project);
    // Both the creation and the modification fields take the same `kAfternoon` time.
    EXPECT_EQ(block(lines, "FileInfo"),
              (std::vector<std::string>{"[FileInfo]", "FileName=VavuzOduDOZurada_CANopen.eds", "FileVersion=1",
                                        "FileRevision=0", "EDSVersion=4.0",
                                        "Description=DerovIre/VU Zodiri / ZEDudoz - Converter", "CreationTime=02:07PM",
                                        "CreationDate=01-05-2024", "CreatedBy=Talvenor", "ModificationTime=02:07PM",
                                        "ModificationDate=01-05-2024", "ModifiedBy=Talvenor"}));
}

TEST(CanopenEdsGenerator, WithoutProjectFilesOnlyTheFixedObjects)
{
    test::GeneratorProject project;
    const auto lines = generate(project);
    EXPECT_TRUE(test::has_line(lines, "NrOfRXPDO=0"));
    // Without project files only the 8 fixed optional objects remain, and there are no
    // manufacturer objects.
    EXPECT_EQ(block(lines, "OptionalObjects")[1], "SupportedObjects=8");
    EXPECT_EQ(block(lines, "ManufacturerObjects"),
              (std::vector<std::string>{"[ManufacturerObjects]", "SupportedObjects=0"}));
    // [1280sub3] has no blank line of its own: only the final one follows
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "PDOMapping=0");
    EXPECT_EQ(lines.back(), "");
    const auto last_block = test::line_index(lines, "[1280sub3]");
    // The start index plus the block length lands on the final empty line, so [1280sub3] runs
    // without a gap to that line.
    EXPECT_EQ(static_cast<std::size_t>(last_block) + block(lines, "1280sub3").size(), lines.size() - 1);
}

TEST(CanopenEdsGenerator, PdoTablesUseTheirFirstThirtyRows)
{
    std::string rows;
    // The 32 COB-IDs run from 0x180 to 0x19F as decimal text. Only the first 30 rows are used.
    for (int i = 0; i < 32; ++i)
        rows += "<row COB-ID=\"" + std::to_string(0x180 + i) + "\"/>";
    test::GeneratorProject project;
    project.write(project.files.canopen_pdo_file,
                  "<PDO_CANopen><Receive_PDO/><Transmit_PDO>" + rows + "</Transmit_PDO></PDO_CANopen>");
    const auto lines = generate(project);
    EXPECT_TRUE(test::has_line(lines, "NrOfTXPDO=30"));
    // 98 = the 8 fixed objects + 30 transmit PDOs * 3 objects each (communication, mapping and
    // variables).
    EXPECT_EQ(block(lines, "OptionalObjects")[1], "SupportedObjects=98");
    EXPECT_FALSE(block(lines, "181D").empty());
    // The 30th PDO is number 0x1D counted from 0, so 0x1800+0x1D = 0x181D exists, while 0x181E
    // would be a 31st.
    EXPECT_TRUE(block(lines, "181E").empty());
    // a missing Dimension maps the full 8 bytes
    EXPECT_EQ(block(lines, "1A00")[1], "SubNumber=9");
    EXPECT_EQ(block(lines, "1A00")[2], "ParameterName=Transmit PDO Mapping Parameter 1");
    // 0x7050+0x1D = 0x706D is the variable object of the 30th transmit PDO. With 8 mapped bytes it
    // has SubNumber 9, and its entries are "rwr" while sub 0 is "rw".
    EXPECT_EQ(block(lines, "706D")[1], "SubNumber=9");
    EXPECT_EQ(block(lines, "706Dsub8")[1], "ParameterName=cv8");
    EXPECT_EQ(block(lines, "706Dsub8")[4], "AccessType=rwr");
    EXPECT_EQ(block(lines, "706Dsub0")[4], "AccessType=rw");
}

TEST(CanopenEdsGenerator, MalformedProjectFilesAreReportedByName)
{
    for (const char* name : {"PDO_CANopen.xml", "SDO_Server_CANopen.xml"}) {
        test::GeneratorProject project;
        // "<open>" is never closed, so reading the file fails and the generator's status must name
        // the file.
        project.write(project.dir / name, "<open>");
        const GeneratedFile eds = make_canopen_eds(project.files, kAfternoon);
        EXPECT_FALSE(eds.status);
        EXPECT_NE(eds.status.message.find(name), std::string::npos);
    }
}

} // namespace
