/*
 * Tests decode_eds_connections, which reads the ConnectionN entries of the [Connection Manager]
 * section and takes each record's instances and connection points from its path string. It also
 * tests read_eds_connections, which loads a file in one of several encodings and decodes it.
 * summary turns every record into one line so whole results can be compared as string lists. The
 * cases cover entries spread over commented lines, line ends, section boundaries, continuation
 * lines that hold "=", numbering, [ParamN] references and file errors.
 */
#include "core/slaves/eds_import.h"
#include "core/slaves/eds_reader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// Each decoded connection as "name ip op it pt" (instances and points).
std::vector<std::string> summary(const std::vector<EdsConnection>& list)
{
    std::vector<std::string> out;
    for (const EdsConnection& c : list)
        out.push_back(std::to_string(c.index) + " " + c.name + " " + std::to_string(c.instance_ot) + " " +
                      std::to_string(c.point_ot) + " " + std::to_string(c.instance_to) + " " +
                      std::to_string(c.point_to));
    return out;
}

std::vector<std::string> decode(const std::string& text)
{
    return summary(decode_eds_connections(text));
}

// The [Device] entry lies outside [Connection Manager] and is not read. Inside the section, the
// header's trailing "$" comment and the Object_Name and PITNS lines leave both ConnectionN entries
// intact.
const char* const kMultiLine =
    "$ EDS with one entry over many lines\n"
    "[Device]\n"
    "  Connection1 = 0x1,0x44640405,,,,,,,,,,,\"Outside\",\"\",\"20 04 24 01 2C 01 2C 02\";\n"
    "[Connection Manager]   $ rest of the header line ignored\n"
    "  Object_Name = \"Connection Manager Object\";\n"
    "  Connection1 =\n"
    "    0x04030002,        $ trigger & transport\n"
    "    0x44640405,        $ connection parameters\n"
    "\n"
    "    Param1,Param3,,    $ O=>T RPI, size, format\n"
    "    Param1,0,,         $ T=>O\n"
    "    ,,                 $ config part 1\n"
    "    ,,                 $ config part 2\n"
    "    \"Exclusive Owner\", $ name\n"
    "    \"\",                $ help\n"
    "    \"20 04 24 01 2C 64 2C 65\";  $ path\n"
    "  PITNS = Yes;\n"
    "  Connection2 = 0x1,0x44640405,,,,,,,,,,,\"Second\",\"\",\"20 04 2C 70 2C 71\";\n";

TEST(DecodeEdsConnections, EntriesOverSeveralCommentedLines)
{
    // From "24 01 2C 64 2C 65", the first entry gets instance 1 and points 0x64 = 100 (O>T) and
    // 0x65 = 101 (T>O). Connection2's path has no "24" part, yet both instances read 1, and 0x70
    // and 0x71 give 112 and 113.
    const std::vector<std::string> expected = {"1 \"Exclusive Owner\" 1 100 1 101", "2 \"Second\" 1 112 1 113"};
    EXPECT_EQ(decode(kMultiLine), expected);
    // CR LF and bare CR line ends read the same.
    std::string crlf, cr;
    // Each '\n' becomes "\r\n" in one copy and a bare '\r' in the other, so the texts differ only
    // in their line ends.
    for (const char c : std::string(kMultiLine)) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    EXPECT_EQ(decode(crlf), expected);
    EXPECT_EQ(decode(cr), expected);
}

