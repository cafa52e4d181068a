#pragma once

#include <cstdint>

namespace mirvane {

// Milliseconds since some fixed moment, and a pause; tests pass a fake.
class MsClock {
public:
    virtual ~MsClock() = default;
    virtual std::int64_t now_ms() = 0;
    virtual void sleep_ms(std::int64_t ms) = 0;
};

// The steady (monotonic) clock of the system.
MsClock& steady_ms_clock();

} // namespace mirvane
