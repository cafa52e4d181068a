/*
 * Tests write_file_atomically, which replaces a file through a temporary file and a rename using
 * an injectable SaveCalls object. FailingCalls forwards to the real calls except one, which sets
 * errno and returns -1. Each failing step must leave the old text, no leftover file, and a message
 * with the file name and the system's reason. The other tests cover kept permissions, symlink
 * chains, FIFOs and devices written in place, 255-byte names, stale temporaries with the same
 * prefix, and saves killed at random moments by a forked child.
 */
#include "core/base/atomic_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace mirvane;

namespace {

// The names are sorted so the comparisons below do not depend on the order the directory lists
// them in.
std::vector<std::string> folder_names(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Names the SaveCalls member that FailingCalls makes fail.
enum class Call { Open, Write, Fsync, Rename };

// The real calls, except one that fails with a chosen error.
class FailingCalls : public SaveCalls {
public:
    FailingCalls(Call failing, int error_code) : failing_(failing), error_code_(error_code) {}
    int open(const char* path, int flags, mode_t mode) override
    {
        return fail(Call::Open) ? -1 : SaveCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        return fail(Call::Write) ? -1 : SaveCalls::write(fd, data, size);
    }
    int fsync(int fd) override { return fail(Call::Fsync) ? -1 : SaveCalls::fsync(fd); }
    int rename(const char* from, const char* to) override
    {
        return fail(Call::Rename) ? -1 : SaveCalls::rename(from, to);
    }

private:
    // Sets errno before returning -1, as a failing system call would, so the save can build its
    // reason from errno.
    bool fail(Call call) const
    {
        if (call != failing_) return false;
        errno = error_code_;
        return true;
    }
    Call failing_;
    int error_code_;
};

TEST(AtomicFile, EveryFailedStepLeavesTheOldFileAndNoTemporaryFileAndSaysWhy)
{
    struct Case {
        Call call;
        int error_code;
        const char* reason;
    };
    // Each reason is the system error text the message must contain. For EDQUOT only part of that
    // text is matched.
    static const Case cases[] = {
        {Call::Open, EACCES, "Permission denied"},        {Call::Open, EROFS, "Read-only file system"},
        {Call::Write, ENOSPC, "No space left on device"}, {Call::Write, EDQUOT, "quota exceeded"},
        {Call::Fsync, EIO, "Input/output error"},         {Call::Rename, EACCES, "Permission denied"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        test::write_text(dir / "ParGen.xml", "old");
        FailingCalls calls(c.call, c.error_code);
        const Status saved = write_file_atomically(dir / "ParGen.xml", "new", calls);
        ASSERT_FALSE(saved.ok) << c.reason;
        EXPECT_NE(saved.message.find("ParGen.xml"), std::string::npos) << saved.message;
        EXPECT_NE(saved.message.find(c.reason), std::string::npos) << saved.message;
        EXPECT_EQ(test::read_text(dir / "ParGen.xml"), "old") << c.reason;
        // Only the target is left, so the temporary file is removed even when the rename itself
        // failed.
        EXPECT_EQ(folder_names(dir.path()), std::vector<std::string>{"ParGen.xml"}) << c.reason;
    }
}

TEST(AtomicFile, KeepsTheModeOfTheFileItReplaces)
{
    test::TempDir dir;
    // All three modes replace the same file, each save replacing the file the previous round
    // wrote.
    for (const mode_t mode : {0600, 0640, 0755}) {
        test::write_text(dir / "f", "old");
        ASSERT_EQ(::chmod((dir / "f").c_str(), mode), 0);
        ASSERT_TRUE(write_file_atomically(dir / "f", "new").ok);
        struct stat info {};
        ASSERT_EQ(::stat((dir / "f").c_str(), &info), 0);
        // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
        // type bits.
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(test::read_text(dir / "f"), "new");
    }
}

TEST(AtomicFile, FollowsSymlinksAndReplacesTheirTarget)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "real");
    test::write_text(dir / "real" / "ParGen.xml", "old");
    // This makes a two-step chain, ParGen.xml to hop to real/ParGen.xml. The save must resolve the
    // whole chain and leave both links as links, with no temporary file left in real.
    std::filesystem::create_symlink("real/ParGen.xml", dir / "hop");
    std::filesystem::create_symlink("hop", dir / "ParGen.xml");
    ASSERT_TRUE(write_file_atomically(dir / "ParGen.xml", "new").ok);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "ParGen.xml"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "hop"));
    EXPECT_EQ(test::read_text(dir / "real" / "ParGen.xml"), "new");
    EXPECT_EQ(folder_names(dir / "real"), std::vector<std::string>{"ParGen.xml"});
}

