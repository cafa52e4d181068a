/*
 * Tests the text helpers. decode_text_file turns file bytes into UTF-8: it chooses by byte order
 * mark, otherwise keeps valid UTF-8, otherwise reads Windows-1252. The UTF-8 check, the
 * Windows-1252 conversions in both directions and line splitting are also covered.
 */
#include "core/base/text_codec.h"

#include <gtest/gtest.h>

using namespace mirvane;

TEST(DecodeTextFile, ByteOrderMarksSelectTheEncoding)
{
    // The UTF-8 mark is dropped from the result.
    EXPECT_EQ(decode_text_file("\xEF\xBB\xBF"
                               "caf\xC3\xA9"),
              "caf\xC3\xA9");
    // The length 6 is given because the text holds zero bytes that would end a C string early.
    EXPECT_EQ(decode_text_file(std::string("\xFF\xFE"
                                           "A\0\xE9\0",
                                           6)),
              "A\xC3\xA9");
    EXPECT_EQ(decode_text_file(std::string("\xFE\xFF\0A\0\xE9", 6)), "A\xC3\xA9");
    // A surrogate pair (U+1F600) in UTF-16LE.
    EXPECT_EQ(decode_text_file(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)), "\xF0\x9F\x98\x80");
}

TEST(DecodeTextFile, WithoutMarkValidUtf8StaysElseWindows1252)
{
    EXPECT_EQ(decode_text_file("caf\xC3\xA9"), "caf\xC3\xA9");
    // This is read as Windows-1252 only because the bytes are not valid UTF-8.
    EXPECT_EQ(decode_text_file("caf\xE9"), "caf\xC3\xA9");               // é in Windows-1252
    EXPECT_EQ(decode_text_file("\x80 5"), "\xE2\x82\xAC 5");             // the euro sign
    EXPECT_EQ(decode_text_file("\xB6text\xB6"), "\xC2\xB6text\xC2\xB6"); // pilcrows
}

TEST(Utf8Validity, RejectsOverlongAndTruncatedSequences)
{
    EXPECT_TRUE(is_valid_utf8("plain"));
    EXPECT_FALSE(is_valid_utf8("\xC0\xAF"));
    EXPECT_FALSE(is_valid_utf8("\xE2\x82"));
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80")); // a lone surrogate
}

TEST(Cp1252, RoundTripsItsCharacters)
{
    const std::string all_high = "\x80\x8A\x9F\xA0\xB6\xE9\xFF";
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all_high)), all_high);
    // A character Windows-1252 cannot hold becomes "?".
    EXPECT_EQ(utf8_to_cp1252("\xE2\x98\x83"), "?"); // a snowman has no place in Windows-1252
}

TEST(SplitLines, AcceptsEveryLineEnd)
{
    // "\r\n" counts as one line end, and a lone "\r" counts as one too.
    EXPECT_EQ(split_lines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A final line end adds no empty line, but an empty line between two line ends is kept.
    EXPECT_EQ(split_lines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(split_lines("").empty());
}
