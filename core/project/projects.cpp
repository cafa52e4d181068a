#include "core/project/projects.h"

#include "core/base/atomic_file.h"
#include "core/base/portable_name.h"
#include "core/base/text_codec.h"

#include <algorithm>

namespace mirvane {
namespace {

// Whether a failed creation is the name's fault (a file of that name, a name
// the file system refuses) rather than the folder's (permissions, read-only
// or full file system, PROJECTS missing).
bool name_refused(const std::error_code& ec)
{
    return ec == std::errc::file_exists || ec == std::errc::invalid_argument || ec == std::errc::filename_too_long ||
           ec == std::errc::illegal_byte_sequence || !ec;
}

} // namespace

bool is_safe_project_name(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("/\\") != std::string::npos) return false;
    if (name.find('\0') != std::string::npos) return false;
    return std::filesystem::path(name).filename().string() == name;
}

Status create_project(const std::filesystem::path& projects_dir, const std::string& name, const MessageTable& texts)
{
    if (name.empty()) return Status::failure(texts[107]);
    if (!is_safe_project_name(name) || !is_portable_name(name)) return Status::failure(texts[105]);
    const auto dir = projects_dir / name;
    std::error_code ec;
    // Only a folder of that name is "already there"; a plain file makes the creation fail (105).
    if (std::filesystem::is_directory(dir, ec)) return Status::failure(texts[106]);
    if (!std::filesystem::create_directory(dir, ec) || ec) {
        if (name_refused(ec)) return Status::failure(texts[105]);
        return Status::failure("Cannot create the folder " + path_text(dir) + ": " + ec.message());
    }
    std::filesystem::create_directories(dir / "bin", ec); // a failure shows later, when bank.bin is written
    return Status::success();
}

std::vector<std::string> list_projects(const std::filesystem::path& projects_dir)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(projects_dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (!it->is_directory(type_ec)) continue;
        const auto u8 = it->path().filename().u8string();
        std::string name(u8.begin(), u8.end());
        if (name.empty() || name[0] == '.') continue; // hidden
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto ua = to_upper_ascii(a);
        const auto ub = to_upper_ascii(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

int find_project_name(const std::vector<std::string>& names, const std::string& current)
{
    const auto wanted = to_upper_ascii(current);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (to_upper_ascii(names[i]) == wanted) return static_cast<int>(i);
    return -1;
}

} // namespace mirvane
