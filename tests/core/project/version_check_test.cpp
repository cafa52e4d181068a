#include "core/project/version_check.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

TEST(VersionCheck, ConvVersionReadsTheDigitsByPosition)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"1.001", 1001},
        {"VER. 1.002", 1002},
        {"ver. 1.002", 1002},
        {"VER.   1.002", 1002}, // the text after the first blank is trimmed
        {"VER. 1.002\r\n", 1002},
        {"VER. 1.0025", 1002}, // characters after the fifth are not read
        {"VER. 0.000", 0},
        {"VER. 1.02", -1}, // fewer than five characters after the blank
        {"VER. ", -1},
        {"", -1},
        {"VER.1.002", -1}, // no blank: the whole text is the version
        {"VER. x.002", -1},
        {"VER. -.001", -1}, // a sign is not a digit
        {"VER. 1.0 2", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(version_number(c.text), c.expected) << '"' << c.text << '"';
}

TEST(VersionCheck, ReplyRules)
{
    const struct {
        const char* reply;
        bool newer;
    } cases[] = {
        {"VER. 1.002", true},
        {"ver. 1.002", true}, // lower case is accepted
        {"VER.   1.002", true},
        {"  VER. 2.000 \r\n", true},
        {"1.002", true},       // without a blank the whole text is the version
        {"VER. 1.001", false}, // the same version
        {"VER. 0.999", false},
        {"VER. 0.000", false}, // the site knows no version for this code
        {"ver. 0.000", false},
        {"", false}, // every failed request
        {"   ", false},
        {"VER. 1.1", false}, // too short to read
        {"<html>Not found</html>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reply_reports_newer_version(c.reply), c.newer) << '"' << c.reply << '"';
}

TEST(VersionCheck, AnUnreadableProgramVersionNeverAnnouncesAnUpdate)
{
    EXPECT_FALSE(reply_reports_newer_version("VER. 9.999", "1.0"));
}

TEST(VersionCheck, AddressesOnTheWebSite)
{
    for (const char* base : {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"}) {
        EXPECT_EQ(version_query_url(base), "http://127.0.0.1:8080/home/download/GetversionSW.asp?nomesw=SW40312");
        EXPECT_EQ(download_page_url(base), "http://127.0.0.1:8080/Home/download/download.asp#HD40312");
        EXPECT_EQ(home_page_url(base), "http://127.0.0.1:8080/HOME/default.asp?frompg=SW40312");
        EXPECT_EQ(web_address_caption(base), "127.0.0.1:8080");
    }
    EXPECT_EQ(web_address_caption("www.talvenor.example"), "www.talvenor.example");
}

TEST(VersionCheck, UpdateLinkTextIsAnAnchorToTheDownloadPage)
{
    EXPECT_EQ(update_link_text("http://h.example", "New Version Available. Click Here for more Details"),
              "<a href=\"http://h.example/Home/download/download.asp#HD40312\">"
              "New Version Available. Click Here for more Details</a>");
    // A translated text is shown as written, never read as markup.
    EXPECT_EQ(update_link_text("http://h.example", "Neu <b> & mehr"),
              "<a href=\"http://h.example/Home/download/download.asp#HD40312\">Neu &lt;b&gt; &amp; mehr</a>");
}

TEST(VersionCheck, TimerRunsOnlyWithBothFlags)
{
    const struct {
        bool internet, check, wanted;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        Settings s;
        s.internet_enabled = c.internet;
        s.update_check_enabled = c.check;
        EXPECT_EQ(update_timer_wanted(s), c.wanted);
    }
}

} // namespace
