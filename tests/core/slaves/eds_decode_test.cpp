#include "core/slaves/eds_decode.h"
#include "core/slaves/eds_import.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirvane;

namespace {

// A connection entry as it follows "ConnectionN =": fields 3 to 12 are filled
// with the usual sizes, formats and empty configuration fields.
std::string entry(const std::string& parameters, const std::string& path, const std::string& name = "\"Owner\"",
                  const std::string& help = "\"\"")
{
    return "0x04030002, " + parameters + ", Param1,Param3,,Param1,0,, ,,,, " + name + ", " + help + ", " + path + ";";
}

// Columns 3 to 8 of the chooser row, tab-separated; "none" when no record.
std::string points(const std::optional<EdsConnection>& conn)
{
    if (!conn) return "none";
    const EdsConnectionRow cells = connection_row_cells(*conn);
    std::string out;
    for (std::size_t i = 3; i < cells.size(); ++i)
        out += (i > 3 ? "\t" : "") + cells[i];
    return out;
}

std::string decode(const std::string& text, const EdsParamDefaults& params = {})
{
    return points(DecodeConnStr(text, params));
}

TEST(DecodeConnStr, PathsAndHeaderSizes)
{
    struct Case {
        std::string parameters, path, expected; // expected: Inst O>T, CP O>T, Inst T>O, CP T>O, Dim O>T, Dim T>O
    };
    const std::vector<Case> cases = {
        {"0x44640405", "\"20 04 24 01 2C 64 2C 65\"", "1\t100\t1\t101\tDefault\tDefault"},
        {"0x44640405", "20 04 24 01 2C 64 2C 65", "1\t100\t1\t101\tDefault\tDefault"},
        {"0x44643205", "\"20 04 24 01 2C 64 2C 65\"", "1\t100\t1\t101\t2\t3"},
        {"Param9", "\"20 04 24 01 2C 64 2C 65\"", "1\t100\t1\t101\t7\t7"}, // not a number: all bits set
        {"0x44640405", "\"20 04 24 01 2C 64 24 05 2C 65\"", "1\t100\t5\t101\tDefault\tDefault"},
        {"0x44640405", "\"20 04 2C 64 2C 65\"", "1\t100\t1\t101\tDefault\tDefault"},
        // Pieces that are no hexadecimal byte are skipped and the others close up.
        {"0x44640405", "\"20 04 [SYMBOL] 24 01 0x20 2C 64 100 2C   65\"", "1\t100\t1\t101\tDefault\tDefault"},
        {"0x44640405", "\"20 04 24 01 2c 6f 2C 065\"", "1\t111\t1\t101\tDefault\tDefault"},
        // 16- and 32-bit instance segments: a pad byte, then a little-endian value.
        {"0x44640405", "\"20 04 25 00 34 12 2C 64 2C 65\"", "4660\t100\t4660\t101\tDefault\tDefault"},
        {"0x44640405", "\"20 04 26 00 78 56 34 12 2C 64 2C 65\"", "305419896\t100\t305419896\t101\tDefault\tDefault"},
        // The scan goes on after the segment, so a 0x2C inside the value is no connection point.
        {"0x44640405", "\"20 04 25 00 2C 01 2C 64 2C 65\"", "300\t100\t300\t101\tDefault\tDefault"},
        {"0x44640405", "\"20 04 26 00 2C 00 00 00 2C 64 2C 65\"", "44\t100\t44\t101\tDefault\tDefault"},
        // No record.
        {"0x44640405", "\"20 04 24 01 2C\"", "none"},          // five bytes
        {"0x44640405", "\"21 04 24 01 2C 64 2C 65\"", "none"}, // no 8-bit class segment first
        {"0x44640405", "\"24 01 20 04 2C 64 2C 65\"", "none"},
        {"0x44640405", "\"20 04 24 01 24 64 24 65\"", "none"}, // no connection point
        {"0x44640405", "\"20 04 24 01 2C 64 01 02\"", "none"}, // the second connection point missing
        {"0x44640405", "\"20 04 24 01 2C 64 24 05 2C\"", "none"},
        {"0x44640405", "\"20 04 24 01 2C 64 2C\"", "none"},
        {"0x44640405", "\"20 04 26 00 01 00 00\"", "none"}, // a cut 32-bit segment
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode(entry(c.parameters, c.path)), c.expected) << c.path;
}

TEST(DecodeConnStr, NameAndHelpKeepTheirQuotes)
{
    const auto conn = DecodeConnStr(
        entry("0x44640405", "\"20 04 24 01 2C 64 2C 65\"", "  \"Exclusive Owner \"  ", "\"Help; with, punctuation\""),
        {});
    ASSERT_TRUE(conn);
    EXPECT_EQ(conn->name, "\"Exclusive Owner \"");
    EXPECT_EQ(conn->help, "\"Help; with, punctuation\"");
    EXPECT_EQ(conn->class_number, 4);
    EXPECT_EQ(conn->index, 0); // numbered by the reader
}

TEST(DecodeConnStr, CommasSeparateFieldsOnlyOutsideQuotes)
{
    const std::string path = "\"20 04 24 01 2C 64 2C 65\"";
    // Quoted commas stay in the help text.
    const auto quoted = DecodeConnStr(entry("0x44640405", path, "\"A, B\"", "\"Output (O --> T, %IW)\""), {});
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->name, "\"A, B\"");
    EXPECT_EQ(quoted->help, "\"Output (O --> T, %IW)\"");
    // An unquoted comma is a separator: the fields shift and the path is lost.
    const auto unquoted = DecodeConnStr(entry("0x44640405", path, "A, B"), {});
    EXPECT_FALSE(unquoted);
    // A comma inside the quoted path belongs to it; one after it ends the path.
    EXPECT_EQ(decode(entry("0x44640405", "\"20 04 24 01 , 2C 64 2C 65\"")), "1\t100\t1\t101\tDefault\tDefault");
    EXPECT_EQ(decode(entry("0x44640405", "\"20 04 24 01 2C 64 2C 65\", \"20 04 24 07\"")),
              "1\t100\t1\t101\tDefault\tDefault");
}

