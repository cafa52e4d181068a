/*
 * Provides the real MsClock: milliseconds from std::chrono::steady_clock, which never goes
 * backwards, and a sleep on the calling thread.
 */
#include "core/update/ms_clock.h"

#include <chrono>
#include <thread>

namespace mirvane {
namespace {

class SteadyMsClock final : public MsClock {
public:
    std::int64_t now_ms() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleep_ms(std::int64_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

} // namespace

MsClock& steady_ms_clock()
{
    // One shared instance, built on first use.
    static SteadyMsClock clock;
    return clock;
}

} // namespace mirvane
