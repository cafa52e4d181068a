/*
 * Tests that rule_file_text and write_rule_file render RuleTables as an XML root holding one row
 * element per keyed rule, optionally nested in named groups, with the spec's comment after the
 * root. read_rule_file fills tables back by attribute name. kFlat describes a single table with no
 * group, so its rows sit directly under the root; other specs give one group per table, matched to
 * the pointer list by position. A missing file leaves the tables untouched and counts as success,
 * while a malformed one fails with its file name in the message.
 */
#include "core/tables/rule_table_file.h"
#include "tests/core/tables/rule_table_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// Holds the root element name, the trailing comment text and one table entry with no group name.
const RuleFileSpec kFlat{"Rules", "SW_VERSION = 1.001", {RuleFileTable{}}};

} // namespace

TEST(RuleTableFile, WritesRowsUpToTheFirstEmptyKeyInColumnOrder)
{
    RuleTable table(test::sample_spec());
    test::fill_row(table, 1);
    test::fill_row(table, 2);
    // Row 2 shows that an "N" or an empty value is still written; only the key decides whether a
    // row is written.
    table.set_cell(2, 1, "N");
    table.set_cell(2, 5, "");
    table.set_cell(3, 2, "  "); // blank key ends the list
    // Row 4 has a key but comes after the blank one, so it never reaches the output.
    test::fill_row(table, 4);
    // Attributes follow column order, the row-number column 0 is left out, and the hidden Secret
    // column is still written.
    EXPECT_EQ(rule_file_text(kFlat, {&table}),
              "<Rules>"
              "<row Enable=\"Y\" Name=\"name1\" Secret=\"secret1\" Flag=\"N\" Note=\"note1\"/>"
              "<row Enable=\"N\" Name=\"name2\" Secret=\"secret2\" Flag=\"N\" Note=\"\"/>"
              "</Rules><!--SW_VERSION = 1.001-->");
}

TEST(RuleTableFile, EmptyTableGivesTheRootAloneAndNoCommentWhenNoneIsGiven)
{
    RuleTable table(test::sample_spec());
    // An empty table gives a self-closed root; with an empty comment text, as in bare, no comment
    // follows at all.
    EXPECT_EQ(rule_file_text(kFlat, {&table}), "<Rules/><!--SW_VERSION = 1.001-->");
    const RuleFileSpec bare{"Rules", "", {RuleFileTable{}}};
    EXPECT_EQ(rule_file_text(bare, {&table}), "<Rules/>");
}

TEST(RuleTableFile, GroupsAndSaveAs)
{
    TableSpec second_spec = test::sample_spec(3);
    // Column 4 (Flag) of the second table always saves as "N", so the "Y" set below is written as
    // "N".
    second_spec.columns[4].save_as = "N";
    RuleTable first(test::sample_spec());
    RuleTable second(second_spec);
    test::fill_row(second, 1);
    second.set_cell(1, 4, "Y");
    // Groups A and B map by position to first and second; the empty first table yields a
    // self-closed A element.
    const RuleFileSpec shape{"Two", "SW_VERSION = 1.000", {{"A", {}}, {"B", {}}}};
    EXPECT_EQ(rule_file_text(shape, {&first, &second}),
              "<Two><A/><B><row Enable=\"Y\" Name=\"name1\" Secret=\"secret1\" Flag=\"N\" Note=\"note1\"/></B>"
              "</Two><!--SW_VERSION = 1.000-->");
}

TEST(RuleTableFile, RoundTripKeepsEveryTextExactly)
{
    test::TempDir dir;
    RuleTable table(test::sample_spec());
    test::fill_row(table, 1);
    // Blanks around a value, XML special characters, a lower-case "y" and a non-ASCII letter must
    // all survive writing and reading unchanged.
    table.set_cell(1, 5, " default ");
    table.set_cell(2, 1, "y");
    table.set_cell(2, 2, "  spaced <&\"> é ");
    table.set_cell(2, 3, "");
    ASSERT_TRUE(write_rule_file(dir / "r.xml", kFlat, {&table}).ok);

    RuleTable back(test::sample_spec());
    ASSERT_TRUE(read_rule_file(dir / "r.xml", kFlat, {&back}).ok);
    // Rows 1 to 10 are compared, so the reset rows beyond the written ones must also match after
    // reading.
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(back.row_values(r), table.row_values(r)) << "row " << r;
}

TEST(RuleTableFile, ReadingByNameWithDefaults)
{
    test::TempDir dir;
    // The root is named Any rather than Rules, and an element named other is still read as row 2,
    // so children are taken in order whatever their names; the comment node is skipped.
    test::write_text(dir / "r.xml", "<Any>\n  <row Note=\"n\" Name=\"a\" Extra=\"x\"/>\n  <!-- kept apart -->\n"
                                    "  <other Enable=\"N\" Name=\"b\" Secret=\"s\" Flag=\"Y\"/>\n</Any>");
    RuleTable table(test::sample_spec());
    ASSERT_TRUE(read_rule_file(dir / "r.xml", kFlat, {&table}).ok);
    // Missing attributes take each column's missing value: Enable and Flag become "N" and Note
    // becomes "Default". Secret has no missing value and reads empty, and the unknown Extra
    // attribute is ignored.
    EXPECT_EQ(table.row_values(1), (std::vector<std::string>{"N", "a", "", "N", "n"}));
    EXPECT_EQ(table.row_values(2), (std::vector<std::string>{"N", "b", "s", "Y", "Default"}));
    // Row 3 had no child in the file and keeps its reset values.
    EXPECT_EQ(table.row_values(3), test::reset_values());
}

