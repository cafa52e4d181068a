#include "core/params/unreadable_file.h"

#include "core/base/atomic_file.h"

namespace mirvane {

std::filesystem::path unreadable_copy_path(const std::filesystem::path& file)
{
    std::filesystem::path candidate = file;
    candidate += ".unreadable";
    std::error_code ec;
    // An earlier copy is never overwritten: it may hold something else.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = file;
        candidate += ".unreadable." + std::to_string(n);
    }
    return candidate;
}

Status keep_unreadable_copy(const std::filesystem::path& file, std::filesystem::path& kept)
{
    const std::filesystem::path candidate = unreadable_copy_path(file);
    std::error_code ec;
    if (!std::filesystem::copy_file(file, candidate, std::filesystem::copy_options::none, ec))
        return Status::failure("The file " + path_text(file) + " cannot be kept as " + path_text(candidate) + ": " +
                               ec.message());
    kept = candidate;
    return Status::success();
}

std::string unreadable_file_notice(const std::string& read_error, const std::filesystem::path& file)
{
    return read_error + "\n\nThe default values are shown. Confirming with OK keeps a copy of the unreadable file (" +
           path_text(unreadable_copy_path(file)) + ") and then writes a new one.";
}

} // namespace mirvane
