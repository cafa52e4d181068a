/*
 * Tests the EDE export of the BACnet table: the extension rule of ede_file_name, the
 * semicolon-separated CRLF text from ede_text, and make_bacnet_ede, which reads the project's
 * BACnet access file. Seven header lines come first, then one line per enabled row, stopping at
 * the first empty row.
 */
#include "core/editors/bacnet_access.h"
#include "core/editors/bacnet_ede.h"
#include "tests/core/editors/editor_table_helpers.h"
#include "tests/core/generators/generator_test_project.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// Only the day part appears in the output, in the TIMESTAMP_OF_LAST_CHANGE line.
const generators::LocalDateTime kDay{2024, 3, 7, 9, 5};

} // namespace

TEST(BACnetEde, FileNameGetsCsvUnlessItEndsInItInAnyCase)
{
    // The test for an existing ".csv" ignores case, and a bare "csv" has no dot, so it still gets
    // the extension.
    const std::pair<std::string, std::string> cases[] = {
        {"plant", "plant.csv"},         {"plant.CSV", "plant.CSV"}, {"plant.Csv", "plant.Csv"},
        {"plant.txt", "plant.txt.csv"}, {"csv", "csv.csv"},
    };
    for (const auto& [chosen, expected] : cases)
        EXPECT_EQ(ede_file_name(chosen), expected);
}

TEST(BACnetEde, HeaderAndOneLinePerEnabledObject)
{
    RuleTable table(bacnet_table_spec());
    test::set_row(table, 1, {"Y", "Analog Input", "1", "Temp_1", "10", "2", "degrees-celsius", "Boiler; top"});
    test::set_row(table, 2, {"N", "Analog Input", "2", "Off", "12", "2", "", ""});
    test::set_row(table, 3, {"Y", "Binary Output", "7", "Pump_1", "14", "1", "percent", "pump"});
    test::set_row(table, 5, {"Y", "Analog Value", "9", "After_gap", "20", "2", "", ""});
    const auto lines = test::crlf_lines(ede_text(table, "Plant A", kDay));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "PROJECT_NAME;Plant A");
    EXPECT_EQ(lines[2], "TIMESTAMP_OF_LAST_CHANGE;2024-03-07");
    EXPECT_EQ(lines[4], "VERSION_OF_LAYOUT;2.2");
    EXPECT_EQ(lines[6].rfind("# keyname;device obj.-instance;object-name;object-type;object-instance;", 0), 0u);
    EXPECT_EQ(lines[7], "Temp_1;1;Temp_1;0;1;Boiler  top;;;;;;;;;62;10");
    EXPECT_EQ(lines[8], "Pump_1;1;Pump_1;4;7;pump;;;;;;;;;;14"); // a binary object has no unit
}

TEST(BACnetEde, MakeReadsTheProjectFileAndReportsAMalformedOne)
{
    test::GeneratorProject project;
    // With no access file the export still succeeds and holds only the seven header lines.
    const auto empty = make_bacnet_ede(project.files, "P", kDay);
    EXPECT_TRUE(empty.status);
    EXPECT_EQ(test::crlf_lines(empty.bytes).size(), 7u);

    project.write(project.files.bacnet_access_file,
                  "<BACnet_Slave_SetAccess><row Enable=\"Y\" ObjectType=\"Multi-state Value\" Instance=\"3\" "
                  "Name=\"Mode\" Position=\"5\" Length=\"1\"/></BACnet_Slave_SetAccess>");
    const auto made = make_bacnet_ede(project.files, "P", kDay);
    // The missing EngUnit and Mnemonic attributes read as empty, so their fields stay blank, and
    // Multi-state Value is written as type 19.
    EXPECT_TRUE(test::has_line(test::crlf_lines(made.bytes), "Mode;1;Mode;19;3;;;;;;;;;;;5"));

    project.write(project.files.bacnet_access_file, "<oops");
    const auto broken = make_bacnet_ede(project.files, "P", kDay);
    // A malformed access file fails the export and the message names the file.
    EXPECT_FALSE(broken.status);
    EXPECT_NE(broken.status.message.find("BACnet_Slave_SetAccess.xml"), std::string::npos);
}
