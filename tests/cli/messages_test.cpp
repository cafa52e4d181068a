/*
 * Checks the messages command, which prints the whole message table as a language file. Also
 * checks its --language option, which loads a translation from LANGUAGE under --base-dir, and its
 * --template form. The printed text is fed back through apply_language_text into a MessageTable,
 * which shows that the printer and the loader agree. Bad arguments exit 2 with usage text and an
 * empty stdout.
 */
#include "core/lang/language_file.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

TEST(CliMessages, PrintsTheWholeTableAsALanguageFileThatLoadsBack)
{
    test::TempDir base;
    const auto result = test::run_cli({"--base-dir", base.path().string(), "messages"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // Each printed line is one entry, and each value sits between the same marker bytes that
    // appear in the checks below.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2400);
    // rfind starting at position 0 can only match at the start, so this asserts that the output
    // begins with entry 0.
    EXPECT_EQ(result.out.rfind("STR0 = \xC2\xB6"
                               "Begin\xC2\xB6\n",
                               0),
              0u);
    EXPECT_NE(result.out.find("\nSTR9 = \xC2\xB6None Configuration Opened \xC2\xB6\n"), std::string::npos);

    MessageTable loaded;
    // Every entry is first overwritten, so the comparison below proves that the printed text sets
    // each entry back to its English value.
    for (int i = 0; i < loaded.size(); ++i)
        loaded.set(i, "x");
    apply_language_text(loaded, result.out);
    const MessageTable english;
    for (int i = 0; i < english.size(); ++i)
        ASSERT_EQ(loaded[i], english[i]) << i;
}

TEST(CliMessages, LanguageOptionLoadsFromTheBaseFolder)
{
    test::TempDir base;
    std::filesystem::create_directory(base / "LANGUAGE");
    // The translation sets only entry 0, and its value is printed between the same markers as the
    // English text.
    test::write_text(base / "LANGUAGE" / "Italiano.lng", "STR0 = Inizio\n");
    const auto result = test::run_cli({"--base-dir", base.path().string(), "messages", "--language", "Italiano"});
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out.rfind("STR0 = \xC2\xB6Inizio\xC2\xB6\n", 0), 0u);

    const auto missing = test::run_cli({"--base-dir", base.path().string(), "messages", "--language", "Nope"});
    // An unknown language falls back to English, and entry 0 still prints its English text.
    EXPECT_EQ(missing.out.rfind("STR0 = \xC2\xB6"
                                "Begin",
                                0),
              0u);
}

// A translator's template: only texts, each after the place it is shown,
// and it loads back as the language it was made from.
TEST(CliMessages, TemplateNamesWhereEachTextIsShown)
{
    test::TempDir base;
    std::filesystem::create_directory(base / "LANGUAGE");
    test::write_text(base / "LANGUAGE" / "Italiano.lng", "STR0 = Inizio\n");
    // Runs once with the built-in English and once with the Italian file, which changes only entry
    // 0.
    for (const std::string language : {"", "Italiano"}) {
        std::vector<std::string> args{"--base-dir", base.path().string(), "messages", "--template"};
        if (!language.empty()) args.insert(args.end(), {"--language", language});
        const auto result = test::run_cli(args);
        ASSERT_EQ(result.exit_code, 0) << result.err;

        const MessageTable english;
        int texts = 0;
        for (int i = 0; i < english.size(); ++i)
            texts += english[i] == " " ? 0 : 1;
        // The template has two lines beyond its entries, then three lines for each non-blank text.
        // Each entry's comment line names where the text is shown, for example an FBoot place for
        // entry 1036.
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2 + 3 * texts) << language;
        EXPECT_NE(result.out.find("\n/#/ message\nSTR55 = "), std::string::npos);
        EXPECT_NE(result.out.find("\n/#/ message\nSTR1100 = "), std::string::npos);
        EXPECT_NE(result.out.find("\n/#/ FBoot: message\nSTR1036 = "), std::string::npos);
        EXPECT_EQ(result.out.find("STR69 "), std::string::npos); // blank: no text to translate

        MessageTable loaded;
        apply_language_text(loaded, result.out);
        // Loading the template back restores its source language, including the trailing space of
        // entry 9.
        EXPECT_EQ(loaded[0], language.empty() ? "Begin" : "Inizio");
        EXPECT_EQ(loaded[9], "None Configuration Opened ");
    }
}

TEST(CliMessages, BadArgumentsPrintUsageAndExit2)
{
    // The cases are an empty argument list, an unknown command, an option without a value, an
    // extra argument, a global option without a value, and an unknown global option.
    for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                  {"nonsense"},
                                                                  {"messages", "--language"},
                                                                  {"messages", "extra"},
                                                                  {"--base-dir"},
                                                                  {"--bogus", "messages"}}) {
        const auto result = test::run_cli(args);
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_NE(result.err.find("usage"), std::string::npos);
        EXPECT_TRUE(result.out.empty());
    }
}

} // namespace
