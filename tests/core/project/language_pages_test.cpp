/*
 * Checks how language files in one folder are listed and shown by name. It also covers paging them
 * six to a page with Prev and Next visibility, the page caption, the flag lookup, and English
 * being offered beside any other language.
 */
#include "core/project/language_pages.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// Makes L1.lng up to L<count>.lng in order.
std::vector<std::string> names(int count)
{
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i)
        files.push_back("L" + std::to_string(i) + ".lng");
    return files;
}

TEST(LanguagePages, ListsWritableLanguageFilesSortedWithoutRegardToCase)
{
    test::TempDir dir;
    // Only writable regular files with a name before a .lng extension are expected; the .txt,
    // .lng.bak, read-only and bare .lng files and the Folder.lng directory drop out.
    for (const char* name :
         {"english.lng", "Deutsch.lng", "Italiano.lng", "ZZ.lng", "Notes.txt", "x.lng.bak", "Readonly.lng", ".lng"})
        test::write_text(dir / name, "STR0 = x\n");
    std::filesystem::create_directory(dir / "Folder.lng");
    std::filesystem::permissions(dir / "Readonly.lng", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);

    // Case-blind order puts english between Deutsch and Italiano.
    EXPECT_EQ(list_language_files(dir.path()),
              (std::vector<std::string>{"Deutsch.lng", "english.lng", "Italiano.lng", "ZZ.lng"}));
}

TEST(LanguagePages, MissingFolderGivesNoLanguages)
{
    test::TempDir dir;
    EXPECT_TRUE(list_language_files(dir / "absent").empty());
}

TEST(LanguagePages, DisplayNameDropsTheExtension)
{
    EXPECT_EQ(language_display_name("Deutsch.lng"), "Deutsch");
    EXPECT_EQ(language_display_name("My.Lang.lng"), "My.Lang");
}

TEST(LanguagePages, Paging)
{
    // Six languages per page: for 13 files, page 2 is the second of three, starts at index 6 and
    // shows L7 to L12.
    const struct {
        int count, page;
        int pages;
        bool prev, next;
        std::vector<std::string> languages;
    } cases[] = {
        {7, 1, 2, false, true, {"L1", "L2", "L3", "L4", "L5", "L6"}},
        {7, 2, 2, true, false, {"L7"}},
        {6, 1, 1, false, false, {"L1", "L2", "L3", "L4", "L5", "L6"}},
        {13, 2, 3, true, true, {"L7", "L8", "L9", "L10", "L11", "L12"}},
        {1, 1, 1, false, false, {"L1"}},
        {0, 1, 0, false, true, {}}, // no languages: Page 1 / 0, Next stays without effect
    };
    for (const auto& c : cases) {
        const LanguagePage view = language_page(names(c.count), c.page);
        SCOPED_TRACE(testing::Message() << c.count << " files, page " << c.page);
        EXPECT_EQ(view.pages, c.pages);
        EXPECT_EQ(view.prev_visible, c.prev);
        EXPECT_EQ(view.next_visible, c.next);
        // The first index is (page - 1) * 6 in every case, even for an empty list.
        EXPECT_EQ(view.first_index, (c.page - 1) * 6);
        EXPECT_EQ(view.languages, c.languages);
    }
}

TEST(LanguagePages, PageText)
{
    MessageTable texts;
    // With an empty message table, the caption is the plain "Page x / y" form.
    EXPECT_EQ(language_page_text(texts, 2, 3), "Page 2 / 3");
    EXPECT_EQ(language_page_text(texts, 1, 0), "Page 1 / 0");
}

TEST(LanguagePages, FlagFallsBackToTheDefaultFlagThenToNone)
{
    test::TempDir dir;
    // With neither the language's flag nor DefaultFlag present, the result is an empty path.
    EXPECT_EQ(language_flag_file(dir.path(), "Deutsch"), std::filesystem::path());
    test::write_text(dir / "DefaultFlag.bmp", "BM");
    EXPECT_EQ(language_flag_file(dir.path(), "Deutsch"), dir / "DefaultFlag.bmp");
    test::write_text(dir / "Deutsch.bmp", "BM");
    EXPECT_EQ(language_flag_file(dir.path(), "Deutsch"), dir / "Deutsch.bmp");
}

} // namespace

TEST(LanguagePages, EnglishIsOfferedBesideAnyOtherLanguage)
{
    const struct {
        std::vector<std::string> files;
        std::vector<std::string> offered;
    } cases[] = {
        {{}, {}},
        {{"Deutsch.lng"}, {"Deutsch.lng", "English.lng"}},
        {{"Zulu.lng", "Deutsch.lng"}, {"Deutsch.lng", "English.lng", "Zulu.lng"}},
        {{"Deutsch.lng", "English.lng"}, {"Deutsch.lng", "English.lng"}},
        {{"Deutsch.lng", "english.lng"}, {"Deutsch.lng", "english.lng"}},
    };
    // Each case gets a fresh folder.
    for (const auto& c : cases) {
        mirvane::test::TempDir dir;
        for (const std::string& file : c.files)
            mirvane::test::write_text(dir / file, "STR0 = x\n");
        // English.lng is added in its sorted place only when some other language is present, and
        // not when English already exists in either case.
        EXPECT_EQ(mirvane::offered_language_files({dir.path()}), c.offered) << c.files.size();
    }
}
