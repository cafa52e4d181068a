/*
 * Tests read_eds_param_defaults and eds_param_number. read_eds_param_defaults maps the number of
 * each ParamN key found inside a [Params] section to the twelfth comma-separated field of its
 * entry, or to -1 when that field is missing or not a number. eds_param_number takes the number
 * out of a key. The cases cover entries spread over lines with "$" comments, commas and semicolons
 * inside quotes, hexadecimal values, key case, repeated keys and sections that are left and
 * entered again.
 */
#include "core/slaves/eds_params.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

TEST(EdsParamDefaults, TakesField12OfEachParamEntry)
{
    // In the first Param1 the quoted "a; b" holds a semicolon that does not end the entry, so
    // field 12 is still 32 there. In Param2, once the blank fields and "$" comments are passed,
    // field 12 is 0x64.
    const std::string text = "[Params]\n"
                             "  Param1 = 0, , , 0x0000, 0xC7, 2, \"Size, in bytes\", \"\", \"a; b\", 0, 4, 32;\n"
                             "  Param2 =                 $ spread over commented lines\n"
                             "      0,                   $ reserved\n"
                             "      ,,                   $ link path\n"
                             "      0x0000, 0xC6, 1,     $ descriptor, type, size\n"
                             "      \"Output_CP\", \"\",     $ name, units\n"
                             "      \"Help, with comma\",   $ help: the quotes keep the comma\n"
                             "      100,100,0x64,        $ min, max, default\n"
                             "      ,,,, ,,,, ;\n"
                             "  param3 = 0,,,0,0,1,\"\",\"\",\"\",0,255,  7  ,,,,,,,,;\n"
                             "  PARAM4 = 0,,,0,0,1,\"\",\"\",\"\",0,255,abc;\n"
                             "  Param5 = 0,,,0,0,1,\"\",\"\",\"\",0,255;\n"
                             "  Param6 = 0,,,0,0,1,\"\",\"\",\"\",0,255,\n"
                             "  Enum6 = 0,\"Off\",1,\"On\";\n"
                             "      1,\n"
                             "  Param1 = 0,,,0,0,1,\"\",\"\",\"\",0,255,33;\n"
                             "[Assembly]\n"
                             "  Param9 = 0,,,0,0,1,\"\",\"\",\"\",0,255,9;\n";
    // Enum6 is not a ParamN key and gets no entry at all.
    const EdsParamDefaults defaults = read_eds_param_defaults(text);
    const EdsParamDefaults expected = {
        {1, 33},  // a later entry replaces an earlier one
        {2, 100}, // hexadecimal default, read over several lines with comments
        {3, 7},   // any letter case, blanks around the value
        {4, -1},  // not a number
        {5, -1},  // no field 12 before the ";"
        {6, -1},  // ended by the next key line: its continuation is not taken
    };
    // A key that is read is only stored if it is a ParamN key; Param9 is left out here by section
    // alone.
    EXPECT_EQ(defaults, expected); // Param9 lies outside [Params]
}

TEST(EdsParamDefaults, SectionIsEnteredAgainByALaterHeader)
{
    const std::string text =
        "[Params]\nParam1 = 0,,,0,0,1,\"\",\"\",\"\",0,255,1;\n[Other]\nParam2 = "
        "0,,,0,0,1,\"\",\"\",\"\",0,255,2;\n[Params]\nParam3 = 0,,,0,0,1,\"\",\"\",\"\",0,255,3;\n";
    // Param2 under [Other] is left out, and Param3 is read again once [Params] appears a second
    // time.
    const EdsParamDefaults expected = {{1, 1}, {3, 3}};
    EXPECT_EQ(read_eds_param_defaults(text), expected);
}

TEST(EdsParamNumber, AcceptsParamAndDecimalDigitsOnly)
{
    // The number comes from decimal digits right after the prefix, with nothing else allowed in
    // the key.
    EXPECT_EQ(eds_param_number("Param6"), 6u);
    // The prefix matches in any letter case, and a leading zero is dropped, so "012" gives 12.
    EXPECT_EQ(eds_param_number("pArAm012"), 12u);
    EXPECT_EQ(eds_param_number("Param999999999"), 999999999u);
    // Each of these is refused: no digits, a sign, a blank, a trailing letter, another or
    // misspelled prefix, or an empty key. The ten-digit Param1234567890 is refused too, while the
    // nine-digit 999999999 above passes.
    for (const char* text : {"Param", "Param-1", "Param 6", "Param6x", "Enum6", "Param1234567890", "Parm6", ""})
        EXPECT_FALSE(eds_param_number(text)) << text;
}

} // namespace
