// Every language file shipped in data/LANGUAGE: it loads, it translates every
// text this product shows, and it keeps the joints where programs join texts.
#include "core/lang/language_file.h"
#include "core/lang/message_blocks.h"
#include "core/project/language_pages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

using namespace mirvane;

namespace {

const std::filesystem::path kShipped = std::filesystem::path(MIRVANE_SOURCE_DIR) / "data" / "LANGUAGE";
const std::string kUnset = "\x01";

std::vector<std::string> shipped_files()
{
    return list_language_files(kShipped);
}

// The characters a piece is joined at: blanks, the "!!" a row prefix is
// followed by, and the brackets and colons that frame an inserted value.
std::string leading_joint(const std::string& s)
{
    return s.substr(0, s.find_first_not_of(" !)"));
}
std::string trailing_joint(const std::string& s)
{
    const auto last = s.find_last_not_of(" :(");
    return last == std::string::npos ? s : s.substr(last + 1);
}

// A little-endian field of the file, read byte by byte (fields are unaligned).
std::uint32_t field(const std::string& bmp, std::size_t offset, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bmp[offset + static_cast<std::size_t>(i)]);
    return value;
}

// The "%1"-style places a program fills in, in order of the text.
std::multiset<std::string> placeholders(const std::string& s)
{
    std::multiset<std::string> found;
    for (std::size_t i = s.find('%'); i != std::string::npos; i = s.find('%', i + 1))
        if (i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) found.insert(s.substr(i, 2));
    return found;
}

std::uint32_t bmp_pixel(const std::string& bmp, int width, int height, int x, int y)
{
    const int row_bytes = (width * 3 + 3) / 4 * 4;
    return field(bmp, field(bmp, 10, 4) + static_cast<std::size_t>((height - 1 - y) * row_bytes + x * 3), 3);
}

} // namespace

TEST(ShippedLanguages, FiveLanguagesAreOfferedEnglishAmongThem)
{
    std::vector<std::string> names;
    for (const std::string& file : shipped_files())
        names.push_back(language_display_name(file));
    EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English", "Español", "Français", "Italiano"}));
}

TEST(ShippedLanguages, EnglishFileKeepsTheBuiltInTexts)
{
    MessageTable table;
    ASSERT_TRUE(load_language_file(table, kShipped / "English.lng").ok);
    const MessageTable english;
    for (int i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i], english[i]) << i;
}

TEST(ShippedLanguages, EveryTextThisProductShowsIsTranslatedWithItsJoints)
{
    const MessageTable english;
    for (const std::string& file : shipped_files()) {
        if (file == "English.lng") continue;
        SCOPED_TRACE(file);
        MessageTable table;
        for (int i = 0; i < table.size(); ++i)
            table.set(i, kUnset);
        ASSERT_TRUE(load_language_file(table, kShipped / file).ok);

        for (int i = 0; i < table.size(); ++i) {
            const std::string& text = table[i];
            if (text == kUnset) {
                EXPECT_FALSE(message_block(i).shown_by_this_product && english[i] != " ") << "missing STR" << i;
                continue;
            }
            EXPECT_NE(english[i], " ") << "STR" << i << " names a text no dialog shows";
            EXPECT_EQ(leading_joint(text), leading_joint(english[i])) << "STR" << i << " = " << text;
            EXPECT_EQ(trailing_joint(text), trailing_joint(english[i])) << "STR" << i << " = " << text;
            EXPECT_EQ(placeholders(text), placeholders(english[i])) << "STR" << i << " = " << text;
        }
    }
}

TEST(ShippedLanguages, EveryLanguageHasAFlagWithATransparentMargin)
{
    for (const std::string& file : shipped_files()) {
        const std::string name = language_display_name(file);
        SCOPED_TRACE(name);
        const auto flag = language_flag_file(kShipped, name);
        ASSERT_EQ(flag.filename(), std::filesystem::path(name + ".bmp"));
        std::string bmp;
        std::ifstream in(flag, std::ios::binary);
        bmp.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_GE(bmp.size(), 54u);
        ASSERT_EQ(bmp.substr(0, 2), "BM");
        const int width = static_cast<int>(field(bmp, 18, 4));
        const int height = static_cast<int>(field(bmp, 22, 4));
        ASSERT_EQ(field(bmp, 28, 2), 24u);
        ASSERT_EQ(width, 48);
        ASSERT_EQ(height, 48);

        // The bottom-left pixel gives the transparent colour: the whole edge
        // has it, so the flag stands free; the flag itself never does.
        const std::uint32_t transparent = bmp_pixel(bmp, width, height, 0, height - 1);
        int flag_pixels = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                const bool clear = bmp_pixel(bmp, width, height, x, y) == transparent;
                if (edge) {
                    EXPECT_TRUE(clear) << x << "," << y;
                }
                flag_pixels += clear ? 0 : 1;
            }
        EXPECT_GT(flag_pixels, width * height / 3);
    }
}
