/*
 * Tests check_slave_table and read_slave_limits. check_slave_table walks the rows of the slave
 * table, checks each enabled row's cells against the column rules in order, then checks the
 * enabled rows' input and output byte totals against SlaveLimits. It returns the first failure's
 * message together with the row and column at fault. The fixture holds the message texts, a table
 * of the rules shape and the limits. fill writes a row that passes, so each case breaks just the
 * cell under test.
 */
#include "core/slaves/ethernetip_rules.h"
#include "core/slaves/slave_check.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mirvane;

namespace {

class SlaveCheck : public ::testing::Test {
protected:
    // Expected messages are built from this same table, so most cases follow its wording; only two
    // tests spell the full text out.
    MessageTable texts;
    RuleTable table{ethernetip_rules_table_spec()};
    // A default SlaveLimits allows 455 bytes each way, as the Totals and file tests show.
    SlaveLimits limits;

    // A row that passes every rule.
    void fill(int r, const std::string& num_in = "10", const std::string& num_out = "10")
    {
        // The values are for columns 1 to 14 in order: enable, address, input start and count,
        // output start and count, poll time, T>O instance and point, O>T instance and point, both
        // header sizes, and a name. The address ends in the row number, so rows never share one.
        const std::vector<std::string> values = {"Y",       "192.168.1." + std::to_string(r),
                                                 "0",       num_in,
                                                 "0",       num_out,
                                                 "100",     "1",
                                                 "100",     "1",
                                                 "101",     "Default",
                                                 "Default", "slave"};
        for (int c = 1; c <= 14; ++c)
            table.set_cell(r, c, values[c - 1]);
    }

    std::string result() const
    {
        const Status status = check_slave_table(table, limits, texts);
        return status.ok ? "passes" : status.message;
    }
    // This joins texts[831], the row number and the rule's message; for row 3 and message 837 that
    // gives "Error row 3!! Poll Time must be between 1 and 100000000".
    std::string row_error(int r, int msg) const { return texts[831] + std::to_string(r) + texts[msg]; }
};

} // namespace

TEST_F(SlaveCheck, ANewTablePasses)
{
    EXPECT_EQ(result(), "passes");
}

TEST_F(SlaveCheck, EachRuleFailsWithItsMessage)
{
    struct Case {
        int column;
        std::string text;
        int message;
    };
    // Column 3 refuses "12 " with its trailing blank. Columns 8 to 11 use messages 845, 851, 846
    // and 852, which are not in number order.
    const std::vector<Case> cases = {
        {2, "192.168.1.300", 832},
        {2, "192.168.1", 832},
        {3, "-1", 833},
        {3, "65536", 833},
        {3, "12 ", 833},
        {4, "x", 834},
        {5, "", 835},
        {6, "70000", 836},
        {7, "0", 837},
        {7, "100000001", 837},
        {8, "65536", 845},
        {9, "-5", 851},
        {10, "a", 846},
        {11, "65536", 852},
        {12, "8", 857},
        {12, "Default4", 857},
        {12, "", 857},
        {13, "-1", 858},
        {13, "De fault", 858},
    };
    for (const Case& c : cases) {
        // The table is reset for each case so earlier edits cannot leak. Row 1 passes, so the walk
        // must get past a good row to find the fault in row 2.
        table.reset();
        fill(1);
        fill(2);
        table.set_cell(2, c.column, c.text);
        EXPECT_EQ(result(), row_error(2, c.message)) << "column " << c.column << " text '" << c.text << "'";
        // The dialog is told the cell at fault.
        const Status::Place place = check_slave_table(table, limits, texts).place;
        EXPECT_EQ(place.row, 2) << "column " << c.column;
        EXPECT_EQ(place.column, c.column) << "text '" << c.text << "'";
    }
}

TEST_F(SlaveCheck, RulesAreCheckedInTheirOrder)
{
    // Every cell of row 1 breaks its rule and both totals are over: mending one
    // cell at a time must bring the messages in the order of the rules.
    const std::vector<std::string> broken = {"Y",  "1.2.3", "-1", "-1", "-1", "-1", "0",
                                             "-1", "-1",    "-1", "-1", "8",  "8",  ""};
    const std::vector<std::string> mended = {"Y", "1.2.3.4", "0", "456", "0", "456", "1",
                                             "1", "100",     "1", "101", "0", "4",   ""};
    for (int c = 1; c <= 14; ++c)
        table.set_cell(1, c, broken[c - 1]);
    const std::vector<std::pair<int, int>> order = {
        {2, 832}, {3, 833}, {4, 834},  {5, 835},  {6, 836},  {7, 837},
        {8, 845}, {9, 851}, {10, 846}, {11, 852}, {12, 857}, {13, 858},
    };
    // Each step expects the next rule's message and then mends that cell; if any rule were checked
    // out of its order, a message would come out of sequence.
    for (const auto& [column, message] : order) {
        EXPECT_EQ(result(), row_error(1, message)) << "column " << column;
        table.set_cell(1, column, mended[column - 1]);
    }
    // With all cells mended, the input total of 456 is reported first, and the output total only
    // once input is 0.
    EXPECT_EQ(result(), texts[838] + "455");
    table.set_cell(1, 4, "0");
    EXPECT_EQ(result(), texts[839] + "455");
    table.set_cell(1, 6, "0");
    EXPECT_EQ(result(), "passes");
}

