#pragma once

#include "core/base/status.h"
#include "core/update/ms_clock.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace mirvane {

// How a program ended: on its own with exit code 0, with another exit
// code, or stopped by a signal (`code` is then the signal's number).
struct ToolExit {
    enum class Kind { Normal, ExitCode, Signal };
    Kind kind = Kind::Normal;
    int code = 0;

    static ToolExit from_code(int code) { return {code == 0 ? Kind::Normal : Kind::ExitCode, code}; }
};

// Starts a program and tells whether it still runs; tests pass a fake.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts `program` without arguments; on failure the text names the path.
    virtual Status start(const std::filesystem::path& program) = 0;
    // Whether the program started last is still running.
    virtual bool running() = 0;
    // How the program started last ended, once running() has said false.
    // A launcher that cannot tell says it ended normally.
    virtual ToolExit last_exit() const { return {}; }
};

// POSIX: posix_spawn and waitpid. A program left running when the wait ends
// is reaped later, never killed.
std::unique_ptr<ProcessLauncher> make_system_process_launcher();

inline constexpr std::int64_t kToolWaitLimitMs = 150000;
inline constexpr std::int64_t kToolPollMs = 10;

enum class ToolWait { Exited, TimedOut, NotStarted };

struct ToolRun {
    ToolWait outcome = ToolWait::NotStarted;
    Status status;              // why it did not start
    ToolExit exit;              // how it ended, for Exited
    std::int64_t waited_ms = 0; // from the start to the end of the wait
};

// Starts `program` and waits until it exits or `limit_ms` have passed, then
// returns and leaves it running. `between_polls` runs every 10 ms and is
// given the milliseconds waited so far.
ToolRun start_program(ProcessLauncher& launcher, MsClock& clock, const std::filesystem::path& program,
                      std::int64_t limit_ms, const std::function<void(std::int64_t waited_ms)>& between_polls = {});

// The update tool's path in `exe_dir`: Ethernet_Update.exe on Windows,
// Ethernet_Update elsewhere.
std::filesystem::path update_tool_path(const std::filesystem::path& exe_dir);

} // namespace mirvane
