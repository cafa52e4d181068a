/*
 * Keeps a copy of an unreadable file under a name not yet taken and builds the notice that names
 * that copy. Both use unreadable_copy_path, so the notice names the copy that keep_unreadable_copy
 * will make, as long as no file with that name appears in between.
 */
#include "core/params/unreadable_file.h"

#include "core/base/atomic_file.h"
#include "core/base/file_messages.h"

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
    // copy_options::none fails if the target exists, so a file that appeared after the name was
    // chosen is not overwritten.
    if (!std::filesystem::copy_file(file, candidate, std::filesystem::copy_options::none, ec))
        return Status::failure({file_messages::kTheFile, path_text(file), file_messages::kCannotBeKeptAs,
                                path_text(candidate), file_messages::Reason, ec.message()});
    // kept is set only after the copy succeeded.
    kept = candidate;
    return Status::success();
}

Status unreadable_file_notice(const Status& read_error, const std::filesystem::path& file)
{
    std::vector<MessagePiece> pieces = read_error.pieces;
    // A status without pieces becomes a single literal piece, so its message stays at the front of
    // the notice.
    if (pieces.empty()) pieces.emplace_back(read_error.message);
    pieces.insert(pieces.end(), {"\n\n", file_messages::kDefaultsShown, path_text(unreadable_copy_path(file)),
                                 file_messages::kThenWritesNew});
    return Status::failure(std::move(pieces));
}

} // namespace mirvane
