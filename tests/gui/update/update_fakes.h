#pragma once

#include "core/update/echo_client.h"
#include "core/update/ms_clock.h"
#include "core/update/process_launcher.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace mirvane::test {

// A device that always gives the same reply; each echo may take real time so
// a check lasts long enough to press buttons meanwhile.
class FakeEcho final : public EchoClient {
public:
    EchoReply reply{EchoReply::Kind::Answered, 8, {}};
    int delay_ms = 0;
    std::atomic<int> calls{0};

    EchoReply echo(const std::string&, std::string_view, std::chrono::milliseconds) override
    {
        ++calls;
        if (delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        return reply;
    }
};

// Time that moves only when the check pauses.
class FakeClock final : public MsClock {
public:
    std::atomic<std::int64_t> now{0};
    std::int64_t now_ms() override { return now; }
    void sleep_ms(std::int64_t ms) override { now += ms; }
};

// Records what was started; every program runs for `run_ms` of real time
// (none by default) and then ends as `exit` says.
class FakeLauncher final : public ProcessLauncher {
public:
    std::vector<std::filesystem::path> started;
    ToolExit exit;
    std::int64_t run_ms = 0;

    Status start(const std::filesystem::path& program) override
    {
        started.push_back(program);
        started_at_ = std::chrono::steady_clock::now();
        return Status::success();
    }
    bool running() override
    {
        return std::chrono::steady_clock::now() - started_at_ < std::chrono::milliseconds(run_ms);
    }
    ToolExit last_exit() const override { return exit; }

private:
    std::chrono::steady_clock::time_point started_at_;
};

} // namespace mirvane::test
