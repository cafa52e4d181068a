#pragma once

#include "core/base/status.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace mirvane {

// The system calls a save makes, so tests can fail each one in turn.
class SaveCalls {
public:
    virtual ~SaveCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
};

// Saves `bytes` so that the target is always either the whole old file or the
// whole new one, even after a crash or power cut: a temporary file with a short
// name is created exclusively in the target's folder with the target's mode,
// written, flushed to disk and renamed over the target, then the folder is
// flushed. A symlink is followed and its target replaced; a device, FIFO or
// other special file is written directly. On failure the temporary file is
// removed and the message says why. A temporary file left by an interrupted
// save of the same target is removed.
Status write_file_atomically(const std::filesystem::path& target, std::string_view bytes);
Status write_file_atomically(const std::filesystem::path& target, std::string_view bytes, SaveCalls& calls);

// The name prefix of the temporary files of saves of `target` (a leading dot
// and a hash of the target's name, so it stays short whatever the name's length).
std::string temporary_name_prefix(const std::filesystem::path& target);

// A path as UTF-8 text for messages.
std::string path_text(const std::filesystem::path& path);

} // namespace mirvane
