#pragma once

#include "core/base/status.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// One ICMP echo: what came back within the time-out.
struct EchoReply {
    enum class Kind {
        Answered, // a reply arrived; `data_bytes` may still be 0
        TimedOut, // nothing came back in time (or an error reply)
        Unusable, // the address text is not a dotted IPv4 address, or no socket
    };
    Kind kind = Kind::TimedOut;
    std::size_t data_bytes = 0;
    std::string error;                        // for Unusable, in English
    std::vector<MessagePiece> error_pieces{}; // `error` in pieces, to show it in any language
};

// Sends ICMP echo requests. The address is given as text and never resolved
// through a name service.
class EchoClient {
public:
    virtual ~EchoClient() = default;
    // One echo request to `address` carrying `payload`; waits for the reply up
    // to `timeout`.
    virtual EchoReply echo(const std::string& address, std::string_view payload, std::chrono::milliseconds timeout) = 0;
};

// The platform's echo client (POSIX: an unprivileged ICMP datagram socket
// where the system allows it, a raw socket otherwise).
std::unique_ptr<EchoClient> make_system_echo_client();

// "A.B.C.D" with four decimal fields of 0 to 255; nothing else.
std::optional<std::array<std::uint8_t, 4>> parse_dotted_ipv4(std::string_view text);

} // namespace mirvane
