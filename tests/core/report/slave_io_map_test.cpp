/*
 * Checks the slave I/O map, both from the rules file and from an unsaved RuleTable, together with
 * the complaints about refused rows, totals and rows beyond the tenth. expect_same_map compares
 * two maps field by field for each direction. set_row fills every column of a table row so that
 * only the values passed in vary.
 */
#include "core/report/slave_io_map.h"
#include "core/slaves/ethernetip_rules.h"
#include "tests/core/report/report_fixture.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

void expect_same_map(const IoMap& a, const IoMap& b)
{
    // Asserting equal sizes first keeps the loop from indexing past the shorter list.
    ASSERT_EQ(a.entries.size(), b.entries.size());
    for (std::size_t n = 0; n < a.entries.size(); ++n) {
        SCOPED_TRACE("entry " + std::to_string(n));
        EXPECT_EQ(a.entries[n].row, b.entries[n].row);
        EXPECT_EQ(a.entries[n].ip, b.entries[n].ip);
        EXPECT_EQ(a.entries[n].mnemonic, b.entries[n].mnemonic);
        for (const bool inputs : {true, false}) {
            EXPECT_EQ(a.entries[n].slice(inputs).devicenet_offset, b.entries[n].slice(inputs).devicenet_offset);
            EXPECT_EQ(a.entries[n].slice(inputs).slave_start, b.entries[n].slice(inputs).slave_start);
            EXPECT_EQ(a.entries[n].slice(inputs).count, b.entries[n].slice(inputs).count);
        }
    }
    EXPECT_EQ(a.input.used, b.input.used);
    EXPECT_EQ(a.output.used, b.output.used);
    EXPECT_EQ(a.input.limit, b.input.limit);
    EXPECT_EQ(a.output.limit, b.output.limit);
}

void set_row(RuleTable& table, int r, const char* enable, const char* ip, const char* num_input, const char* num_output)
{
    table.set_cell(r, SlaveEnable, enable);
    table.set_cell(r, SlaveIpAddress, ip);
    table.set_cell(r, SlaveStartInput, "0");
    table.set_cell(r, SlaveNumInput, num_input);
    table.set_cell(r, SlaveStartOutput, "1");
    table.set_cell(r, SlaveNumOutput, num_output);
    table.set_cell(r, SlaveTimePoll, "100");
    for (const int c : {SlaveInstanceTO, SlaveConnectionPointTO, SlaveInstanceOT, SlaveConnectionPointOT})
        table.set_cell(r, c, "1");
    table.set_cell(r, SlaveDimHeaderTO, "Default");
    table.set_cell(r, SlaveDimHeaderOT, "Default");
}

// The editor's map of its unsaved table is the map of the files saving it gives.
TEST(SlaveIoMap, TableAsItStandsMapsAsItsSavedFileWould)
{
    test::ReportProject project;
    // 40 inputs and 30 outputs for DeviceNet; the slave inputs are held against the 30.
    project.write_sizes(40, 30);
    RuleTable table(ethernetip_rules_table_spec());
    table.reset();
    set_row(table, 1, "Y", "10.0.0.1", "8", "2");
    set_row(table, 2, "N", "10.0.0.2", "99", "99");
    // A lower-case "y" still enables the row: the map takes rows 1, 3 and 4.
    set_row(table, 3, "y", "10.0.0.3", "0", "6");
    set_row(table, 4, "Y", "10.0.0.4", "12", "x"); // refused, yet the image takes it with 0 outputs
    set_row(table, 5, "Y", " ", "5", "5");         // saving stops here
    set_row(table, 6, "Y", "10.0.0.6", "7", "7");
    SlaveLimits limits;
    // The limits are read from the sizes file, just as loading the saved project would do.
    ASSERT_TRUE(read_slave_limits(project.files.par_gen_file, limits).ok);

    const SlaveIoMap unsaved = slave_io_map_of_table(table, limits, project.texts);
    ASSERT_TRUE(write_ethernetip_rules(project.files.ethernetip_rules_file, table).ok);
    SlaveIoMap saved;
    // Row 5's blank IP ends the saved file, so rows 5 and 6 are missing from both maps.
    ASSERT_TRUE(load_slave_io_map(project.files, project.texts, saved).ok);

    expect_same_map(unsaved.map, saved.map);
    ASSERT_EQ(unsaved.map.entries.size(), 3u);
    EXPECT_EQ(unsaved.map.entries[2].row, 4);
    // Row 4's inputs start after row 1's 8 and row 3's 0, so its offset is 8.
    EXPECT_EQ(unsaved.map.entries[2].input.devicenet_offset, 8);
    EXPECT_EQ(unsaved.map.input.limit, 30) << "Num Input is held against DNETS_NB_OUT";
    EXPECT_TRUE(unsaved.refused(4));
    EXPECT_FALSE(unsaved.refused(1));
    // Only row 4 is refused in the saved file as well.
    EXPECT_EQ(saved.refused_rows.size(), 1u);
}

