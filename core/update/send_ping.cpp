/*
 * Checks that the device is reachable by repeating echoes within a 5 s budget. Only the last
 * echo's outcome decides, and an unusable address stops at once with the client's error.
 */
#include "core/update/send_ping.h"

#include <algorithm>

namespace mirvane {

PingResult send_ping(EchoClient& client, MsClock& clock, const std::string& address)
{
    PingResult result;
    const std::int64_t t0 = clock.now_ms();
    int answers = 0;
    for (;;) {
        const std::int64_t t1 = clock.now_ms();
        const std::int64_t left = kCheckLimitMs - (t1 - t0);
        if (left <= 0) break;
        // E.g. with 4800 ms spent, left is 200, so this echo waits 200 ms rather than 400.
        const std::int64_t wait = std::min<std::int64_t>(kEchoTimeout.count(), left);
        const EchoReply reply = client.echo(address, address, std::chrono::milliseconds(wait));
        ++result.echoes_sent;
        if (reply.kind == EchoReply::Kind::Unusable) {
            result.error = reply.error;
            result.error_pieces = reply.error_pieces;
            return result;
        }
        result.ping_res = (reply.kind == EchoReply::Kind::Answered && reply.data_bytes > 0) ? 1 : 2;
        // answers counts every answered echo, not consecutive ones, so answered, empty, answered
        // ends the loop on the third.
        if (result.ping_res == 1 && ++answers >= kAnswersNeeded) break;
        if (result.ping_res == 2) {
            const std::int64_t spent = clock.now_ms() - t1;
            // Pads a quick failure out to the echo's wait, keeping requests spaced.
            if (spent < wait) clock.sleep_ms(wait - spent);
        }
    }
    result.answered = result.ping_res == 1;
    return result;
}

} // namespace mirvane
