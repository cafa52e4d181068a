/*
 * Implements EipNetwork on non-blocking POSIX IPv4 sockets. Each operation first tries the system
 * call, and on EAGAIN waits with poll through wait_for until the descriptor is ready or the
 * deadline passes, then tries again. connect and open_datagram build the socket inside an Fd and
 * release it into a PosixStream or PosixDatagram only on success, so a failure path closes it.
 * Errno values are folded into NetResult, with refusals, timeouts and peer closes told apart from
 * other errors.
 */
#include "core/preflight/eip_network.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mirvane {
namespace {

// A file descriptor closed with its owner.
class Fd {
public:
    // Holds -1 when empty; the destructor closes only non-negative descriptors, and copying is
    // deleted so no two owners close the same one.
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership without closing, leaving this Fd empty; used to hand a finished socket to
    // a link object.
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Milliseconds left for poll, clamped to 0..60000: a deadline already passed gives 0, one 90 s
// away gives 60000 and wait_for polls again for the rest. The cast truncates, so 0.7 ms left also
// gives 0.
int ms_until(Deadline deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() <= 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 60'000));
}

// Waits until `events` are ready on `fd` or the deadline passes.
NetResult wait_for(int fd, short events, Deadline deadline)
{
    // A poll timeout is believed only once the clock has really reached the deadline, since the
    // clamp or truncation in ms_until can end a wait early; interrupted waits are retried.
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, ms_until(deadline));
        if (n > 0) return NetResult::Done;
        if (n == 0) {
            if (std::chrono::steady_clock::now() >= deadline) return NetResult::TimedOut;
            continue;
        }
        if (errno != EINTR) return NetResult::Failed;
    }
}

bool make_address(const std::string& text, std::uint16_t port, sockaddr_in& out)
{
    out = {};
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    // An empty text means any local address; otherwise only a parsable dotted IPv4 text succeeds.
    // connect and send_to reject empty addresses first, so only binding uses the wildcard.
    return text.empty() ? (out.sin_addr.s_addr = htonl(INADDR_ANY), true)
                        : ::inet_pton(AF_INET, text.c_str(), &out.sin_addr) == 1;
}

std::string dotted(const in_addr& address)
{
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

int open_socket(int type)
{
    // Non-blocking so no call outlasts its deadline, and close-on-exec so child processes don't
    // inherit it.
    return ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

class PosixStream final : public StreamLink {
public:
    explicit PosixStream(int fd) : fd_(fd) {}

    NetResult send_all(std::span<const std::uint8_t> bytes, Deadline deadline) override
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // MSG_NOSIGNAL turns a write to a closed peer into EPIPE, reported as Closed, instead
            // of a SIGPIPE.
            const ssize_t n = ::send(fd_.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (const NetResult r = wait_for(fd_.get(), POLLOUT, deadline); r != NetResult::Done) return r;
                continue;
            }
            return errno == EPIPE || errno == ECONNRESET ? NetResult::Closed : NetResult::Failed;
        }
        return NetResult::Done;
    }

    NetResult receive_exact(std::span<std::uint8_t> buffer, Deadline deadline, std::size_t& got) override
    {
        // got keeps the count of bytes already in buffer even when the call ends early; an empty
        // buffer returns Done at once.
        got = 0;
        while (got < buffer.size()) {
            const ssize_t n = ::recv(fd_.get(), buffer.data() + got, buffer.size() - got, 0);
            if (n > 0) {
                got += static_cast<std::size_t>(n);
                continue;
            }
            if (n == 0) return NetResult::Closed;
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (const NetResult r = wait_for(fd_.get(), POLLIN, deadline); r != NetResult::Done) return r;
                continue;
            }
            return errno == ECONNRESET ? NetResult::Closed : NetResult::Failed;
        }
        return NetResult::Done;
    }

    std::string local_address() const override
    {
        sockaddr_in local{};
        socklen_t size = sizeof local;
        if (::getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&local), &size) != 0) return {};
        return dotted(local.sin_addr);
    }

