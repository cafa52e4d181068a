/*
 * Checks how language files fill a MessageTable. apply_language_text parses "STR<n> = text" lines
 * over the built-in defaults, load_language_file handles the text encodings, and load_language
 * picks a file by name with a fallback to English. format_language_file writes a table that loads
 * back unchanged. Each case starts from a fresh table, so an expected built-in default means the
 * line was ignored.
 */
#include "core/lang/language_file.h"
#include "core/lang/language_locales.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

const std::string P = "\xC2\xB6"; // the pilcrow in UTF-8

struct LineCase {
    std::string line;
    int index;
    std::string expected;
};

TEST(LanguageFile, LineRules)
{
    // A value is trimmed unless it is wrapped in pilcrows, which keep edge spaces. Text from /#/
    // on is a note and is dropped, and an empty value keeps the default. A second pilcrow ends the
    // value, so a¶b gives a. Leading blanks and a space after STR are accepted, while lower-case
    // str and ';' lines are not. Only the first '=' splits, and 2399 is the highest index
    // accepted.
    const LineCase cases[] = {
        {"STR9 = " + P + "None Configuration Opened " + P, 9, "None Configuration Opened "},
        {"STR9 = None Configuration Opened ", 9, "None Configuration Opened"},
        {"STR12 = Information /#/ tooltip of the info button", 12, "Information"},
        {"STR13 =", 13, "Options"},
        {"STR13 =    ", 13, "Options"},
        {"STR20 = " + P + " Set /#/ x" + P, 20, " Set"},
        {"STR12=Info", 1, "Info"},
        {"STR5=x", 5, "Step 5"},
        {"str10 = x", 10, "Use Step1 to open or create new configuration"},
        {"STR2399 = x", 2399, "x"},
        {"STR2400 = x", 2399, " "},
        {"STR-1 = x", 0, "Begin"},
        {"STRx = y", 0, "Begin"},
        {"STR$A = y", 10, "Use Step1 to open or create new configuration"}, // the index is decimal only
        {"STR0x0B = y", 11, "Opened Configuration of the Converter : "},
        {"STRx0C = y", 12, "Information"},
        {"STR1 2 = y", 1, "Step 1"},
        {"  \tSTR14 = Quit = now  ", 14, "Quit = now"},
        {"STR15 = a" + P + "b", 15, "a"},
        {"STR15 = " + P + "a" + P + "b" + P, 15, "a"},
        {"STR5 = /#/ note", 5, "Step 5"},
        {"STR 16 = spaced", 16, "spaced"},
        {"; STR17 = comment line", 17, "Update Device UDP"},
    };
    for (const auto& c : cases) {
        MessageTable table;
        apply_language_text(table, c.line);
        EXPECT_EQ(table[c.index], c.expected) << c.line;
    }
}

TEST(LanguageFile, LaterLinesWinAndLineEndsOfEveryKindCount)
{
    MessageTable table;
    // CR LF, a lone CR and a lone LF each end a line, and a later line for the same index replaces
    // the earlier one.
    apply_language_text(table, "STR0 = one\r\nSTR0 = two\rSTR1 = a\nSTR2 = b");
    EXPECT_EQ(table[0], "two");
    EXPECT_EQ(table[1], "a");
    EXPECT_EQ(table[2], "b");
}

struct EncodingCase {
    const char* name;
    std::string bytes;
};

TEST(LanguageFile, Encodings)
{
    // The length of 18 is given explicitly (2 BOM bytes plus 8 two-byte characters) because the
    // literal holds zero bytes that would otherwise end it.
    const std::string utf16le("\xFF\xFE"
                              "S\0T\0R\0"
                              "0\0 \0=\0 \0\xE9\0",
                              18);
    const EncodingCase cases[] = {
        {"utf8-bom", "\xEF\xBB\xBFSTR0 = \xC3\xA9"},
        {"utf8", "STR0 = \xC3\xA9"},
        {"ansi", "STR0 = \xE9"},
        {"utf16le", utf16le},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::write_text(dir / "L.lng", c.bytes);
        MessageTable table;
        ASSERT_TRUE(load_language_file(table, dir / "L.lng")) << c.name;
        // Every encoding must end up as the same UTF-8 text in the table.
        EXPECT_EQ(table[0], "\xC3\xA9") << c.name;
    }
}

