/*
 * Saves a file so a reader sees either the old or the new content. The save follows symlinks to
 * the real file. An existing device, FIFO or socket is written in place. For a regular or new
 * file, the save creates a temporary with O_EXCL next to the target and locks it with flock. It
 * copies the old mode, writes and fsyncs the temporary, renames it over the target, then fsyncs
 * the folder. Temporaries share a prefix made from a hash of the target's name. Before each save,
 * any temporary with that prefix that no process holds locked is taken to be left over and
 * deleted. SaveCalls routes open, write, fsync, close and rename through virtual methods; flock,
 * fchmod, unlink and stat are called directly.
 */
#include "core/base/atomic_file.h"

#include "core/base/file_messages.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirvane {

// Each SaveCalls method only forwards to the system call of the same name, leaving errno as the
// call set it for the caller to read at once.
int SaveCalls::open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t SaveCalls::write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int SaveCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int SaveCalls::close(int fd)
{
    return ::close(fd);
}

int SaveCalls::rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

std::string path_text(const std::filesystem::path& path)
{
    // u8string yields char8_t text, copied byte for byte into a std::string.
    const auto u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

namespace {

// Hop limit for symlink chains; beyond it the save fails with ELOOP.
constexpr int kMaxSymlinks = 40;

Status failure(const std::filesystem::path& target, int error_code)
{
    using namespace file_messages;
    // Example result: "Cannot write the file <name>: <strerror text>.", always naming the path as
    // given, not the resolved one.
    return Status::failure({kCannotWrite, path_text(target), Reason, std::strerror(error_code), kFullStop});
}

// The file a save replaces: symlinks followed, even to a file that does not exist yet.
bool resolve_symlinks(std::filesystem::path& path, int& error_code)
{
    for (int hops = 0; hops < kMaxSymlinks; ++hops) {
        struct stat info {};
        // Stops when lstat fails, so a link to a file that does not exist yet resolves to that new
        // path.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::error_code ec;
        const auto link = std::filesystem::read_symlink(path, ec);
        if (ec) {
            error_code = ec.value();
            return false;
        }
        // A relative link target is taken from the folder holding the link, not from the current
        // directory.
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    error_code = ELOOP;
    return false;
}

bool write_all(SaveCalls& calls, int fd, std::string_view bytes, int& error_code)
{
    while (!bytes.empty()) {
        // write may take only part of the bytes; the loop resends the rest.
        const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            error_code = errno;
            return false;
        }
        // A write that takes nothing is reported as ENOSPC rather than retried, so the loop cannot
        // spin forever.
        if (written == 0) {
            error_code = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A device, FIFO or socket keeps its identity: the bytes go straight into it.
Status write_directly(SaveCalls& calls, const std::filesystem::path& target, const std::filesystem::path& file,
                      std::string_view bytes)
{
    const int fd = calls.open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0) return failure(target, errno);
    int error_code = 0;
    const bool written = write_all(calls, fd, bytes, error_code);
    // A close error is reported only when writing succeeded, so the first error is the one kept.
    if (calls.close(fd) != 0 && written) error_code = errno;
    return error_code == 0 ? Status::success() : failure(target, error_code);
}

// A temporary file is ours and stale when nobody holds its lock: the save that made it has ended.
void remove_stale_temporaries(const std::filesystem::path& folder, const std::string& prefix)
{
    std::error_code ec;
    // An unreadable folder or iteration error simply ends the clean-up; the save goes on.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // O_NOFOLLOW keeps a symlink named with the prefix from being followed, and O_NONBLOCK
        // keeps a FIFO from blocking the open.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        // The non-blocking lock succeeds only when no running save holds the file, and only
        // regular files are removed.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

void flush_folder(const std::filesystem::path& folder)
{
    // An empty parent path means the file name had no folder, so the current directory is flushed.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd); // a file system that cannot flush folders gives EINVAL: nothing more to do
    ::close(fd);
}

} // namespace

std::string temporary_name_prefix(const std::filesystem::path& target)
{
    // 32-bit FNV-1a over the bytes of the file name only. The prefix is ".~", eight hex digits and
    // a dot, 11 characters, which fits the 16-byte buffer.
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : target.filename().string()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char text[16];
    std::snprintf(text, sizeof text, ".~%08x.", static_cast<unsigned>(hash));
    return text;
}

Status write_file_atomically(const std::filesystem::path& target, std::string_view bytes)
{
    SaveCalls calls;
    return write_file_atomically(target, bytes, calls);
}

Status write_file_atomically(const std::filesystem::path& target, std::string_view bytes, SaveCalls& calls)
{
    // `file` is the resolved path that gets replaced; `target` stays as given for messages.
    auto file = target;
    int error_code = 0;
    if (!resolve_symlinks(file, error_code)) return failure(target, error_code);

    struct stat info {};
    // A missing file gives exists false, and the save creates it.
    const bool exists = ::stat(file.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) return failure(target, EISDIR);
    if (exists && !S_ISREG(info.st_mode)) return write_directly(calls, target, file, bytes);

    const auto folder = file.parent_path();
    const std::string prefix = temporary_name_prefix(file);
    remove_stale_temporaries(folder.empty() ? "." : folder, prefix);

    std::random_device seed;
    std::filesystem::path temp;
    int fd = -1;
    // Each of up to 16 tries picks a random 24-bit suffix of six hex digits. O_EXCL makes an
    // existing name fail with EEXIST, which triggers another try; any other error ends the save.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06x", static_cast<unsigned>(seed() & 0xFFFFFFu));
        temp = folder / (prefix + suffix);
        fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return failure(target, errno);
    }
    // All 16 names were taken.
    if (fd < 0) return failure(target, EEXIST);
    ::flock(fd, LOCK_EX); // held until close: marks the temporary file as in use

    // Closing the descriptor also drops the lock, and the temporary is removed so no partial file
    // remains.
    const auto abandon = [&](int code) {
        calls.close(fd);
        ::unlink(temp.c_str());
        return failure(target, code);
    };
    // A new target keeps the mode from open, 0666 less the umask; an existing one passes on its
    // permission bits including setuid, setgid and sticky.
    if (exists && ::fchmod(fd, info.st_mode & 07777) != 0) return abandon(errno);
    if (!write_all(calls, fd, bytes, error_code)) return abandon(error_code);
    // The data reach the disk before the rename, so the rename never exposes a partly written
    // file.
    if (calls.fsync(fd) != 0) return abandon(errno);
    // Renamed while still open, so the lock keeps other saves from taking it for stale.
    if (calls.rename(temp.c_str(), file.c_str()) != 0) return abandon(errno);
    calls.close(fd); // the data are on disk already
    // Flushing the folder makes the rename itself durable.
    flush_folder(folder);
    return Status::success();
}

} // namespace mirvane
