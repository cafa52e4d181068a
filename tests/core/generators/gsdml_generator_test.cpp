/*
 * Checks the GSDML generator: make_gsdml reads ParGen.xml and EtherNetIP_Master_Rules.xml from a
 * project and returns a GeneratedFile holding a Status and the file bytes. Most tests write only
 * the input under test into a fresh temporary project, parse the bytes back with pugixml and look
 * up nodes under ISO15745Profile/ProfileBody, so they check structure rather than exact text. One
 * test compares a whole fixture byte for byte. File names are checked apart from generation
 * through gsdml_file_name and is_valid_gsdml_user_part.
 */
#include "core/generators/gsdml_generator.h"
#include "tests/core/generators/generator_test_project.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace mirvane;
using namespace mirvane::generators;

namespace {

// Fixed date for the file-name tests; in names it appears as 20240105, and the time fields never
// show up in an expected name.
const LocalDateTime kFifthOfJanuary{2024, 1, 5, 9, 30};

// Builds count enabled rows whose Num_Input and Num_Output both equal the row number (1..count). A
// comment follows the root element, and TwelveRowsGiveTenModules requires that this still parses.
std::string rules_with_rows(int count)
{
    std::string xml = "<EtherNetIP_Master_Access>";
    for (int i = 1; i <= count; ++i)
        xml += "<row Enable=\"Y\" Num_Input=\"" + std::to_string(i) + "\" Num_Output=\"" + std::to_string(i) + "\"/>";
    return xml + "</EtherNetIP_Master_Access><!--SW_VERSION = 1.001-->";
}

pugi::xml_node profile_body(const pugi::xml_document& doc)
{
    return doc.child("ISO15745Profile").child("ProfileBody");
}

TEST(GsdmlGenerator, MatchesTheReferenceFileByteForByte)
{
    const GeneratedFile gsdml = make_gsdml(project_files_in(test::fixture("generators/gsdml")));
    ASSERT_TRUE(gsdml.status) << gsdml.status.message;
    EXPECT_EQ(gsdml.bytes, test::read_text(test::fixture("generators/gsdml/expected.xml")));
}

TEST(GsdmlGenerator, FileNameJoinsTheFixedPartsAndTheUserPart)
{
    // The user part is joined after an underscore. An empty or all-blank part adds nothing, and a
    // leading underscore is not doubled. A leading space is kept as given here; whether the part
    // is valid is checked separately by is_valid_gsdml_user_part.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "GSDML-V2.31-Talvenor-HD40377-20240105.xml"},
        {"   ", "GSDML-V2.31-Talvenor-HD40377-20240105.xml"},
        {"abc", "GSDML-V2.31-Talvenor-HD40377_abc-20240105.xml"},
        {"_abc", "GSDML-V2.31-Talvenor-HD40377_abc-20240105.xml"},
        {" abc", "GSDML-V2.31-Talvenor-HD40377_ abc-20240105.xml"},
    };
    for (const auto& [user, expected] : cases)
        EXPECT_EQ(gsdml_file_name(user, kFifthOfJanuary), expected) << '"' << user << '"';
    // The second fixed part is only the date as YYYYMMDD plus the extension, shown here with
    // another date.
    EXPECT_EQ(gsdml_fixed_part2({2031, 12, 24, 0, 0}), "-20311224.xml");
}

TEST(GsdmlGenerator, UserPartsThatWouldLeaveTheFolderOrCannotTravelAreRefused)
{
    for (const char* good : {"", "   ", "abc", "_abc", "line 2"})
        EXPECT_TRUE(is_valid_gsdml_user_part(good)) << '"' << good << '"';
    for (const char* bad : {"../x", "a/b", "a\\b", "..", ".x", " abc", "abc ", "x.", "a\x01", "\xE4", "NUL"})
        EXPECT_FALSE(is_valid_gsdml_user_part(bad)) << '"' << bad << '"';
    // A part of 101 characters is too long.
    EXPECT_FALSE(is_valid_gsdml_user_part(std::string(101, 'u')));
}