TEST(LoadLanguage, FallsBackToEnglishFileThenBuiltIn)
{
    test::TempDir dir;
    MessageTable table;
    std::string name = "Italiano";
    // name is both read and written: a missing file turns it into English, and with no English.lng
    // the built-in texts stay in place.
    load_language(table, dir.path(), name);
    EXPECT_EQ(name, "English");
    EXPECT_EQ(table[0], "Begin");

    test::write_text(dir / "English.lng", "STR0 = Start");
    name = "Deleted";
    load_language(table, dir.path(), name);
    EXPECT_EQ(name, "English");
    EXPECT_EQ(table[0], "Start");

    test::write_text(dir / "Italiano.lng", "STR1 = Passo 1");
    name = "Italiano";
    load_language(table, dir.path(), name);
    EXPECT_EQ(name, "Italiano");
    EXPECT_EQ(table[0], "Begin"); // refilled before the file is applied
    EXPECT_EQ(table[1], "Passo 1");
}

TEST(LoadLanguage, NamesThatLeaveTheFolderFallBackToEnglish)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "LANGUAGE");
    test::write_text(dir / "Outside.lng", "STR0 = escaped");
    // Names containing .. or a path separator fall back to English, even though Outside.lng exists
    // one level up.
    for (std::string name : {"../Outside", "..", "sub/Outside", "sub\\Outside"}) {
        MessageTable table;
        load_language(table, dir / "LANGUAGE", name);
        EXPECT_EQ(name, "English");
        EXPECT_EQ(table[0], "Begin");
    }
}

TEST(LanguageFile, FormattedTableLoadsBackToTheSameTable)
{
    MessageTable original;
    original.set(5, "  padded = with equals  ");
    original.set(6, "caf\xC3\xA9");
    MessageTable loaded;
    // Every entry is first set to other text, so an entry the formatter left out or altered would
    // show up in the comparison. Entry 5 checks that edge spaces and '=' survive.
    for (int i = 0; i < loaded.size(); ++i)
        loaded.set(i, "changed");
    apply_language_text(loaded, format_language_file(original));
    for (int i = 0; i < original.size(); ++i)
        ASSERT_EQ(loaded[i], original[i]) << i;
}

} // namespace

TEST(LanguageForLocale, AShippedLanguageOfTheLocaleElseEnglish)
{
    mirvane::test::TempDir dir;
    mirvane::test::write_text(dir / "Deutsch.lng", "STR0 = Beginn\n");
    mirvane::test::write_text(dir / "Français.lng", "STR0 = Début\n");
    // The letters before '_', '-', '.' or '@' choose the language, but only when its .lng file
    // exists; so it_IT gives English here, and a three-letter code such as deu is not matched.
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"de_DE.UTF-8", "Deutsch"}, {"de", "Deutsch"},    {"fr_CA", "Français"}, {"it_IT.UTF-8", "English"}, // no file
        {"en_US.UTF-8", "English"}, {"C", "English"},     {"", "English"},       {"deu", "English"},
        {"es_ES@euro", "English"},  {"de-AT", "Deutsch"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mirvane::language_for_locale({dir.path()}, c.locale), c.language) << c.locale;
}

TEST(LanguageForLocale, LoadedLanguageIsNamedByTheTable)
{
    mirvane::test::TempDir dir;
    mirvane::test::write_text(dir / "Deutsch.lng", "STR0 = Beginn\n");
    MessageTable table;
    std::string name = "Deutsch";
    load_language(table, dir.path(), name);
    EXPECT_EQ(table.language(), "Deutsch");
    // The table reports the language actually loaded, so an unknown name reads back as English,
    // and language_code gives an empty code for a name it does not know.
    EXPECT_EQ(mirvane::language_code(table.language()), "de");
    name = "Klingon";
    load_language(table, dir.path(), name);
    EXPECT_EQ(table.language(), "English");
    EXPECT_EQ(mirvane::language_code("Klingon"), "");
}
