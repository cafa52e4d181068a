#pragma once

#include "core/update/echo_client.h"
#include "core/update/ms_clock.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace mirvane {

inline constexpr std::chrono::milliseconds kEchoTimeout{400};
inline constexpr std::int64_t kCheckLimitMs = 5000;
inline constexpr int kAnswersNeeded = 2;

// Outcome of the device check. `ping_res`: 0 no reply yet, 1 the last echo was
// answered with data, 2 the last echo timed out or came back empty.
struct PingResult {
    bool answered = false;
    int ping_res = 0;
    int echoes_sent = 0;
    std::string error;                        // the address could not be used
    std::vector<MessagePiece> error_pieces{}; // `error` in pieces, to show it in any language
};

// Echoes `address` until two requests have been answered or 5 s have passed;
// each echo waits at most 400 ms (less when the 5 s would be exceeded), and an
// echo that ends early without an answer is followed by a pause up to its
// 400 ms, so no more than about twelve requests go out. The device counts as
// found when the last echo was answered with data.
PingResult send_ping(EchoClient& client, MsClock& clock, const std::string& address);

} // namespace mirvane