TEST(GsdmlGenerator, AStationNameXmlCannotCarryIsRefusedNamingItsSource)
{
    // A control byte, a lone 0xE4 byte that is not valid UTF-8, and a tab each make the name
    // unusable. The failure must name both the element and ParGen.xml, and it must leave the bytes
    // empty.
    for (const std::string& station : {std::string("st\x01"), std::string("st\xE4"), std::string("st\tx")}) {
        test::GeneratorProject project;
        project.write(project.files.par_gen_file,
                      "<Par_Gen><PROFINET_NAME_STA>" + station + "</PROFINET_NAME_STA></Par_Gen>");
        const GeneratedFile gsdml = make_gsdml(project.files);
        ASSERT_FALSE(gsdml.status.ok) << station;
        EXPECT_NE(gsdml.status.message.find("PROFINET_NAME_STA"), std::string::npos) << gsdml.status.message;
        EXPECT_NE(gsdml.status.message.find("ParGen.xml"), std::string::npos) << gsdml.status.message;
        EXPECT_TRUE(gsdml.bytes.empty());
    }
}

TEST(GsdmlGenerator, TwelveRowsGiveTenModules)
{
    test::GeneratorProject project;
    project.write(project.files.ethernetip_rules_file, rules_with_rows(12));
    const GeneratedFile gsdml = make_gsdml(project.files);
    ASSERT_TRUE(gsdml.status);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(gsdml.bytes.c_str()));
    const pugi::xml_node modules = profile_body(doc).child("ApplicationProcess").child("ModuleList");
    std::vector<std::string> ids;
    for (pugi::xml_node item : modules.children("ModuleItem"))
        ids.push_back(item.attribute("ID").value());
    // Twelve rows give only IDM_1 to IDM_10; rows past the tenth are dropped, which is why IDM_11
    // must not appear anywhere in the bytes.
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(ids.front(), "IDM_1");
    EXPECT_EQ(ids.back(), "IDM_10");
    const pugi::xml_node tenth = modules.find_child_by_attribute("ModuleItem", "ID", "IDM_10");
    // The submodule ident number is the module number in eight hex digits, so module 10 gives
    // 0x0000000A.
    EXPECT_STREQ(
        tenth.child("VirtualSubmoduleList").child("VirtualSubmoduleItem").attribute("SubmoduleIdentNumber").value(),
        "0x0000000A");
    EXPECT_EQ(gsdml.bytes.find("IDM_11"), std::string::npos);
    EXPECT_NE(gsdml.bytes.find("<Text TextId=\"IDT_INFO_M10\" Value=\"device EthernetIPSlave10\"/>"),
              std::string::npos);
}

TEST(GsdmlGenerator, DataItemsOnlyForLengthsAboveZero)
{
    test::GeneratorProject project;
    // Enable="N" still yields IDM_1, so this generator does not filter rows by Enable. The
    // negative output and the non-numeric input give no data element, and the third row's missing
    // Num_Output gives none either.
    project.write(project.files.ethernetip_rules_file,
                  R"(<r><row Enable="N" Num_Input="0" Num_Output="8"/><row Num_Input="3" Num_Output="-1"/>)"
                  R"(<row Num_Input="x"/></r>)");
    const GeneratedFile gsdml = make_gsdml(project.files);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(gsdml.bytes.c_str()));
    struct Expected {
        const char* id;
        int input;  // 0: no Input element
        int output; // 0: no Output element
    };
    for (const Expected& e : {Expected{"IDM_1", 0, 8}, Expected{"IDM_2", 3, 0}, Expected{"IDM_3", 0, 0}}) {
        const pugi::xml_node io = profile_body(doc)
                                      .child("ApplicationProcess")
                                      .child("ModuleList")
                                      .find_child_by_attribute("ModuleItem", "ID", e.id)
                                      .child("VirtualSubmoduleList")
                                      .child("VirtualSubmoduleItem")
                                      .child("IOData");
        ASSERT_TRUE(io) << e.id;
        // pugixml's as_int gives 0 for a missing attribute of a missing node, so these two checks
        // also pass when the elements are absent. The next two checks require that an element is
        // present only for a length above 0.
        EXPECT_EQ(io.child("Input").child("DataItem").attribute("Length").as_int(), e.input) << e.id;
        EXPECT_EQ(io.child("Output").child("DataItem").attribute("Length").as_int(), e.output) << e.id;
        EXPECT_EQ(static_cast<bool>(io.child("Input")), e.input > 0) << e.id;
        EXPECT_EQ(static_cast<bool>(io.child("Output")), e.output > 0) << e.id;
    }
}