TEST(AtomicFile, WritesSpecialFilesDirectlyAndKeepsThem)
{
    test::TempDir dir;
    const auto fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // The reader starts first because opening a FIFO for writing blocks until a reader opens it.
    // The save must write into the pipe, not rename over it.
    std::thread reader([&] { received = test::read_text(fifo); });
    const Status saved = write_file_atomically(fifo, "through the pipe");
    reader.join();
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    // /dev/null must also be written in place and stay a character device.
    ASSERT_TRUE(write_file_atomically("/dev/null", "nothing").ok);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(AtomicFile, SavesNamesUpToTheFileSystemsLimit)
{
    test::TempDir dir;
    // The save must succeed at the 255-character limit, whatever name its temporary file gets.
    const auto file = dir / std::string(255, 'n');
    ASSERT_TRUE(write_file_atomically(file, "x").ok);
    EXPECT_EQ(test::read_text(file), "x");
}

TEST(AtomicFile, RemovesItsOwnStaleTemporaryFilesOnly)
{
    test::TempDir dir;
    const auto target = dir / "ParGen.xml";
    // The stale file uses the target's own prefix plus a suffix and must be removed. The other
    // file looks alike but has a different prefix and must survive.
    const std::string stale = temporary_name_prefix(target) + "a1b2c3";
    test::write_text(dir / stale, "half a save");
    test::write_text(dir / ".~00000000.other", "someone else's");
    ASSERT_TRUE(write_file_atomically(target, "new").ok);
    EXPECT_EQ(folder_names(dir.path()), (std::vector<std::string>{".~00000000.other", "ParGen.xml"}));
}

// A save killed at any point leaves the whole old or the whole new file.
TEST(AtomicFile, AKilledSaveLeavesTheWholeOldOrTheWholeNewFile)
{
    test::TempDir dir;
    const auto target = dir / "large.xml";
    // Two texts of 4 << 20 = 4194304 bytes each, all 'a' or all 'b', so a partial or mixed file is
    // easy to tell apart.
    const std::string versions[2] = {std::string(4 << 20, 'a'), std::string(4 << 20, 'b')};
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(write_file_atomically(target, versions[0]).ok);
    // The first save's duration sets the kill delay: from 0 to twice that time, with at least a 0
    // to 2000 microsecond range.
    const auto save_time =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

    // A fixed seed makes the kill delays the same on every run.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<long> delay(0, 2 * std::max<long>(save_time.count(), 1000));
    int current = 0;
    for (int round = 0; round < 40; ++round) {
        // current tracks which version is on disk, and each child tries to write the other one.
        const int next = 1 - current;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // _exit leaves the forked child without running gtest teardown or exit handlers copied
        // from the parent.
        if (child == 0) _exit(write_file_atomically(target, versions[next]).ok ? 0 : 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = test::read_text(target);
        // The file must equal one whole version. On failure the size is printed to show how much
        // of a file was found.
        ASSERT_TRUE(now == versions[current] || now == versions[next]) << "round " << round << ": " << now.size();
        // If the child's rename went through, the new version becomes the baseline for the next
        // round.
        if (now == versions[next]) current = next;
    }
    // A final successful save must clear any temporaries the killed children left behind.
    ASSERT_TRUE(write_file_atomically(target, "done").ok);
    EXPECT_EQ(folder_names(dir.path()), std::vector<std::string>{"large.xml"});
}

} // namespace
