/*
 * Checks the flat TSV and CSV export of an I/O map, along with the CSV record quoting it uses.
 * sample_map holds three rows, and the disabled second row is left out of the map, so there are
 * two entries: 0 for row 1 and 1 for row 3.
 */
#include "core/report/io_list.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

IoMap sample_map()
{
    // Input and output limits are 64 and 32; inputs come to 16+20 = 36 and outputs to 8+0 = 8.
    return compute_io_map({{"Y", "10.0.0.1", "4", "16", "0", "8", {}},
                           {"N", "10.0.0.2", "0", "9", "0", "9", {}},
                           {"Y", "10.0.0.3", "0", "20", "2", "0", {}}},
                          {64, 32});
}

TEST(IoList, TsvHasOneLinePerEntryAndDirectionThenTheTotals)
{
    // Each line holds the direction, entry, row, IP, DeviceNet first..last, slave first..last and
    // count. Entry 1's inputs follow entry 0's 16 bytes, so they run 16..35, and a zero count
    // leaves all four range fields empty.
    EXPECT_EQ(io_list_text(sample_map(), IoListFormat::Tsv), "in\t0\t1\t10.0.0.1\t0\t15\t4\t19\t16\n"
                                                             "in\t1\t3\t10.0.0.3\t16\t35\t0\t19\t20\n"
                                                             "out\t0\t1\t10.0.0.1\t0\t7\t0\t7\t8\n"
                                                             "out\t1\t3\t10.0.0.3\t\t\t\t\t0\n"
                                                             "total\tin\t36\t64\n"
                                                             "total\tout\t8\t32\n");
}

TEST(IoList, CsvIsTheSameWithCommasAndCrlf)
{
    EXPECT_EQ(io_list_text(sample_map(), IoListFormat::Csv), "in,0,1,10.0.0.1,0,15,4,19,16\r\n"
                                                             "in,1,3,10.0.0.3,16,35,0,19,20\r\n"
                                                             "out,0,1,10.0.0.1,0,7,0,7,8\r\n"
                                                             "out,1,3,10.0.0.3,,,,,0\r\n"
                                                             "total,in,36,64\r\n"
                                                             "total,out,8,32\r\n");
    // An empty map built with default limits still writes both totals, with 455 as each limit.
    EXPECT_EQ(io_list_text(compute_io_map({}, {}), IoListFormat::Csv), "total,in,0,455\r\ntotal,out,0,455\r\n");
}

TEST(IoList, CsvRecordsQuoteAsRfc4180Says)
{
    const struct {
        std::vector<std::string> fields;
        std::string record;
    } cases[] = {
        {{"plain", ""}, "plain,\r\n"},
        {{"a,b"}, "\"a,b\"\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\r\n"},
    };
    // A field is quoted only when it holds a comma, quote, CR or LF, and inner quotes are doubled.
    for (const auto& c : cases)
        EXPECT_EQ(csv_record(c.fields), c.record);
}

} // namespace