TEST(DecodeEdsConnections, SectionBoundaries)
{
    // Each case puts a number in front of this tail to make field 1. The path gives instance 1
    // with points 100 and 101.
    const std::string entry = ",0x44640405,,,,,,,,,,,\"N\",\"\",\"20 04 24 01 2C 64 2C 65\";";
    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    // In the first case Connection2, under [Capacity], is skipped, and the kept Connection1 and
    // Connection3 are numbered 1 and 2 by decoding order. In the fifth case "[Capacity]" sits in a
    // "$" comment and does not end the section.
    const std::vector<Case> cases = {
        // A "[" line ends the section; a later header enters it again.
        {"[Connection Manager]\nConnection1 = 1" + entry + "\n[Capacity]\nConnection2 = 2" + entry +
             "\n[Connection Manager]\nConnection3 = 3" + entry + "\n",
         {"1 \"N\" 1 100 1 101", "2 \"N\" 1 100 1 101"}},
        // A repeated header right inside the section enters it again.
        {"[Connection Manager]\nConnection1 = 1" + entry + "\n[Connection Manager]\nConnection2 = 2" + entry,
         {"1 \"N\" 1 100 1 101", "2 \"N\" 1 100 1 101"}},
        // The header may stand anywhere in the line; the keyword is case-sensitive.
        {"x [Connection Manager] y\nConnection1 = 1" + entry + "\nconnection2 = 2" + entry + "\n",
         {"1 \"N\" 1 100 1 101"}},
        {"[connection manager]\nConnection1 = 1" + entry + "\n", {}},
        {"[Connection Manager]\n$ [Capacity]\nConnection1 = 1" + entry + "\n", {"1 \"N\" 1 100 1 101"}},
        {"", {}},
        // A start line without "=" keeps all its text, which then stands in field 1.
        {"[Connection Manager]\nConnection1 1" + entry + "\n", {"1 \"N\" 1 100 1 101"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.text), c.expected) << c.text;
}

TEST(DecodeEdsConnections, ContinuationLineWithEqualsSignIsLost)
{
    // The name line holds "=" and is dropped: the help text becomes the name
    // and the path moves into the help field, so the entry yields nothing.
    const std::string text = "[Connection Manager]\nConnection1 =\n0x1, 0x44640405, ,,,, ,,,, ,,\n"
                             "\"Owner = main\",\n\"\",\n\"20 04 24 01 2C 64 2C 65\";\n";
    EXPECT_TRUE(decode(text).empty());
}

TEST(DecodeEdsConnections, OnlyDecodedEntriesAreNumbered)
{
    // Connection1's path has only one "2C" point and gives no record.
    const std::string text = "[Connection Manager]\n"
                             "Connection1 = 0x1,0x44640405,,,,,,,,,,,\"Bad\",\"\",\"20 04 24 01 2C 64\";\n"
                             "Connection2 = 0x1,0x44640405,,,,,,,,,,,\"Good\",\"\",\"20 04 24 02 2C 66 2C 67\";\n";
    const auto list = decode_eds_connections(text);
    ASSERT_EQ(list.size(), 1u);
    // The record read from the Connection2 key is still shown as Connection1, because the index
    // counts decoded entries only.
    EXPECT_EQ(connection_row_cells(list[0])[0], "Connection1");
    EXPECT_EQ(list[0].name, "\"Good\"");
}

TEST(DecodeEdsConnections, ParameterReferencesResolveFromTheParamsSection)
{
    // "[Param6]" and "[Param5]" in the path take the field 12 defaults of those entries, 100 and
    // 101, even though [Params] comes after the connections. Param5's quoted comma does not shift
    // its fields. Connection2 refers to Param7, whose default is 256, and gives no record.
    const std::string text =
        "[Connection Manager]\n"
        "Connection1 = 0x1,0x44640405,,,,,,,,,,,\"P\",\"\",\"20 04 24 01 2C [Param6] 2C [Param5]\";\n"
        "Connection2 = 0x1,0x44640405,,,,,,,,,,,\"Q\",\"\",\"20 04 24 01 2C [Param7] 2C [Param5]\";\n"
        "[Params]\n"
        "Param5 = 0,,,0,0xC6,1,\"In, CP\",\"\",\"\",101,101,101,,,,,,,,,;\n"
        "Param6 = 0,,,0,0xC6,1,\"Out\",\"\",\"\",100,100,100;\n"
        "Param7 = 0,,,0,0xC6,1,\"Big\",\"\",\"\",0,500,256;\n";
    const std::vector<std::string> expected = {"1 \"P\" 1 100 1 101"};
    EXPECT_EQ(decode(text), expected);
}

TEST(ReadEdsConnections, EncodingsAndFailures)
{
    test::TempDir dir;
    const std::string body = "[Connection Manager]\nConnection1 = 0x1,0x44640405,,,,,,,,,,,\"Caf\xC3\xA9\",\"\","
                             "\"20 04 24 01 2C 64 2C 65\";\n";
    // After the FF FE mark, each byte is followed by a zero byte. This is valid little-endian
    // UTF-16 here because every character is below 0x100, so the single byte E9 becomes U+00E9.
    std::string utf16le = "\xFF\xFE";
    for (char c : std::string("[Connection Manager]\nConnection1 = 0x1,0x44640405,,,,,,,,,,,\"Caf\xE9\",\"\","
                              "\"20 04 24 01 2C 64 2C 65\";\n")) {
        utf16le += c;
        utf16le += '\0';
    }
    const std::vector<std::pair<std::string, std::string>> files = {
        {"utf8.eds", body},
        {"bom.eds", "\xEF\xBB\xBF" + body},
        {"utf16.eds", utf16le},
        {"cp1252.eds", "[Connection Manager]\nConnection1 = 0x1,0x44640405,,,,,,,,,,,\"Caf\xE9\",\"\","
                       "\"20 04 24 01 2C 64 2C 65\";\n"},
    };
    // UTF-8 with and without a mark, UTF-16 and the single-byte E9 form must all give the same
    // UTF-8 name, with C3 A9 for the accented letter.
    for (const auto& [name, bytes] : files) {
        test::write_text(dir / name, bytes);
        const auto read = read_eds_connections(dir / name);
        ASSERT_TRUE(read.status) << name;
        ASSERT_EQ(read.connections.size(), 1u) << name;
        EXPECT_EQ(read.connections[0].name, "\"Caf\xC3\xA9\"") << name;
    }

    // A missing file is not an error: the status holds and the list is empty.
    const auto missing = read_eds_connections(dir / "missing.eds");
    EXPECT_TRUE(missing.status);
    EXPECT_TRUE(missing.connections.empty());

    // A directory with an EDS name cannot be read as a file; the failure is reported, and its
    // message names the path.
    std::filesystem::create_directory(dir / "folder.eds");
    const auto unreadable = read_eds_connections(dir / "folder.eds");
    EXPECT_FALSE(unreadable.status);
    EXPECT_NE(unreadable.status.message.find("folder.eds"), std::string::npos);
}

} // namespace
