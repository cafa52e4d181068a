/*
 * Starts a program and polls it on the given clock until it exits or the limit passes, and names
 * the update tool's file per platform.
 */
#include "core/update/process_launcher.h"

namespace mirvane {

ToolRun start_program(ProcessLauncher& launcher, MsClock& clock, const std::filesystem::path& program,
                      std::int64_t limit_ms, const std::function<void(std::int64_t waited_ms)>& between_polls)
{
    ToolRun run;
    run.status = launcher.start(program);
    // A failed start returns NotStarted with the launcher's status.
    if (!run.status) return run;
    const std::int64_t t0 = clock.now_ms();
    for (;;) {
        // The exit is checked before the limit, so a tool that ends just as the limit passes
        // counts as Exited.
        run.waited_ms = clock.now_ms() - t0;
        if (!launcher.running()) {
            run.outcome = ToolWait::Exited;
            run.exit = launcher.last_exit();
            return run;
        }
        if (run.waited_ms >= limit_ms) {
            run.outcome = ToolWait::TimedOut;
            return run;
        }
        if (between_polls) between_polls(run.waited_ms);
        clock.sleep_ms(kToolPollMs);
    }
}

std::filesystem::path update_tool_path(const std::filesystem::path& exe_dir)
{
#if defined(_WIN32)
    return exe_dir / "Ethernet_Update.exe";
#else
    return exe_dir / "Ethernet_Update";
#endif
}

} // namespace mirvane