private:
    Fd fd_;
};

class PosixDatagram final : public DatagramLink {
public:
    PosixDatagram(int fd, std::uint16_t port) : fd_(fd), port_(port) {}

    NetResult send_to(const std::string& address, std::uint16_t port, std::span<const std::uint8_t> bytes) override
    {
        sockaddr_in to{};
        // One sendto with no waiting: a full send buffer or a short write is reported as Failed.
        if (address.empty() || !make_address(address, port, to)) return NetResult::Failed;
        const ssize_t n =
            ::sendto(fd_.get(), bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        return n == static_cast<ssize_t>(bytes.size()) ? NetResult::Done : NetResult::Failed;
    }

    NetResult receive(std::vector<std::uint8_t>& datagram, std::string& from, Deadline deadline) override
    {
        for (;;) {
            // Resized to 64 KiB before each try so the largest UDP datagram fits, then cut to the
            // received length.
            datagram.resize(65536);
            sockaddr_in sender{};
            socklen_t size = sizeof sender;
            const ssize_t n =
                ::recvfrom(fd_.get(), datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&sender), &size);
            if (n >= 0) {
                datagram.resize(static_cast<std::size_t>(n));
                from = dotted(sender.sin_addr);
                return NetResult::Done;
            }
            datagram.clear();
            if (errno == EINTR) continue;
            // An ICMP error from an earlier send shows here; it is no datagram.
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != ECONNREFUSED) return NetResult::Failed;
            if (const NetResult r = wait_for(fd_.get(), POLLIN, deadline); r != NetResult::Done) return r;
        }
    }

    std::uint16_t local_port() const override { return port_; }

private:
    Fd fd_;
    std::uint16_t port_;
};

// Unreachable hosts and networks count as TimedOut together with ETIMEDOUT.
NetResult connect_error(int error)
{
    if (error == ECONNREFUSED) return NetResult::Refused;
    if (error == ETIMEDOUT || error == EHOSTUNREACH || error == ENETUNREACH) return NetResult::TimedOut;
    return NetResult::Failed;
}

class PosixNetwork final : public EipNetwork {
public:
    std::unique_ptr<StreamLink> connect(const std::string& address, std::uint16_t port, Deadline deadline,
                                        NetResult& why) override
    {
        // why starts as Failed so an unparsable address or a socket that can't be made reports
        // Failed.
        why = NetResult::Failed;
        sockaddr_in to{};
        if (address.empty() || !make_address(address, port, to)) return nullptr;
        Fd fd(open_socket(SOCK_STREAM));
        if (fd.get() < 0) return nullptr;
        // A non-blocking connect usually returns EINPROGRESS; writability then marks the handshake
        // finished and SO_ERROR tells whether it succeeded. An immediate success skips the wait.
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
            if (errno != EINPROGRESS) {
                why = connect_error(errno);
                return nullptr;
            }
            if (const NetResult r = wait_for(fd.get(), POLLOUT, deadline); r != NetResult::Done) {
                why = r;
                return nullptr;
            }
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0) {
                why = connect_error(error);
                return nullptr;
            }
        }
        why = NetResult::Done;
        return std::make_unique<PosixStream>(fd.release());
    }

    std::unique_ptr<DatagramLink> open_datagram(const std::string& local_address, NetResult& why) override
    {
        why = NetResult::Failed;
        Fd fd(open_socket(SOCK_DGRAM));
        sockaddr_in local{};
        // Port 0 lets the system choose; getsockname then reads the chosen port back, converted to
        // host order for local_port.
        if (fd.get() < 0 || !make_address(local_address, 0, local)) return nullptr;
        if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) return nullptr;
        socklen_t size = sizeof local;
        if (::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&local), &size) != 0) return nullptr;
        why = NetResult::Done;
        return std::make_unique<PosixDatagram>(fd.release(), ntohs(local.sin_port));
    }
};

} // namespace

std::unique_ptr<EipNetwork> make_system_eip_network()
{
    return std::make_unique<PosixNetwork>();
}

} // namespace mirvane