TEST_F(SlaveCheck, ExactTextOfTheFirstFailure)
{
    fill(3);
    table.set_cell(3, 7, "0");
    table.set_cell(3, 8, "-1"); // a later rule of the same row is not reported
    table.set_cell(1, 1, "N");
    table.set_cell(2, 1, "N");
    // Rows 1 and 2 are disabled and skipped. Row 3 reports only its poll time, not the T>O
    // instance in column 8.
    EXPECT_EQ(result(), "Error row 3!! Poll Time must be between 1 and 100000000");
}

TEST_F(SlaveCheck, AcceptedTexts)
{
    struct Case {
        int column;
        std::string text;
    };
    const std::vector<Case> cases = {
        {12, "default"},  {12, " DEFAULT "}, {13, "Default"}, {12, "7"},    {13, "0"},
        {7, "100000000"}, {7, " 5"},         {3, "0x10"},     {4, "65535"}, {2, " 10.0.0.1 "},
    };
    // The limits are raised so that 65535 input bytes in column 4 pass the total check as well.
    limits = SlaveLimits{70000, 70000};
    for (const Case& c : cases) {
        table.reset();
        fill(1, "0", "0");
        table.set_cell(1, c.column, c.text);
        EXPECT_EQ(result(), "passes") << "column " << c.column << " text '" << c.text << "'";
    }
}

TEST_F(SlaveCheck, EnableSelectsTheRowsAndABlankAddressEndsTheWalk)
{
    fill(1);
    table.set_cell(2, 1, "n"); // disabled rows are not checked
    table.set_cell(2, 2, "bad");
    fill(3);
    table.set_cell(3, 1, "y"); // lower case counts as enabled
    table.set_cell(3, 3, "-1");
    // Row 2 is disabled and skipped despite its bad address, so row 3's start input is the first
    // failure.
    EXPECT_EQ(result(), row_error(3, 833));

    table.set_cell(3, 1, " Y"); // blanks around do not
    EXPECT_EQ(result(), "passes");

    table.set_cell(3, 1, "Y");
    table.set_cell(2, 1, "Y");
    table.set_cell(2, 2, "  "); // enabled blank address: the walk ends before row 3
    EXPECT_EQ(result(), "passes");
}

TEST_F(SlaveCheck, DisabledRowWithBlankAddressDoesNotEndTheWalk)
{
    fill(1);
    table.set_cell(2, 1, "N");
    fill(3);
    table.set_cell(3, 3, "x");
    // Row 2 is disabled and its address is blank, but the walk still reaches row 3, whose start
    // input "x" fails.
    EXPECT_EQ(result(), row_error(3, 833));
}

TEST_F(SlaveCheck, Totals)
{
    // Three rows of 100 input bytes give 300, within 455; a fourth row of 200 brings the total to
    // 500.
    for (int r = 1; r <= 3; ++r)
        fill(r, "100", "0");
    EXPECT_EQ(result(), "passes");
    fill(4, "200", "0");
    EXPECT_EQ(result(), "Error!! The Total Number of Input Bytes must be between 0 and 455");

    table.set_cell(4, 1, "N"); // disabled rows do not count
    EXPECT_EQ(result(), "passes");

    // Limits of 100 in and 20 out: row 1 fills both exactly, so one more output byte breaks the
    // output total.
    limits = SlaveLimits{100, 20};
    table.reset();
    fill(1, "100", "20");
    EXPECT_EQ(result(), "passes");
    fill(2, "0", "1");
    EXPECT_EQ(result(), "Error!! The Total Number of Output Bytes must be between 0 and 20");
    // Row 2 now adds one byte each way; input at 101 is reported ahead of output at 21.
    fill(2, "1", "1"); // input is reported first
    EXPECT_EQ(result(), "Error!! The Total Number of Input Bytes must be between 0 and 100");
}

TEST(SlaveLimitsFile, TheSizesCross)
{
    test::TempDir dir;
    SlaveLimits limits;
    // A missing file is accepted and gives 455 each way.
    ASSERT_TRUE(read_slave_limits(dir / "none.xml", limits).ok);
    EXPECT_EQ(limits.num_byte_in, 455);
    EXPECT_EQ(limits.num_byte_out, 455);

    test::write_text(dir / "ParGen.xml",
                     "<Par_Gen><DNETS_NB_IN>20</DNETS_NB_IN><DNETS_NB_OUT>100</DNETS_NB_OUT></Par_Gen>");
    // DNETS_NB_IN lands in num_byte_out and DNETS_NB_OUT in num_byte_in.
    ASSERT_TRUE(read_slave_limits(dir / "ParGen.xml", limits).ok);
    EXPECT_EQ(limits.num_byte_in, 100);
    EXPECT_EQ(limits.num_byte_out, 20);

    test::write_text(dir / "ParGen.xml", "<Par_Gen><DNETS_NB_IN>x</DNETS_NB_IN></Par_Gen>");
    // A value that is not a number puts both limits back at 455, even though the OUT tag is
    // absent.
    ASSERT_TRUE(read_slave_limits(dir / "ParGen.xml", limits).ok);
    EXPECT_EQ(limits.num_byte_in, 455);
    EXPECT_EQ(limits.num_byte_out, 455);

    test::write_text(dir / "ParGen.xml", "<Par_Gen><DNETS_NB_IN>20</Par_Gen>");
    // An unclosed tag fails the read, and the message names the file.
    const Status status = read_slave_limits(dir / "ParGen.xml", limits);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("ParGen.xml"), std::string::npos);
}
