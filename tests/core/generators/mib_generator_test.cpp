/*
 * Checks the MIB generator: make_mib reads the project's SNMP trap file and returns a Status and
 * the bytes. Without a trap file the output is a fixed 56-line skeleton. Each enabled row adds an
 * object line, and each read row also adds a trap line. Tests split the bytes with crlf_lines and
 * compare line counts and chosen lines, and one test compares a full fixture.
 */
#include "core/generators/mib_generator.h"
#include "tests/core/generators/generator_test_project.h"

#include <gtest/gtest.h>

using namespace mirvane;
using namespace mirvane::generators;

namespace {

TEST(MibGenerator, MatchesTheReferenceFileByteForByte)
{
    const GeneratedFile mib = make_mib(project_files_in(test::fixture("generators/mib")));
    ASSERT_TRUE(mib.status) << mib.status.message;
    EXPECT_EQ(mib.bytes, test::read_text(test::fixture("generators/mib/expected.mib")));
}

TEST(MibGenerator, WithoutTrapFileWritesTheFixed56Lines)
{
    test::GeneratorProject project;
    const GeneratedFile mib = make_mib(project.files);
    ASSERT_TRUE(mib.status);
    const auto lines = test::crlf_lines(mib.bytes);
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[0], "GATEWAY DEFINITIONS ::= BEGIN");
    EXPECT_EQ(lines[13].substr(0, 3), "\t \"");
    EXPECT_EQ(lines[16].back(), '"');
    EXPECT_EQ(lines[42], " bufferinval OBJECT IDENTIFIER::= { bufferin 9 }");
    EXPECT_EQ(lines[43], "bufferout OBJECT IDENTIFIER::= { data 5 }");
    EXPECT_EQ(lines[53], "traps OBJECT IDENTIFIER::= { application 2 }");
    EXPECT_EQ(lines[54], " trapsval OBJECT IDENTIFIER::= { traps 1 }");
    EXPECT_EQ(lines[55], "END");
}

TEST(MibGenerator, ObjectLinesFollowTheEnabledRows)
{
    struct Case {
        const char* read_rows;
        const char* write_rows;
        std::vector<std::string> expected; // the object lines, in file order
    };
    // Read rows become read-only objects under bufferinval and also trap lines under trapsval with
    // the same syntax and description. Write rows become read-write objects under bufferoutval and
    // add no trap. Numbers count from 1 in each list and skip disabled rows. Enable Y matches in
    // any case and a missing Enable counts as disabled. Int in any case gives INTEGER; any other
    // Type, or none, gives OCTET STRING.
    const std::vector<Case> cases = {
        // a disabled row takes no number; lower-case int counts as Int
        {R"(<row Enable="Y" Type="String" Description="a"/><row Enable="N" Type="Int" Description="b"/>)"
         R"(<row Enable="y" Type="int" Description="c"/>)",
         "",
         {"a OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only STATUS current DESCRIPTION \"a\" ::= { bufferinval 1 "
          "}",
          "c OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current DESCRIPTION \"c\" ::= { bufferinval 2 }",
          "trapval1 NOTIFICATION-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only STATUS current DESCRIPTION \"a\" ::= "
          "{ trapsval 1 }",
          "trapval2 NOTIFICATION-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current DESCRIPTION \"c\" ::= "
          "{ trapsval 2 }"}},
        // empty descriptions name the object after its number; a missing Enable or Type
        {R"(<row Enable="Y" Type="Int"/><row Type="Int" Description="x"/>)",
         R"(<row Enable="Y" Description="w"/><row Enable="Y" Type="INT" Description=""/>)",
         {"bufferinval1 OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current DESCRIPTION \"\" ::= { "
          "bufferinval 1 }",
          "w OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-write STATUS current DESCRIPTION \"w\" ::= { "
          "bufferoutval 1 }",
          "bufferoutval2 OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-write STATUS current DESCRIPTION \"\" ::= { "
          "bufferoutval 2 }",
          "trapval1 NOTIFICATION-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current DESCRIPTION \"\" ::= { "
          "trapsval 1 }"}},
    };
    for (const Case& c : cases) {
        test::GeneratorProject project;
        project.write(project.files.snmp_trap_file, std::string("<SNMP_Trap><SNMP_Trap_Read>") + c.read_rows +
                                                        "</SNMP_Trap_Read><SNMP_Trap_Write>" + c.write_rows +
                                                        "</SNMP_Trap_Write></SNMP_Trap>");
        const GeneratedFile mib = make_mib(project.files);
        ASSERT_TRUE(mib.status);
        auto lines = test::crlf_lines(mib.bytes);
        // Object and trap lines are the only lines added to the skeleton; the first case gives 56
        // + 4.
        EXPECT_EQ(lines.size(), 56u + c.expected.size());
        std::vector<std::string> objects;
        // An object line is recognised by its assignment to one of the three parents, which leaves
        // out skeleton definitions such as " bufferinval ... { bufferin 9 }".
        for (const std::string& line : lines)
            if (line.find("::= { bufferinval ") != std::string::npos ||
                line.find("::= { bufferoutval ") != std::string::npos ||
                line.find("::= { trapsval ") != std::string::npos)
                objects.push_back(line);
        EXPECT_EQ(objects, c.expected) << c.read_rows;
    }
}

TEST(MibGenerator, DescriptionsAreWrittenInWindows1252)
{
    test::GeneratorProject project;
    project.write(
        project.files.snmp_trap_file,
        "<SNMP_Trap><SNMP_Trap_Read><row Enable=\"Y\" Description=\"t\xC3\xA9\"/></SNMP_Trap_Read></SNMP_Trap>");
    const GeneratedFile mib = make_mib(project.files);
    // The two-byte UTF-8 sequence in the description is written as one byte, and the preceding
    // newline shows that the object name opens the line.
    EXPECT_NE(mib.bytes.find("\nt\xE9 OBJECT-TYPE"), std::string::npos);
}

TEST(MibGenerator, MalformedTrapFileIsReportedByName)
{
    test::GeneratorProject project;
    project.write(project.files.snmp_trap_file, "<SNMP_Trap><SNMP_Trap_Read>");
    const GeneratedFile mib = make_mib(project.files);
    EXPECT_FALSE(mib.status);
    EXPECT_NE(mib.status.message.find("SNMP_Trap.xml"), std::string::npos);
    // A parse failure names SNMP_Trap.xml and yields no bytes at all.
    EXPECT_TRUE(mib.bytes.empty());
}

} // namespace
