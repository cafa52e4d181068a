/*
 * Builds the language chooser's data. Language files are collected from one or more LANGUAGE
 * folders, merged and sorted without regard to case, and English is added when it is missing.
 * language_page cuts the list into pages of six display names, each page with its navigation
 * state. Flag pictures are looked up per language, with a default fallback.
 */
#include "core/project/language_pages.h"

#include <algorithm>
#include <cctype>

namespace mirvane {
namespace {

constexpr std::string_view kExtension = ".lng";
constexpr std::string_view kEnglishFile = "English.lng";

bool ends_with_extension(const std::string& name)
{
    // The name must be longer than the extension, so a file called just .lng is left out.
    return name.size() > kExtension.size() && name.ends_with(kExtension);
}

bool read_only(std::filesystem::perms permissions)
{
    // Only the owner's write bit is checked.
    return (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

bool less_ignoring_case(const std::string& a, const std::string& b)
{
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool less = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    const bool greater = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(), [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    // For "abc" and "ABC" neither comparison holds, so the plain comparison puts "ABC" first and
    // std::sort still gets a strict order.
    return less || (!greater && a < b); // names equal but for case keep a fixed order
}

} // namespace

std::vector<std::string> list_language_files(const std::filesystem::path& language_dir)
{
    std::vector<std::string> files;
    std::error_code ec;
    // An unreadable or missing folder sets ec, and the loop ends with whatever was gathered so
    // far.
    for (std::filesystem::directory_iterator it(language_dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!ends_with_extension(name)) continue;
        std::error_code status_ec;
        const auto status = it->status(status_ec);
        if (status_ec || !std::filesystem::is_regular_file(status) || read_only(status.permissions())) continue;
        files.push_back(name);
    }
    std::sort(files.begin(), files.end(), less_ignoring_case);
    return files;
}

std::vector<std::string> list_language_files(const std::vector<std::filesystem::path>& language_dirs)
{
    std::vector<std::string> files;
    for (const auto& dir : language_dirs)
        for (std::string& name : list_language_files(dir))
            if (std::find(files.begin(), files.end(), name) == files.end()) files.push_back(std::move(name));
    std::sort(files.begin(), files.end(), less_ignoring_case);
    return files;
}

std::vector<std::string> offered_language_files(const std::vector<std::filesystem::path>& language_dirs)
{
    std::vector<std::string> files = list_language_files(language_dirs);
    const auto english = [](const std::string& name) {
        return std::equal(name.begin(), name.end(), kEnglishFile.begin(), kEnglishFile.end(),
                          [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
    };
    // An empty list stays empty, because English is added only beside other languages.
    if (files.empty() || std::any_of(files.begin(), files.end(), english)) return files;
    files.emplace_back(kEnglishFile);
    std::sort(files.begin(), files.end(), less_ignoring_case);
    return files;
}

std::string language_display_name(const std::string& file_name)
{
    // Only the length is checked, not whether the name really ends in .lng.
    return file_name.size() >= kExtension.size() ? file_name.substr(0, file_name.size() - kExtension.size())
                                                 : std::string();
}

int language_page_count(std::size_t count)
{
    // The division rounds up: 13 languages give (13 + 5) / 6 = 3 pages.
    return static_cast<int>((count + kLanguagesPerPage - 1) / kLanguagesPerPage);
}

std::string language_page_text(const MessageTable& texts, int page, int pages)
{
    return texts[305] + std::to_string(page) + texts[306] + std::to_string(pages);
}

std::filesystem::path language_flag_file(const std::filesystem::path& language_dir, const std::string& display_name)
{
    std::error_code ec;
    for (const auto& candidate : {language_dir / (display_name + ".bmp"), language_dir / kDefaultFlagFile})
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    return {};
}

std::filesystem::path language_flag_file(const std::vector<std::filesystem::path>& language_dirs,
                                         const std::string& display_name)
{
    std::error_code ec;
    // The outer loop tries the language's own flag in every folder before trying any default flag;
    // the empty name marks the own-flag pass.
    for (const char* name : {"", kDefaultFlagFile})
        for (const auto& dir : language_dirs) {
            const auto candidate = dir / (*name ? std::string(name) : display_name + ".bmp");
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    return {};
}

LanguagePage language_page(const std::vector<std::string>& files, int page)
{
    LanguagePage view;
    view.page = page;
    view.pages = language_page_count(files.size());
    view.prev_visible = page != 1;
    view.next_visible = page != view.pages;
    // Page 3 of 13 files gives first_index 12 and end 18, so only one name is shown. std::max
    // keeps a page below 1 from indexing before the start.
    view.first_index = (page - 1) * kLanguagesPerPage;
    const int end = view.first_index + kLanguagesPerPage;
    for (int i = std::max(view.first_index, 0); i < static_cast<int>(files.size()) && i < end; ++i)
        view.languages.push_back(language_display_name(files[static_cast<std::size_t>(i)]));
    return view;
}

} // namespace mirvane
