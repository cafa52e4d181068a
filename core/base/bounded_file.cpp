/*
 * Reads a file whole when it is regular and within a size limit, and turns each outcome into a
 * FileRead state. open_regular_file does the shared work: lstat tells "nothing there" from other
 * failures, a non-blocking open and fstat follow, then the type check. probe_regular_file stops
 * after the open and closes again. read_bounded_file goes on to read with a buffer that never
 * grows past limit + 1 bytes. file_read_problem turns a FileRead into the English message.
 */
#include "core/base/bounded_file.h"

#include "core/base/file_messages.h"

#include "core/base/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace mirvane {
namespace {

// Owns one descriptor and closes it on destruction unless released; copying is deleted so it is
// never closed twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

FileRead unreadable(int error_code)
{
    FileRead out;
    out.state = FileReadState::Unreadable;
    out.error_code = error_code;
    return out;
}

// Opens `path` for reading when it is a regular file; otherwise returns -1
// with `out` saying why (Missing, Irregular or Unreadable).
int open_regular_file(const std::filesystem::path& path, FileRead& out, struct stat& info)
{
    struct stat link_info {};
    // lstat looks at the link itself. A dangling symlink therefore passes here and fails at open
    // with ENOENT, giving Unreadable rather than Missing. ENOTDIR means a part of the path is not
    // a folder.
    if (::lstat(path.c_str(), &link_info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            out.state = FileReadState::Missing;
            return -1;
        }
        out = unreadable(errno);
        return -1;
    }
    // O_NONBLOCK: opening a FIFO without a writer must not wait.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        out = unreadable(errno);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        out.state = FileReadState::Irregular;
        return -1;
    }
    // release hands the descriptor to the caller, which must close it.
    return fd.release();
}

} // namespace

FileReadState probe_regular_file(const std::filesystem::path& path)
{
    FileRead out;
    struct stat info {};
    const FileDescriptor fd(open_regular_file(path, out, info));
    return fd.get() < 0 ? out.state : FileReadState::Read;
}

FileRead read_bounded_file(const std::filesystem::path& path, std::uint64_t limit)
{
    FileRead out;
    struct stat info {};
    const FileDescriptor fd(open_regular_file(path, out, info));
    if (fd.get() < 0) return out;
    // A file whose reported size is already above the limit is refused before any read.
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        out.state = FileReadState::TooLarge;
        return out;
    }
    // The file may grow while it is read: read at most limit + 1 bytes.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t used = 0;
    for (;;) {
        // When the buffer is full and already holds more than limit bytes, the file is too large.
        // Otherwise the buffer doubles, to at least 4096 bytes and at most limit + 1. Example: a
        // file reporting size 0 grows the buffer 0, 4096, 8192 and so on.
        if (used == bytes.size()) {
            if (bytes.size() > limit) {
                out.state = FileReadState::TooLarge;
                return out;
            }
            bytes.resize(std::min<std::uint64_t>(limit + 1, std::max<std::size_t>(4096, bytes.size() * 2)));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            return unreadable(errno);
        }
        // A read of zero bytes is end of file.
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    // Catches a file that grew past the limit after fstat.
    if (used > limit) {
        out.state = FileReadState::TooLarge;
        return out;
    }
    bytes.resize(used);
    out.bytes = std::move(bytes);
    out.state = FileReadState::Read;
    return out;
}

Status file_read_problem(const std::filesystem::path& path, const FileRead& read, std::uint64_t limit)
{
    using namespace file_messages;
    const std::string name = path_text(path);
    switch (read.state) {
    case FileReadState::Read:
        return Status::success();
    case FileReadState::Missing:
        return Status::failure({kTheFile, name, kDoesNotExist});
    case FileReadState::Irregular:
        return Status::failure({kTheFile, name, kCannotBeReadBecause, kNotARegularFile});
    case FileReadState::TooLarge:
        return Status::failure(
            {kTheFile, name, kCannotBeReadBecause, kLargerThan, std::to_string(limit >> 20), Megabytes});
    case FileReadState::Unreadable:
        // Unreadable goes on to the errno-based messages below.
        break;
    }
    // ENOENT after the path itself was found: a symlink whose target is gone.
    if (read.error_code == ENOENT) return Status::failure({kTheFile, name, kCannotBeReadBecause, kDanglingLink});
    return Status::failure({kTheFile, name, kCannotBeReadBecause, std::strerror(read.error_code), kFullStop});
}

} // namespace mirvane
