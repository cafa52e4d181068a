/*
 * Runs start_program with the real process launcher and steady clock against a shell script
 * written at update_tool_path. The cases cover a normal run, exit codes and signals, a tool that
 * outlives the wait limit, and a missing tool. start_program takes the launcher, a clock, the tool
 * path, a limit in milliseconds and an optional callback called between polls. It returns a
 * ToolRun holding the outcome, how the tool ended, the time waited and a status.
 */
#include "core/update/process_launcher.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>

using namespace mirvane;

namespace {

// A shell script made executable: the stand-in for the update tool.
std::filesystem::path stand_in_tool(const test::TempDir& dir, const std::string& body)
{
    // The file inside the folder is named Ethernet_Update, as checked below.
    const auto tool = update_tool_path(dir.path());
    test::write_text(tool, "#!/bin/sh\n" + body + "\n");
    // owner_all replaces the permissions with read, write and execute for the owner only, enough
    // to run the script through its #! line.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    return tool;
}

TEST(StartProgram, ToolThatExitsEndsTheWait)
{
    test::TempDir dir;
    // The script writes ran.txt beside itself through dirname of $0, which shows that it really
    // ran and not just that the launch returned.
    const auto tool = stand_in_tool(dir, "echo ran > \"$(dirname \"$0\")/ran.txt\"");
    EXPECT_EQ(tool.filename(), "Ethernet_Update");
    const auto launcher = make_system_process_launcher();
    int polls = 0;
    const ToolRun run = start_program(*launcher, steady_ms_clock(), tool, 10000, [&polls](std::int64_t) { ++polls; });
    EXPECT_TRUE(run.status.ok) << run.status.message;
    EXPECT_EQ(run.outcome, ToolWait::Exited);
    EXPECT_EQ(test::read_text(dir / "ran.txt"), "ran\n");
}

TEST(StartProgram, HowTheToolEndedIsReported)
{
    const struct {
        const char* body;
        ToolExit::Kind kind;
        int code;
    } rows[] = {
        {"exit 0", ToolExit::Kind::Normal, 0},
        {"exit 3", ToolExit::Kind::ExitCode, 3},
        {"kill -TERM $$", ToolExit::Kind::Signal, SIGTERM},
    };
    for (const auto& row : rows) {
        test::TempDir dir;
        const auto launcher = make_system_process_launcher();
        const ToolRun run = start_program(*launcher, steady_ms_clock(), stand_in_tool(dir, row.body), 10000);
        EXPECT_EQ(run.outcome, ToolWait::Exited) << row.body;
        EXPECT_EQ(run.exit.kind, row.kind) << row.body;
        EXPECT_EQ(run.exit.code, row.code) << row.body;
    }
}

TEST(StartProgram, ToolThatOutlivesTheLimitIsLeftRunning)
{
    test::TempDir dir;
    // exec keeps the shell's process id for sleep, so pid.txt names the process that is still
    // running and the test can end it afterwards.
    const auto tool = stand_in_tool(dir, "echo $$ > \"$(dirname \"$0\")/pid.txt\"; exec sleep 30");
    const auto launcher = make_system_process_launcher();
    int polls = 0;
    const ToolRun run = start_program(*launcher, steady_ms_clock(), tool, 300, [&polls](std::int64_t) { ++polls; });
    EXPECT_EQ(run.outcome, ToolWait::TimedOut);
    EXPECT_GT(polls, 5) << "the caller is called between polls, so it can repaint";
    EXPECT_GE(run.waited_ms, 300);
    // TimedOut leaves the process alive, so the test kills it itself and no sleep is left behind.
    EXPECT_TRUE(launcher->running()) << "the tool is not stopped";
    const int pid = std::stoi(test::read_text(dir / "pid.txt"));
    ::kill(pid, SIGTERM);
}

TEST(StartProgram, MissingToolIsReportedWithItsPath)
{
    test::TempDir dir;
    const auto launcher = make_system_process_launcher();
    // No script was written, so nothing starts, and the status message carries the full path.
    const ToolRun run = start_program(*launcher, steady_ms_clock(), update_tool_path(dir.path()), 1000);
    EXPECT_EQ(run.outcome, ToolWait::NotStarted);
    EXPECT_FALSE(run.status.ok);
    EXPECT_NE(run.status.message.find(update_tool_path(dir.path()).string()), std::string::npos) << run.status.message;
}

} // namespace
