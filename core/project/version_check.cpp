/*
 * Turns version texts into comparable numbers and decides from the web site's reply whether a
 * newer version exists. It also builds the site's addresses from a base address, after first
 * stripping its trailing slashes.
 */
#include "core/project/version_check.h"

#include "core/base/html_text.h"
#include "core/base/text_codec.h"
#include "core/project/app_state.h"

namespace mirvane {
namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view site(std::string_view web_base)
{
    while (!web_base.empty() && web_base.back() == '/')
        web_base.remove_suffix(1);
    return web_base;
}

} // namespace

int Conv_Version(std::string_view ver_str)
{
    const std::size_t blank = ver_str.find(' ');
    const std::string_view version = trim(blank == std::string_view::npos ? ver_str : ver_str.substr(blank + 1));
    if (version.size() < 5) return -1;
    // The second character, normally the dot, is skipped without a check. "Ver. 1.001" reads as
    // "1.001" and gives 1001.
    const char digits[] = {version[0], version[2], version[3], version[4]};
    int number = 0;
    for (const char d : digits) {
        if (!is_digit(d)) return -1;
        number = number * 10 + (d - '0');
    }
    return number;
}

bool reply_reports_newer_version(std::string_view reply, std::string_view program_version)
{
    const std::string_view text = trim(reply);
    // The sentinel is compared in upper case, so "ver. 0.000" also counts.
    if (text.empty() || to_upper_ascii(text) == "VER. 0.000") return false;
    const int local = Conv_Version(program_version);
    const int remote = Conv_Version(text);
    return local != -1 && remote != -1 && remote > local;
}

std::string version_query_url(std::string_view web_base)
{
    return std::string(site(web_base)) + "/home/download/GetversionSW.asp?nomesw=" + SW_Code;
}

std::string download_page_url(std::string_view web_base)
{
    return std::string(site(web_base)) + "/Home/download/download.asp#HD40312";
}

std::string home_page_url(std::string_view web_base)
{
    return std::string(site(web_base)) + "/HOME/default.asp?frompg=" + SW_Code;
}

std::string update_link_text(std::string_view web_base, std::string_view message)
{
    // Both the address and the message are escaped, because they go into HTML text.
    return "<a href=\"" + html_escape(download_page_url(web_base)) + "\">" + html_escape(message) + "</a>";
}

std::string web_address_caption(std::string_view web_base)
{
    std::string_view text = site(web_base);
    if (const auto scheme = text.find("://"); scheme != std::string_view::npos) text.remove_prefix(scheme + 3);
    return std::string(text);
}

} // namespace mirvane
