#pragma once

#include "core/project/project_files.h"

#include <filesystem>

namespace mirvane {

// The project being edited: its folder (empty while none is open) and the
// paths of its files.
struct OpenProject {
    std::filesystem::path dir;
    ProjectFiles files; // project_files_in(dir)

    bool is_open() const { return !dir.empty(); }
    void refresh_files() { files = project_files_in(dir); }
};

} // namespace mirvane
