#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace mirvane::fuzz {

// A scratch folder for one harness process, with a project folder in it;
// removed at exit. Inputs are written into it as the files a reader expects.
class FuzzFolder {
public:
    FuzzFolder();
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& base() const { return base_; }
    std::filesystem::path project() const { return base_ / "PROJECTS" / "plant"; }

    // Empties the project folder, then writes `bytes` as its file `name`.
    void put_project_file(const std::string& name, std::string_view bytes) const;
    void put_file(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path base_;
};

// The project file names, in the order a selector byte picks them.
const char* project_file_name(std::uint8_t selector);

// Runs mirvane-cli in-process with --base-dir set to `folder`'s base; output is discarded.
int run_cli(const FuzzFolder& folder, std::initializer_list<std::string> args);

} // namespace mirvane::fuzz
