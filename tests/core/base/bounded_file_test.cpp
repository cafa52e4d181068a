/*
 * Checks read_bounded_file, which reads a file up to a byte limit and sorts failures into
 * FileReadState values. It also checks file_read_problem, which turns a result into a message
 * naming the file. Each case builds one kind of path in a fresh folder, then compares the state
 * and part of the message.
 */
#include "core/base/bounded_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace mirvane;

namespace {

struct ReadCase {
    const char* name;
    // Builds the path under test. The captureless lambdas in the table convert to this function
    // pointer.
    void (*make)(const std::filesystem::path& at);
    FileReadState expected;
    const char* message_part;
};

TEST(BoundedFile, TellsMissingFromEveryKindOfUnusableFile)
{
    // A link to /dev/zero counts as not regular, so links are followed before the check. A
    // dangling link is Unreadable, not Missing. 1025 bytes is one over the 1024 limit. The empty
    // message part always matches, so the regular case checks only the state.
    static const ReadCase cases[] = {
        {"regular", [](const auto& at) { test::write_text(at, "abc"); }, FileReadState::Read, ""},
        {"missing", [](const auto&) {}, FileReadState::Missing, "does not exist"},
        {"folder", [](const auto& at) { std::filesystem::create_directory(at); }, FileReadState::Irregular,
         "not a regular file"},
        {"fifo", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, FileReadState::Irregular,
         "not a regular file"},
        {"device", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }, FileReadState::Irregular,
         "not a regular file"},
        {"dangling link", [](const auto& at) { std::filesystem::create_symlink(at.string() + ".gone", at); },
         FileReadState::Unreadable, "link to a file that does not exist"},
        {"too large", [](const auto& at) { test::write_text(at, std::string(1025, 'x')); }, FileReadState::TooLarge,
         "larger than"},
    };
    for (const ReadCase& c : cases) {
        test::TempDir dir;
        const auto file = dir / "f.xml";
        c.make(file);
        const FileRead read = read_bounded_file(file, 1024);
        EXPECT_EQ(read.state, c.expected) << c.name;
        const std::string message = file_read_problem(file, read, 1024).message;
        EXPECT_NE(message.find(c.message_part), std::string::npos) << c.name << ": " << message;
        // Only failure messages must name the file.
        if (read.state != FileReadState::Read) {
            EXPECT_NE(message.find("f.xml"), std::string::npos) << c.name;
        }
    }
}

TEST(BoundedFile, ReadsAFileOfExactlyTheLimit)
{
    test::TempDir dir;
    // Exactly 1024 bytes is still Read, so the limit includes its own value.
    test::write_text(dir / "f", std::string(1024, 'y'));
    const FileRead read = read_bounded_file(dir / "f", 1024);
    ASSERT_EQ(read.state, FileReadState::Read);
    EXPECT_EQ(read.bytes, std::string(1024, 'y'));
}

TEST(BoundedFile, AFileWithoutReadPermissionIsUnreadable)
{
    // Skipped for root, because root reads the file despite its permissions.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test::TempDir dir;
    test::write_text(dir / "f", "secret");
    // perms::none clears every permission bit, including the owner's read bit.
    std::filesystem::permissions(dir / "f", std::filesystem::perms::none);
    const FileRead read = read_bounded_file(dir / "f", 1024);
    EXPECT_EQ(read.state, FileReadState::Unreadable);
    EXPECT_NE(file_read_problem(dir / "f", read, 1024).message.find("Permission denied"), std::string::npos);
}

} // namespace
