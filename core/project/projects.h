#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mirvane {

// Creates projects_dir/name and its bin folder. Checks in the order: empty
// name (107), a name that cannot travel between file systems (is_portable_name)
// (105), existing folder (106), a name the file system refuses (105). A folder
// that cannot be made for another reason (permission denied, read-only file
// system) gives a message that names the folder and the cause.
Status create_project(const std::filesystem::path& projects_dir, const std::string& name, const MessageTable& texts);

// Folder names in projects_dir (hidden ones left out), sorted without regard to case.
std::vector<std::string> list_projects(const std::filesystem::path& projects_dir);

// find_project_name: index of the first name equal to `current` ignoring case; -1 if none.
int find_project_name(const std::vector<std::string>& names, const std::string& current);

// True when `name` is one plain folder name (no separator, not "." or "..").
// Looser than is_portable_name: a remembered project made elsewhere still opens.
bool is_safe_project_name(const std::string& name);

} // namespace mirvane
