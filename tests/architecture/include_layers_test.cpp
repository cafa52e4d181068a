// The folders of core/, gui/ and cli/ form layers: a file may include its own
// folder or a folder of a lower layer, never a peer or a higher one, so no two
// folders can ever include each other. Includes are written from the
// repository root, so the layer shows in the line itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lower numbers are lower layers. Folders on one rank are peers and stay
// apart. A new folder gets its rank here.
const std::map<std::string, int>& layer_ranks()
{
    // The map is built once, on the first call, and kept for the whole run. Ranks are only ever
    // compared with one another. Two folders on the same rank must stay apart, so "gui/params" and
    // "gui/slaves" (both 22) may not include each other, while "gui/tables" (21) may include
    // "gui/widgets" (20).
    static const std::map<std::string, int> ranks = {
        {"core/base", 0},   {"core/lang", 1},     {"core/project", 2}, {"core/tables", 3},     {"core/params", 4},
        {"core/update", 4}, {"core/slaves", 5},   {"core/editors", 5}, {"core/generators", 5}, {"core/preflight", 6},
        {"core/report", 6}, {"core/registry", 6}, {"gui/widgets", 20}, {"gui/tables", 21},     {"gui/params", 22},
        {"gui/slaves", 22}, {"gui/update", 22},   {"gui/editors", 22}, {"gui/generators", 22}, {"gui/app", 23},
        {"gui", 24},        {"cli/commands", 20}, {"cli", 21},
    };
    return ranks;
}

// "core/tables/rule_table.h" -> "core/tables"; "gui/main.cpp" -> "gui".
std::string folder_of(const std::string& path)
{
    // Worked example for "gui/main.cpp": first is 3 and second is npos, so the result is "gui". A
    // path with no slash at all makes first npos, and first + 1 wraps to 0, so the whole path
    // comes back.
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? path.substr(0, first) : path.substr(0, second);
}

// One include line as found in a source file. `system` is true when the name was written in angle
// brackets.
struct Include {
    std::string file;
    int line;
    std::string target;
    bool system;
};

// Walks core, gui and cli recursively under MIRVANE_SOURCE_DIR and reads every .h and .cpp file
// line by line, keeping each include line it finds. Paths are made relative and written with
// forward slashes through generic_string, so they match folder_of and the rank keys.
std::vector<Include> includes_of_layered_sources()
{
    const fs::path root = MIRVANE_SOURCE_DIR;
    // Group 1 is the opening bracket or quote, which is how `system` is told apart. Group 2 is the
    // name, up to the first closing bracket or quote.
    static const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const char* top : {"core", "gui", "cli"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                std::smatch match;
                // The pattern is anchored at the start of the line and allows only whitespace
                // before '#'. An include behind a line comment is therefore not collected.
                if (std::regex_search(text, match, include_line))
                    found.push_back({relative, number, match[2], match[1] == "<"});
            }
        }
    }
    return found;
}

std::string where(const Include& inc)
{
    return inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
}

} // namespace

TEST(IncludeLayers, EveryFolderHasALayer)
{
    for (const auto& inc : includes_of_layered_sources())
        EXPECT_TRUE(layer_ranks().contains(folder_of(inc.file))) << "no layer for the folder of " << inc.file;
}

TEST(IncludeLayers, ProjectIncludesAreRootedAndExist)
{
    const fs::path root = MIRVANE_SOURCE_DIR;
    // A project include must start with core/, gui/ or cli/, so its layer can be read off the line
    // itself.
    static const std::regex rooted(R"(^(core|gui|cli)/.+)");
    for (const auto& inc : includes_of_layered_sources()) {
        // System includes and .moc includes are left out of both checks here and in the layer test
        // below.
        if (inc.system || inc.target.ends_with(".moc")) continue;
        EXPECT_TRUE(std::regex_match(inc.target, rooted)) << where(inc) << ": name it from the repository root";
        EXPECT_TRUE(fs::exists(root / inc.target)) << where(inc) << ": no such file";
    }
}

TEST(IncludeLayers, NoIncludePointsAtAPeerOrAHigherLayer)
{
    for (const auto& inc : includes_of_layered_sources()) {
        if (inc.system || inc.target.ends_with(".moc")) continue;
        const std::string from = folder_of(inc.file);
        const std::string to = folder_of(inc.target);
        // Includes within one folder are always allowed. A folder without a rank is skipped here,
        // since EveryFolderHasALayer already reports it.
        if (from == to || !layer_ranks().contains(from) || !layer_ranks().contains(to)) continue;
        // Ranks alone are not enough. "gui" (24) outranks "cli/commands" (20), so these two flags
        // are what keep core from reaching out and keep gui and cli apart.
        const bool core_to_outside = from.starts_with("core") && !to.starts_with("core");
        const bool across_fronts =
            (from.starts_with("gui") && to.starts_with("cli")) || (from.starts_with("cli") && to.starts_with("gui"));
        EXPECT_FALSE(core_to_outside || across_fronts) << where(inc);
        // The comparison is strictly less-than, so a peer on the same rank fails as well as a
        // higher layer.
        EXPECT_LT(layer_ranks().at(to), layer_ranks().at(from)) << where(inc) << ": points at a peer or a higher layer";
    }
}

TEST(IncludeLayers, CoreIncludesNoQtHeader)
{
    // Matches names such as <QString> or <QtCore/QObject>: a Q, a run of letters, then an optional
    // path after a slash.
    static const std::regex qt_header(R"(^Q[A-Za-z]*(/.*)?$)");
    for (const auto& inc : includes_of_layered_sources())
        if (inc.file.starts_with("core/")) {
            // Only angle-bracket includes are tested here, because quoted ones must already be
            // rooted in core, gui or cli.
            EXPECT_FALSE(inc.system && std::regex_match(inc.target, qt_header)) << where(inc);
        }
}