TEST(DecodeConnStr, PathNeedsTheClosingSemicolon)
{
    std::string text = entry("0x44640405", "\"20 04 24 01 2C 64 2C 65\"");
    text.pop_back();
    EXPECT_EQ(decode(text), "none");
    EXPECT_EQ(decode("no fields at all"), "none");
    EXPECT_EQ(decode(""), "none");
}

TEST(DecodeConnStr, ParameterReferencesGiveTheirDefaults)
{
    const EdsParamDefaults params = {{5, 101}, {6, 100}, {7, 300}, {8, -1}, {10, 10}};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\"20 04 24 01 2C [Param6] 2C [Param5]\"", "1\t100\t1\t101\tDefault\tDefault"},
        {"\"20 04 24 01 2C [PARAM6] 2C [param05]\"", "1\t100\t1\t101\tDefault\tDefault"},
        {"\"20 04 24 [Param10] 2C 64 2C 65\"", "10\t100\t10\t101\tDefault\tDefault"}, // 10, not 0x10
        // Undefined, above 255 or without a default: the piece is skipped, the path falls short.
        {"\"20 04 24 01 2C [Param9] 2C 65\"", "none"},
        {"\"20 04 24 01 2C [Param7] 2C 65\"", "none"},
        {"\"20 04 24 01 2C [Param8] 2C 65\"", "none"},
        {"\"20 04 24 01 [Param] 2C [Param6x] 64 2C 65\"", "1\t100\t1\t101\tDefault\tDefault"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(decode(entry("0x44640405", path), params), expected) << path;
}

TEST(DecodeConnStr, PathBytesBeyondTheLimitAreDropped)
{
    std::string filler;
    for (int i = 0; i < 1000; ++i)
        filler += " 00";
    // The connection points come after the 1001st byte: not seen.
    EXPECT_EQ(decode(entry("0x44640405", "\"20 04 24 01" + filler + " 2C 64 2C 65\"")), "none");
    // Within the first 1001 bytes they decode, however long the rest.
    EXPECT_EQ(decode(entry("0x44640405", "\"20 04 24 01 2C 64 2C 65" + filler + filler + "\"")),
              "1\t100\t1\t101\tDefault\tDefault");
    // Exactly the last kept byte is the second connection point.
    std::string to_limit;
    for (int i = 0; i < 1001 - 8; ++i)
        to_limit += " 00";
    EXPECT_EQ(decode(entry("0x44640405", "\"20 04 24 01 2C 64" + to_limit + " 2C 65 2C 66\"")),
              "1\t100\t1\t101\tDefault\tDefault");
}

} // namespace