TEST(RuleTableFile, ChildrenBeyondTheCapacityAreIgnored)
{
    test::TempDir dir;
    std::string text = "<R>";
    for (int i = 1; i <= 5; ++i)
        text += "<row Name=\"n" + std::to_string(i) + "\"/>";
    test::write_text(dir / "r.xml", text + "</R>");
    // sample_spec(3) gives three rule rows, so only n1 to n3 of the five children are read;
    // row_count is 4 because row 0 is the header.
    RuleTable table(test::sample_spec(3));
    ASSERT_TRUE(read_rule_file(dir / "r.xml", kFlat, {&table}).ok);
    EXPECT_EQ(table.cell(3, 2), "n3");
    EXPECT_EQ(table.row_count(), 4);
}

TEST(RuleTableFile, LoadAsAndAfterRowHook)
{
    test::TempDir dir;
    test::write_text(dir / "r.xml", "<R><row Name=\"a\" Flag=\"Y\" Secret=\"s\"/><row Name=\"b\"/></R>");
    TableSpec shape = test::sample_spec();
    // load_as forces Flag to "N" on reading, whatever the file holds.
    shape.columns[4].load_as = "N";
    RuleTable table(shape);
    RuleFileSpec layout = kFlat;
    // after_row runs for each read row with its XML node, so row 2, which lacks a Secret
    // attribute, gets "0" while row 1 keeps "s".
    layout.tables[0].after_row = [](pugi::xml_node row, RuleTable& t, int r) {
        if (!row.attribute("Secret")) t.set_cell(r, 3, "0");
    };
    ASSERT_TRUE(read_rule_file(dir / "r.xml", layout, {&table}).ok);
    EXPECT_EQ(table.cell(1, 4), "N");
    EXPECT_EQ(table.cell(1, 3), "s");
    EXPECT_EQ(table.cell(2, 3), "0");
}

TEST(RuleTableFile, GroupsAreFoundByNameAndAMissingGroupLeavesItsTable)
{
    test::TempDir dir;
    // The groups appear in reverse order in the file, yet each table still gets its own rows;
    // group C is absent, so table c stays reset.
    test::write_text(dir / "r.xml", "<Two><B><row Name=\"b1\"/></B><A><row Name=\"a1\"/></A></Two>");
    RuleTable a(test::sample_spec()), b(test::sample_spec()), c(test::sample_spec());
    const RuleFileSpec shape{"Two", "", {{"A", {}}, {"B", {}}, {"C", {}}}};
    ASSERT_TRUE(read_rule_file(dir / "r.xml", shape, {&a, &b, &c}).ok);
    EXPECT_EQ(a.cell(1, 2), "a1");
    EXPECT_EQ(b.cell(1, 2), "b1");
    EXPECT_EQ(c.row_values(1), test::reset_values());
}

TEST(RuleTableFile, RootIsTheFirstNodeWhateverItIs)
{
    test::TempDir dir;
    test::write_text(dir / "decl.xml", "<?xml version=\"1.0\"?><R><row Name=\"a\"/></R>");
    test::write_text(dir / "comment.xml", "<!--c--><R><row Name=\"a\"/></R>");
    // The document's first node is taken as the root; a declaration or a comment there is not R,
    // so no rows are found and row 1 stays at its reset values.
    for (const char* name : {"decl.xml", "comment.xml"}) {
        RuleTable table(test::sample_spec());
        ASSERT_TRUE(read_rule_file(dir / name, kFlat, {&table}).ok);
        EXPECT_EQ(table.row_values(1), test::reset_values()) << name;
    }
}

TEST(RuleTableFile, MissingFileReadsNothingAndMalformedFileNamesItself)
{
    test::TempDir dir;
    RuleTable table(test::sample_spec());
    table.set_cell(1, 2, "kept");
    // A missing file counts as success and leaves the table as it was.
    EXPECT_TRUE(read_rule_file(dir / "none.xml", kFlat, {&table}).ok);
    EXPECT_EQ(table.cell(1, 2), "kept");

    // The unclosed row makes parsing fail; the table's cell and the file's text must both stay
    // unchanged.
    test::write_text(dir / "bad.xml", "<R><row Name=\"a\"></R>");
    const Status status = read_rule_file(dir / "bad.xml", kFlat, {&table});
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("bad.xml"), std::string::npos);
    EXPECT_EQ(table.cell(1, 2), "kept");
    EXPECT_EQ(test::read_text(dir / "bad.xml"), "<R><row Name=\"a\"></R>");
}
