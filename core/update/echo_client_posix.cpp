// ICMP echo over POSIX sockets. Windows would need its own implementation
// (IcmpSendEcho) behind the same interface.
#if !defined(_WIN32)

#include "core/update/echo_client.h"

#include "core/base/file_messages.h"
#include "core/update/update_messages.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

namespace mirvane {
namespace {

// ICMP type codes: 8 is an echo request and 0 an echo reply. The header is 8 bytes: type, code,
// checksum, identifier and sequence.
constexpr std::uint8_t kEchoRequest = 8;
constexpr std::uint8_t kEchoReply = 0;
constexpr std::size_t kIcmpHeader = 8;

// Sums the big-endian 16-bit words, padding an odd last byte with a zero low byte, folds the
// carries back in and returns the complement. Words 0x0800 and 0x0001 sum to 0x0801, which gives
// 0xF7FE.
std::uint16_t internet_checksum(const std::vector<std::uint8_t>& bytes)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        sum += static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    if (bytes.size() % 2) sum += static_cast<std::uint32_t>(bytes.back() << 8);
    while (sum >> 16)
        sum = (sum & 0xFFFFu) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

// Owns the descriptor and closes it on every return path. Because it cannot be copied, the
// descriptor is closed once.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

EchoReply unusable(std::vector<MessagePiece> pieces)
{
    const Status status = Status::failure(std::move(pieces));
    // The reply carries the message both as English text and as pieces, both taken from one
    // Status.
    return {EchoReply::Kind::Unusable, 0, status.message, status.pieces};
}

class PosixEchoClient final : public EchoClient {
public:
    EchoReply echo(const std::string& address, std::string_view payload, std::chrono::milliseconds timeout) override
    {
        const auto octets = parse_dotted_ipv4(address);
        // The address is checked before any socket is opened.
        if (!octets) return unusable({"\"" + address + "\"", update_messages::kNotAnIpv4Address});

        // A datagram ICMP socket needs no privilege where ping_group_range
        // allows it; otherwise a raw socket (CAP_NET_RAW).
        bool raw = false;
        int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (fd < 0) {
            // raw is kept because a raw socket's replies begin with the IP header and do not have
            // their identifier filtered.
            raw = true;
            fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        }
        if (fd < 0) return unusable({update_messages::kNoIcmpSocket, std::strerror(errno)});
        const Socket socket(fd);

        sockaddr_in target{};
        target.sin_family = AF_INET;
        std::memcpy(&target.sin_addr.s_addr, octets->data(), 4);

        // The identifier is the low 16 bits of the process id. It and the sequence are written
        // big-endian into bytes 4-7.
        const std::uint16_t id = static_cast<std::uint16_t>(::getpid());
        // Shared across calls on this client: the first echo uses 1, and after 65535 the sequence
        // wraps to 0.
        const std::uint16_t sequence = ++sequence_;
        std::vector<std::uint8_t> packet(kIcmpHeader + payload.size(), 0);
        packet[0] = kEchoRequest;
        packet[4] = static_cast<std::uint8_t>(id >> 8);
        packet[5] = static_cast<std::uint8_t>(id);
        packet[6] = static_cast<std::uint8_t>(sequence >> 8);
        packet[7] = static_cast<std::uint8_t>(sequence);
        std::memcpy(packet.data() + kIcmpHeader, payload.data(), payload.size());
        // The checksum is computed while bytes 2-3 are still zero, as the sum requires.
        const std::uint16_t sum = internet_checksum(packet);
        packet[2] = static_cast<std::uint8_t>(sum >> 8);
        packet[3] = static_cast<std::uint8_t>(sum);

        if (::sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) <
            0) {
            const int error = errno;
            // No route to the device is the same outcome as silence.
            if (error == ENETUNREACH || error == EHOSTUNREACH || error == EHOSTDOWN) return {};
            return unusable({update_messages::kCannotSendTo, address, file_messages::Reason, std::strerror(error)});
        }
        return wait_for_reply(fd, raw, target.sin_addr.s_addr, id, sequence, timeout);
    }

private:
    static EchoReply wait_for_reply(int fd, bool raw, std::uint32_t from, std::uint16_t id, std::uint16_t sequence,
                                    std::chrono::milliseconds timeout)
    {
        // One deadline covers the whole wait, so packets that are discarded do not extend it. The
        // remaining time is recomputed on each pass.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::vector<std::uint8_t> buffer(65536);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // duration_cast truncates, so 0.9 ms left counts as 0 and ends the wait as TimedOut.
            if (left.count() <= 0) return {};
            pollfd wait{fd, POLLIN, 0};
            const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
            // An interrupted poll is retried with the recomputed time.
            if (ready < 0 && errno == EINTR) continue;
            // 0 means poll ran out of time; a negative result other than EINTR also ends the wait
            // as TimedOut.
            if (ready <= 0) return {};

            sockaddr_in source{};
            socklen_t source_size = sizeof source;
            const ssize_t got =
                ::recvfrom(fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&source), &source_size);
            if (got <= 0) continue;
            std::size_t start = 0;
            // The low four bits of the first byte count the header in 4-byte words, so 0x45 gives
            // 20 bytes.
            if (raw) start = static_cast<std::size_t>(buffer[0] & 0x0F) * 4; // skip the IP header
            if (static_cast<std::size_t>(got) < start + kIcmpHeader) continue;
            const std::uint8_t* icmp = buffer.data() + start;
            const auto reply_id = static_cast<std::uint16_t>(icmp[4] << 8 | icmp[5]);
            const auto reply_sequence = static_cast<std::uint16_t>(icmp[6] << 8 | icmp[7]);
            // A datagram socket's kernel rewrites and filters the identifier itself.
            if (icmp[0] != kEchoReply || reply_sequence != sequence || (raw && reply_id != id) ||
                source.sin_addr.s_addr != from)
                continue;
            // A raw reply of 60 bytes with a 20-byte IP header carries 60 - 20 - 8 = 32 data
            // bytes.
            return {EchoReply::Kind::Answered, static_cast<std::size_t>(got) - start - kIcmpHeader, {}};
        }
    }

    std::atomic<std::uint16_t> sequence_{0};
};

} // namespace

// Every call returns a new client with its own sequence counter starting at 0.
std::unique_ptr<EchoClient> make_system_echo_client()
{
    return std::make_unique<PosixEchoClient>();
}

} // namespace mirvane

#endif
