/*
 * Checks is_portable_name against names that would break, or mean something else, on some file
 * system.
 */
#include "core/base/portable_name.h"

#include <gtest/gtest.h>

using namespace mirvane;

TEST(PortableName, RefusesWhatCannotTravelBetweenFileSystems)
{
    struct Case {
        std::string name;
        bool portable;
    };
    // Accepted names are valid UTF-8 of up to 100 characters. Refused are empty, dot and dot-dot
    // names, a leading dot, either slash, control characters, leading or trailing spaces and a
    // trailing dot. Device names such as CON, COM3 and LPT9 are refused in any letter case and
    // with an extension, while CONSOLE and COM10 pass.
    const Case cases[] = {
        {"Plant 1", true},
        {"Halle-\xC3\x84 v2.1", true},
        {"_abc", true},
        {"CONSOLE", true},
        {"COM10", true},
        {std::string(100, 'x'), true},
        {"end \xC3", false}, // invalid UTF-8
        {std::string(101, 'x'), false},
        {"", false},
        {".", false},
        {"..", false},
        {".hidden", false},
        {"a/b", false},
        {"a\\b", false},
        {"../x", false},
        {"new\nline", false},
        {"tab\t", false},
        {"bell\x07", false},
        {" ", false},
        {" lead", false},
        {"trail ", false},
        {"trail.", false},
        {"CON", false},
        {"nul.txt", false},
        {"Com3", false},
        {"LPT9.log", false},
        {"cp1252 \xE4", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_portable_name(c.name), c.portable) << '"' << c.name << '"';
}

TEST(PortableName, CountsCharactersNotBytes)
{
    std::string hundred_umlauts;
    // Each ä is two bytes, so 100 of them make 200 bytes and still pass, while 101 fail.
    for (int i = 0; i < 100; ++i)
        hundred_umlauts += "\xC3\xA4";
    EXPECT_TRUE(is_portable_name(hundred_umlauts));
    EXPECT_FALSE(is_portable_name(hundred_umlauts + "\xC3\xA4"));
}
