#pragma once

#include "core/project/settings.h"

#include <string>
#include <string_view>

namespace mirvane {

// The version this program reports and compares with the web site's answer.
inline constexpr const char* kProgramVersion = "1.001";
inline constexpr const char* kDocumentCode = "MN40312";

// update_timer: the first check a minute after it is first enabled, then every two hours.
inline constexpr int kFirstCheckIntervalMs = 60000;
inline constexpr int kNextCheckIntervalMs = 7200000;

// version_number: the text after the first blank (or the whole text), trimmed;
// its 1st, 3rd, 4th and 5th characters read as one four-digit number
// ("1.001" -> 1001). -1 when the text is shorter or those are not digits.
int version_number(std::string_view ver_str);

// The reply rules of check_version: an empty reply (every failed request
// gives one) or "VER. 0.000" in any case means no newer version; otherwise
// true exactly when both versions read and the reply's is greater.
bool reply_reports_newer_version(std::string_view reply, std::string_view program_version = kProgramVersion);

// update_timer runs exactly while internet access and the update check are both allowed.
inline bool update_timer_wanted(const Settings& settings)
{
    return settings.internet_enabled && settings.update_check_enabled;
}

// Addresses on the maker's web site, by plain concatenation (nothing encoded)
// after the base address without its trailing "/".
std::string version_query_url(std::string_view web_base); // the version query
std::string download_page_url(std::string_view web_base);
std::string home_page_url(std::string_view web_base);

// The anchor a link label shows for a newer version: the download page and `message`.
std::string update_link_text(std::string_view web_base, std::string_view message);

// The base address as the About box shows it: without its scheme and trailing "/".
std::string web_address_caption(std::string_view web_base);

} // namespace mirvane
