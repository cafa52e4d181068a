/*
 * Tests saving the slave table to XML with write_ethernetip_rules and loading it with
 * read_ethernetip_rules, plus the column declarations of ethernetip_rules_table_spec. Rows are
 * written as <row> elements with fourteen attributes in column order, inside an
 * EtherNetIP_Master_Access root followed by a version comment. The write stops at the first row
 * with a blank address. Reading fills at most ten rows, and attributes that are absent take their
 * cell defaults.
 */
#include "core/slaves/ethernetip_rules.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// Attributes follow columns 1 to 14 and hold each text exactly as entered, so "default" keeps its
// lower case.
const char* const kRow1 = "<row Enable=\"Y\" IP_Address=\"192.168.1.10\" Start_Input=\"0\" Num_Input=\"4\" "
                          "Start_Output=\"0\" Num_Output=\"2\" Time_Poll=\"100\" Instance_T_O=\"1\" "
                          "Connection_Point_T_O=\"100\" Instance_O_T=\"1\" Connection_Point_O_T=\"101\" "
                          "Dim_Header_T_O=\"default\" Dim_Header_O_T=\"Default\" Mnemonic=\"\"/>";

void fill(RuleTable& table, int r, const char* enable)
{
    const std::vector<std::string> values = {enable, "192.168.1.10", "0", "4",   "0",       "2",       "100",
                                             "1",    "100",          "1", "101", "default", "Default", ""};
    for (int c = 1; c <= 14; ++c)
        table.set_cell(r, c, values[c - 1]);
}

} // namespace

TEST(SlaveRulesFile, EmptyTableWritesTheRootAndTheComment)
{
    test::TempDir dir;
    RuleTable table(ethernetip_rules_table_spec());
    ASSERT_TRUE(write_ethernetip_rules(dir / "r.xml", table).ok);
    // With nothing to write the root is self-closed, and the version comment follows with no line
    // break.
    EXPECT_EQ(test::read_text(dir / "r.xml"), "<EtherNetIP_Master_Access/><!--SW_VERSION = 1.001-->");
}

TEST(SlaveRulesFile, AllFourteenAttributesInOrderUntilTheFirstBlankAddress)
{
    test::TempDir dir;
    RuleTable table(ethernetip_rules_table_spec());
    fill(table, 1, "Y");
    fill(table, 2, "N");
    // The disabled row 2 is still written. Row 3 was never filled, so its blank address ends the
    // write before row 4.
    fill(table, 4, "Y"); // after the blank address of row 3: dropped
    ASSERT_TRUE(write_ethernetip_rules(dir / "r.xml", table).ok);
    std::string row2 = kRow1;
    // Row 2 differs from row 1 only in Enable.
    row2.replace(row2.find("\"Y\""), 3, "\"N\"");
    EXPECT_EQ(test::read_text(dir / "r.xml"), std::string("<EtherNetIP_Master_Access>") + kRow1 + row2 +
                                                  "</EtherNetIP_Master_Access>" + "<!--SW_VERSION = 1.001-->");
}

TEST(SlaveRulesFile, SaveThenReopenShowsExactlyTheSavedTexts)
{
    test::TempDir dir;
    RuleTable table(ethernetip_rules_table_spec());
    fill(table, 1, "y");
    fill(table, 2, "N");
    table.set_cell(2, 2, " 10.0.0.1 ");
    // The name holds XML special characters and a non-ASCII letter, and the address holds outer
    // blanks; all must come back unchanged.
    table.set_cell(2, 14, "Pump <A> & \"B\" ü");
    ASSERT_TRUE(write_ethernetip_rules(dir / "r.xml", table).ok);

    RuleTable back(ethernetip_rules_table_spec());
    ASSERT_TRUE(read_ethernetip_rules(dir / "r.xml", back).ok);
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(back.row_values(r), table.row_values(r));
    // Rows absent from the file show their row number in column 0 and "Y" in Enable, with all
    // other cells empty, up to row 10.
    for (int r = 3; r <= 10; ++r) {
        EXPECT_EQ(back.cell(r, 0), std::to_string(r));
        EXPECT_EQ(back.cell(r, 1), "Y");
        for (int c = 2; c <= 14; ++c)
            EXPECT_EQ(back.cell(r, c), "");
    }
}

TEST(SlaveRulesFile, MissingAttributesTakeTheirCellDefaults)
{
    test::TempDir dir;
    test::write_text(dir / "r.xml", "<EtherNetIP_Master_Access><row IP_Address=\"1.2.3.4\" Dim_Header_T_O=\"3\"/>"
                                    "</EtherNetIP_Master_Access>");
    RuleTable table(ethernetip_rules_table_spec());
    ASSERT_TRUE(read_ethernetip_rules(dir / "r.xml", table).ok);
    // Within a row that is read, an absent Enable reads "N" and an absent Dim_Header_O_T reads
    // "Default", while the given Dim_Header_T_O of "3" lands in column 12.
    const std::vector<std::string> expected = {"N", "1.2.3.4", "", "", "", "", "", "", "", "", "", "3", "Default", ""};
    EXPECT_EQ(table.row_values(1), expected);
}

TEST(SlaveRulesFile, ChildrenAfterTheTenthAreIgnored)
{
    test::TempDir dir;
    std::string text = "<EtherNetIP_Master_Access>";
    for (int i = 1; i <= 12; ++i)
        text += "<row IP_Address=\"10.0.0." + std::to_string(i) + "\"/>";
    test::write_text(dir / "r.xml", text + "</EtherNetIP_Master_Access>");
    RuleTable table(ethernetip_rules_table_spec());
    ASSERT_TRUE(read_ethernetip_rules(dir / "r.xml", table).ok);
    // The tenth element fills row 10, and elements 11 and 12 have no row to go to.
    EXPECT_EQ(table.cell(10, 2), "10.0.0.10");

    ASSERT_TRUE(write_ethernetip_rules(dir / "r.xml", table).ok);
    // Saving again shows the eleventh address never entered the table.
    EXPECT_EQ(test::read_text(dir / "r.xml").find("10.0.0.11"), std::string::npos);
}

TEST(SlaveRulesFile, TheColumnsAsDeclared)
{
    const TableSpec shape = ethernetip_rules_table_spec();
    // There are 15 columns, with column 0 holding the row number ahead of the fourteen attribute
    // columns.
    ASSERT_EQ(shape.columns.size(), 15u);
    const int widths[] = {40, 50, 110, 80, 80, 85, 85, 80, 105, 120, 105, 120, 120, 120, 95};
    // Headers run from 814 to 822, with messages 841, 847, 842, 848, 853 and 854 for columns 8 to
    // 13. The hints follow the same pattern, and column 0 has none.
    const int headers[] = {814, 815, 816, 817, 818, 819, 820, 821, 841, 847, 842, 848, 853, 854, 822};
    const int hints[] = {kNoMessage, 823, 824, 825, 826, 827, 828, 829, 843, 849, 844, 850, 855, 856, 830};
    for (int c = 0; c < 15; ++c) {
        EXPECT_EQ(shape.columns[c].width, widths[c]) << c;
        EXPECT_EQ(shape.columns[c].header_msg, headers[c]) << c;
        EXPECT_EQ(shape.columns[c].hint_msg, hints[c]) << c;
    }
    // Enable is a check box, column 12 is an editable list, and column 13 offers only "Default".
    EXPECT_EQ(shape.columns[1].kind, CellKind::CheckBox);
    EXPECT_EQ(shape.columns[12].kind, CellKind::EditableList);
    EXPECT_EQ(shape.columns[13].items, std::vector<std::string>{"Default"});
}