TEST(SlaveIoMap, ComplaintsNameRefusedRowsTotalsAndRowsBeyondTheTenth)
{
    test::ReportProject project;
    // Outputs are allowed 1000 bytes and inputs are held against 64.
    project.write_sizes(1000, 64);
    // Row 2 has a Poll Time of 0, so it is refused.
    std::string rows = test::slave_row("10.0.0.1", 20, 1) + test::slave_row("10.0.0.2", 20, 1, "", "Y", "0");
    for (int i = 3; i <= 12; ++i)
        rows += test::slave_row("10.0.0." + std::to_string(i), 4, 1);
    project.write_rules(rows);
    SlaveIoMap checked;
    ASSERT_TRUE(load_slave_io_map(project.files, project.texts, checked).ok);

    EXPECT_EQ(checked.map.entries.size(), 10u);
    // The first ten rows are mapped, refused row 2 included: 20+20+8*4 = 72 input bytes, which is
    // over 64.
    EXPECT_EQ(checked.map.input.used, 72);
    EXPECT_EQ(io_map_complaints(checked, project.texts),
              (std::vector<std::string>{
                  "Error row 2!! Poll Time must be between 1 and 100000000",
                  "Error!! The Total Number of Input Bytes must be between 0 and 64",
                  "Row 11 is enabled but not used: the configuration image holds ten slaves",
                  "Row 12 is enabled but not used: the configuration image holds ten slaves",
              }));
    // Ten output bytes against 1000 stay within their limit, so the call with false has nothing to
    // say.
    EXPECT_EQ(total_complaint(checked.map, false, project.texts), "");
}

TEST(SlaveIoMap, ComplaintsSpeakTheCurrentLanguage)
{
    test::ReportProject project;
    std::string rows;
    for (int i = 1; i <= 11; ++i)
        rows += test::slave_row("10.0.0." + std::to_string(i), 1, 1);
    project.write_rules(rows);
    // %1 in the replacement text is filled with the row number, so message 890 reads "Zeile 11
    // bleibt ungenutzt".
    project.texts.set(890, "Zeile %1 bleibt ungenutzt");
    SlaveIoMap checked;
    ASSERT_TRUE(load_slave_io_map(project.files, project.texts, checked).ok);
    EXPECT_EQ(io_map_complaints(checked, project.texts), std::vector<std::string>{"Zeile 11 bleibt ungenutzt"});
}

TEST(SlaveIoMap, MissingFilesGiveAnEmptyMapWithTheDefaultLimits)
{
    test::ReportProject project;
    SlaveIoMap checked;
    ASSERT_TRUE(load_slave_io_map(project.files, project.texts, checked).ok);
    EXPECT_TRUE(checked.map.entries.empty());
    // With neither file present, both limits fall back to 455 and all of it is unused.
    EXPECT_EQ(checked.map.input.limit, 455);
    EXPECT_EQ(checked.map.output.unused(), 455);
    EXPECT_TRUE(io_map_complaints(checked, project.texts).empty());
}

TEST(SlaveIoMap, MalformedFileFailsNamingIt)
{
    for (const char* name : {"ParGen.xml", "EtherNetIP_Master_Rules.xml"}) {
        // A fresh project for each name, so only one file is broken at a time.
        test::ReportProject project;
        // An unclosed root element is not well-formed, and the error must name the file.
        test::write_text(project.dir / name, "<Broken>");
        SlaveIoMap checked;
        const Status read = load_slave_io_map(project.files, project.texts, checked);
        EXPECT_FALSE(read.ok);
        EXPECT_NE(read.message.find(name), std::string::npos) << read.message;
    }
}

} // namespace
