#pragma once

#include "core/base/status.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace mirvane {

// What reading a file found: the caller tells "not there" (often a default)
// from "there but not usable" (always an error naming the file).
enum class FileReadState {
    Read,       // a regular file, read whole
    Missing,    // nothing at that path (a dangling symlink is Unreadable)
    Irregular,  // a folder, FIFO, device or socket
    TooLarge,   // larger than the reader's limit; nothing was read
    Unreadable, // exists but cannot be opened or read (permission, I/O error, dangling symlink)
};

struct FileRead {
    FileReadState state = FileReadState::Missing;
    std::string bytes;  // only for Read
    int error_code = 0; // errno for Unreadable
};

// Size limits well above any real file of each kind; beyond them a file is refused unread.
inline constexpr std::uint64_t kEdsFileLimit = 64ull << 20;
inline constexpr std::uint64_t kLanguageFileLimit = 8ull << 20;
inline constexpr std::uint64_t kProjectFileLimit = 32ull << 20;

// Reads a regular file of at most `limit` bytes. Never blocks on a FIFO and
// never reads more than `limit` + 1 bytes, whatever the file claims.
FileRead read_bounded_file(const std::filesystem::path& path, std::uint64_t limit);

// Whether `path` is a regular file that can be opened for reading, found
// without reading it: Read if so, else Missing, Irregular or Unreadable as
// read_bounded_file would say.
FileReadState probe_regular_file(const std::filesystem::path& path);

// The English sentence for a state other than Read, naming the file; empty for Read.
Status file_read_problem(const std::filesystem::path& path, const FileRead& read, std::uint64_t limit);

} // namespace mirvane
