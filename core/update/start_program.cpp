#include "core/update/process_launcher.h"

namespace mirvane {

ToolRun Start_Program(ProcessLauncher& launcher, MsClock& clock, const std::filesystem::path& program,
                      std::int64_t limit_ms, const std::function<void()>& between_polls)
{
    ToolRun run;
    run.status = launcher.start(program);
    if (!run.status) return run;
    const std::int64_t t0 = clock.now_ms();
    for (;;) {
        if (!launcher.running()) {
            run.outcome = ToolWait::Exited;
            return run;
        }
        if (clock.now_ms() - t0 >= limit_ms) {
            run.outcome = ToolWait::TimedOut;
            return run;
        }
        if (between_polls) between_polls();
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
