/*
 * Checks the three helpers that carry a decoded EDS connection into the slave table.
 * connection_row_cells turns the record into the nine texts the chooser shows, eds_import_cells
 * picks six of those texts and names the slave table column each one goes to, and
 * first_free_slave_row finds a row that can take them.
 */
#include "core/slaves/eds_import.h"

#include <gtest/gtest.h>

#include <map>

using namespace mirvane;

namespace {

EdsConnection sample()
{
    EdsConnection c;
    c.index = 3;
    c.name = "\"Owner\"";
    c.help = "\"\"";
    c.instance_ot = 150;
    c.point_ot = 100;
    c.instance_to = 151;
    c.point_to = 101;
    c.header_size_ot = 4;
    c.header_size_to = 0;
    return c;
}

TEST(ConnectionRowCells, ShowsTheRecordAsTheChooserDoes)
{
    // Cell 0 is "Connection" plus the index and cells 1 and 2 copy name and help with their
    // quotes. Cells 3 to 6 give the O>T instance and point, then the T>O instance and point, in
    // decimal. Cell 7 holds the O>T header size and cell 8 the T>O one.
    const EdsConnectionRow expected = {"Connection3", "\"Owner\"", "\"\"",    "150",    "100",
                                       "151",         "101",       "Default", "Default"};
    EXPECT_EQ(connection_row_cells(sample()), expected);

    EdsConnection other = sample();
    other.header_size_ot = 0; // "Default" only for 4 (O > T) and 0 (T > O)
    other.header_size_to = 4;
    // 70000 is above 65535 and is still printed in full.
    other.instance_ot = 70000;
    const EdsConnectionRow cells = connection_row_cells(other);
    EXPECT_EQ(cells[3], "70000");
    EXPECT_EQ(cells[7], "0");
    EXPECT_EQ(cells[8], "4");
}

TEST(EdsImportCells, MapsSixChooserColumnsToTheSlaveTable)
{
    const EdsConnectionRow row = {"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8"};
    std::map<int, std::string> written;
    for (const EdsImportCell& cell : eds_import_cells(row))
        written[cell.column] = cell.text;
    // Cells 0 to 2 are not written. The T>O instance and point go to columns 8 and 9 and the O>T
    // pair to 10 and 11, while the header sizes land crossed: cell 8 goes to 12 and cell 7 to 13.
    const std::map<int, std::string> expected = {{10, "c3"}, {11, "c4"}, {8, "c5"}, {9, "c6"}, {12, "c8"}, {13, "c7"}};
    EXPECT_EQ(written, expected);
}

TEST(FirstFreeSlaveRow, NeedsBothIpAddressAndInstanceEmpty)
{
    // rows[r] = {IP Address, Instance T > O}
    std::map<int, std::pair<std::string, std::string>> rows = {
        {1, {"192.168.0.1", ""}}, {2, {"", "1"}}, {3, {" \t", "  "}}, {4, {"", ""}}};
    // Every other column reads "x", so only these two columns can make a row free.
    const auto cell = [&](int row, int column) {
        const auto& r = rows[row];
        return column == kSlaveIpAddressColumn ? r.first : column == kSlaveInstanceTOColumn ? r.second : "x";
    };
    // Row 3 holds only blanks and a tab, which count as empty, so it is found ahead of row 4.
    EXPECT_EQ(first_free_slave_row(1, 4, cell), 3);
    rows[3].second = "5";
    EXPECT_EQ(first_free_slave_row(1, 4, cell), 4);
    rows[4].first = "10.0.0.1";
    // Once every row in 1..4 has text in one of the two columns, nothing is found.
    EXPECT_EQ(first_free_slave_row(1, 4, cell), std::nullopt);
}

} // namespace
