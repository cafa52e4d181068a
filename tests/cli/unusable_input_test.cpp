// Files that are there but cannot be used are errors naming them (exit 2),
// never taken for missing ones; what the commands write is always well-formed.
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace mirvane;

namespace {

// Names one way a path can exist and still be unusable, and holds a function that creates that
// case at the given path.
struct Unusable {
    const char* kind;
    void (*make)(const std::filesystem::path& at);
};

// The cases are a directory, a FIFO, a symlink to /dev/zero, a link to a missing file, and a file
// of 33 << 20 bytes. Opening the FIFO for reading blocks until a writer appears, and /dev/zero
// never ends. The too large maker writes one byte, then passes the same path on to resize_file
// through the comma operator.
const Unusable kUnusable[] = {
    {"folder", [](const auto& at) { std::filesystem::create_directory(at); }},
    {"fifo", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"device", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }},
    {"dangling link", [](const auto& at) { std::filesystem::create_symlink("gone.xml", at); }},
    {"too large", [](const auto& at) { std::filesystem::resize_file((test::write_text(at, "<"), at), 33u << 20); }},
};

// Each of the two project files is made unusable in each way, and both check and build-image must
// exit 2 and name that file.
TEST(CliUnusableInput, AProjectFileThatCannotBeReadStopsCheckAndBuildImage)
{
    for (const char* name : {"ParGen.xml", "EtherNetIP_Master_Rules.xml"}) {
        for (const Unusable& u : kUnusable) {
            test::TempDir base;
            const auto project = base / "plant";
            // bin exists up front, so a missing bank.bin can only mean that no image was written.
            std::filesystem::create_directories(project / "bin");
            u.make(project / name);
            for (const std::vector<std::string>& command :
                 {std::vector<std::string>{"check", project.string()}, {"build-image", project.string()}}) {
                const auto result = test::run_cli(command);
                EXPECT_EQ(result.exit_code, 2) << command[0] << ' ' << name << " as " << u.kind;
                EXPECT_NE(result.err.find(name), std::string::npos) << result.err;
            }
            // A refused build-image must leave no bank.bin behind.
            EXPECT_FALSE(std::filesystem::exists(project / "bin" / "bank.bin")) << name << " as " << u.kind;
        }
    }
}

TEST(CliUnusableInput, AHiddenEditorsFileAsADanglingLinkFailsTheCheck)
{
    test::TempDir base;
    std::filesystem::create_directories(base / "plant");
    // Only a dangling link is present, and check must name this file instead of treating it as
    // absent.
    std::filesystem::create_symlink("gone.xml", base / "plant" / "PDO_CANopen.xml");
    const auto result = test::run_cli({"check", (base / "plant").string()});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("PDO_CANopen.xml"), std::string::npos) << result.err;
}

TEST(CliUnusableInput, DumpImageSaysCannotBeReadWithoutWaitingOrReadingForever)
{
    for (const Unusable& u : kUnusable) {
        // The size case is covered below with a 2 GiB file, which must give exit 1 and a larger
        // than message instead of exit 2.
        if (std::string_view(u.kind) == "too large") continue;
        test::TempDir dir;
        u.make(dir / "bank.bin");
        const auto result = test::run_cli({"dump-image", (dir / "bank.bin").string()});
        EXPECT_EQ(result.exit_code, 2) << u.kind;
        EXPECT_NE(result.err.find("cannot be read"), std::string::npos) << u.kind << ": " << result.err;
    }
    test::TempDir dir;
    test::write_text(dir / "huge.bin", "x");
    // The ull suffix keeps the shift from overflowing before it reaches 2 GiB; the file is made by
    // extending a one-byte file.
    std::filesystem::resize_file(dir / "huge.bin", 2ull << 30);
    const auto result = test::run_cli({"dump-image", (dir / "huge.bin").string()});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.err.find("larger than"), std::string::npos) << result.err;
}

TEST(CliUnusableInput, EdsAndLanguageFilesBeyondTheirLimitsOrOfTheWrongKindAreRefused)
{
    test::TempDir base;
    test::write_text(base / "big.eds", "[File]");
    // One byte over 64 MiB, so the limit is just exceeded.
    std::filesystem::resize_file(base / "big.eds", (64u << 20) + 1);
    auto result = test::run_cli({"eds-connections", (base / "big.eds").string()});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("larger than 64 MB"), std::string::npos) << result.err;
    std::filesystem::create_symlink("gone.eds", base / "link.eds");
    result = test::run_cli({"eds-connections", (base / "link.eds").string()});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("link to a file that does not exist"), std::string::npos) << result.err;

    // Deutsch.lng is made a directory and Huge.lng is made one byte over 8 MiB. Each must exit 2
    // with a message naming its file.
    std::filesystem::create_directories(base / "LANGUAGE" / "Deutsch.lng");
    test::write_text(base / "LANGUAGE" / "Huge.lng", "STR1 = x");
    std::filesystem::resize_file(base / "LANGUAGE" / "Huge.lng", (8u << 20) + 1);
    for (const char* language : {"Deutsch", "Huge"}) {
        result = test::run_cli({"--base-dir", base.path().string(), "messages", "--language", language});
        EXPECT_EQ(result.exit_code, 2) << language;
        EXPECT_NE(result.err.find(std::string(language) + ".lng"), std::string::npos) << result.err;
    }
}

TEST(CliUnusableInput, AJobForAProjectPathXmlCannotCarryIsRefusedAndNothingIsWritten)
{
    // These project names contain bytes that the job XML cannot carry. The error must name the
    // Ope_FileName field, and the existing Ethernet_Update.xml must keep its content.
    for (const char* project : {"plant\x01", "plant\xE4"}) {
        test::TempDir base;
        std::filesystem::create_directories(base / "PROJECTS" / project);
        test::write_text(base / "Ethernet_Update.xml", "<old/>");
        const auto result = test::run_cli({"--base-dir", base.path().string(), "write-job",
                                           (base / "PROJECTS" / project).string(), "--ip", "10.0.0.9"});
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_NE(result.err.find("Ope_FileName"), std::string::npos) << result.err;
        EXPECT_EQ(test::read_text(base / "Ethernet_Update.xml"), "<old/>");
    }
}

TEST(CliUnusableInput, AGsdmlUserPartCannotLeaveTheOutputFolder)
{
    test::TempDir base;
    std::filesystem::create_directories(base / "plant");
    std::filesystem::create_directories(base / "out");
    // Each user part would either reach outside the output folder or form an unusable file name,
    // and each must be refused with a message that mentions the user part.
    for (const char* user_part : {"../escape", "a/b", "..", " lead", "x\x01"}) {
        const auto result =
            test::run_cli({"--base-dir", base.path().string(), "generate", "gsdml", (base / "plant").string(), "-o",
                           (base / "out").string(), "--user-part", user_part, "--now", "2024-01-05 10:00"});
        EXPECT_EQ(result.exit_code, 2) << user_part;
        EXPECT_NE(result.err.find("user part"), std::string::npos) << result.err;
    }
    // out stays empty, and base still holds only plant and out, so nothing was written beside
    // them.
    EXPECT_TRUE(std::filesystem::is_empty(base / "out"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base.path()), {}), 2);
}

} // namespace