TEST(GsdmlGenerator, StationNameFromParGenOrSerial)
{
    // The station name falls back to SERIAL when ParGen.xml is missing, lacks the element, or
    // holds only blanks. Entities in the source are decoded on reading and escaped again on
    // writing, so the parsed attribute equals the decoded text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "SERIAL"}, // no ParGen.xml
        {"<Par_Gen/>", "SERIAL"},
        {"<Par_Gen><PROFINET_NAME_STA>  </PROFINET_NAME_STA></Par_Gen>", "SERIAL"},
        {"<Par_Gen><PROFINET_NAME_STA>plant-7</PROFINET_NAME_STA></Par_Gen>", "plant-7"},
        {"<Par_Gen><PROFINET_NAME_STA>a&amp;b \"&lt;c&gt;\" \xC3\xA9</PROFINET_NAME_STA></Par_Gen>",
         "a&b \"<c>\" \xC3\xA9"},
    };
    for (const auto& [pargen, expected] : cases) {
        test::GeneratorProject project;
        if (!pargen.empty()) project.write(project.files.par_gen_file, pargen);
        const GeneratedFile gsdml = make_gsdml(project.files);
        ASSERT_TRUE(gsdml.status);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(gsdml.bytes.c_str())) << pargen;
        const pugi::xml_node dap =
            profile_body(doc).child("ApplicationProcess").child("DeviceAccessPointList").child("DeviceAccessPointItem");
        EXPECT_EQ(std::string(dap.attribute("ImplementationType").value()), expected);
        EXPECT_EQ(std::string(dap.attribute("DNS_CompatibleName").value()), expected);
    }
}

TEST(GsdmlGenerator, NonAsciiStationNameKeepsTheFileAscii)
{
    test::GeneratorProject project;
    project.write(project.files.par_gen_file, "<Par_Gen><PROFINET_NAME_STA>st\xC3\xA9</PROFINET_NAME_STA></Par_Gen>");
    const GeneratedFile gsdml = make_gsdml(project.files);
    // The two-byte UTF-8 character is written as a hex character reference, so every byte stays
    // below 0x80, in line with the iso-8859-1 declaration that must open the file.
    EXPECT_NE(gsdml.bytes.find("ImplementationType=\"st&#xE9;\""), std::string::npos);
    EXPECT_TRUE(std::all_of(gsdml.bytes.begin(), gsdml.bytes.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_EQ(gsdml.bytes.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n", 0), 0u);
}

TEST(GsdmlGenerator, WithoutRulesFileTheModuleListIsEmpty)
{
    test::GeneratorProject project;
    const GeneratedFile gsdml = make_gsdml(project.files);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(gsdml.bytes.c_str()));
    const pugi::xml_node process = profile_body(doc).child("ApplicationProcess");
    // Without a rules file the module list has no items, UseableModules has no children and no
    // module name text is written.
    EXPECT_FALSE(process.child("ModuleList").child("ModuleItem"));
    EXPECT_FALSE(
        process.child("DeviceAccessPointList").child("DeviceAccessPointItem").child("UseableModules").first_child());
    EXPECT_EQ(gsdml.bytes.find("IDT_NAME_M1"), std::string::npos);
}

TEST(GsdmlGenerator, MalformedProjectFilesAreReportedByName)
{
    for (const char* name : {"ParGen.xml", "EtherNetIP_Master_Rules.xml"}) {
        test::GeneratorProject project;
        // The file is written by its bare name into the project folder, which relies on
        // project_files_in using these names. "<open>" never closes, so each file must fail with
        // its own name in the message.
        project.write(project.dir / name, "<open>");
        const GeneratedFile gsdml = make_gsdml(project.files);
        EXPECT_FALSE(gsdml.status);
        EXPECT_NE(gsdml.status.message.find(name), std::string::npos);
    }
}

} // namespace
