/*
 * Simulates a network adapter on a loopback address for tests. The constructor binds a UDP socket
 * and, unless the Refused fault is set, a TCP listener, then starts a thread that repeatedly calls
 * Server::once until stopped or until config.lifetime passes. Each pass queues delayed UDP
 * identity replies, reads framed TCP requests (session register and unregister, identity,
 * request/reply messages) and sends a cyclic UDP packet for each opened connection. The
 * simulator's atomic counters are held by reference in Server, so tests can read opens, closes,
 * sessions and open connections while the thread runs. AdapterConfig's fault field selects one
 * kind of misbehaviour.
 */
#include "tests/support/adapter_simulator.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace mirvane::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

void put8(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
}
// All fields are little-endian: put16(b, 0x1234) appends 0x34 then 0x12, and put32 writes its low
// half first.
void put16(Bytes& b, std::uint32_t v)
{
    put8(b, v);
    put8(b, v >> 8);
}
void put32(Bytes& b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// A read that would run past the end yields 0 instead of touching memory out of range. Short
// requests therefore parse as zero fields.
std::uint16_t get16(const Bytes& b, std::size_t at)
{
    return at + 2 <= b.size() ? static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)) : 0;
}
std::uint32_t get32(const Bytes& b, std::size_t at)
{
    return get16(b, at) | (std::uint32_t{get16(b, at + 2)} << 16);
}

sockaddr_in loopback(const std::string& address, std::uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1 || (ntohl(a.sin_addr.s_addr) >> 24) != 127)
        throw std::invalid_argument("the adapter simulator listens on 127.0.0.0/8 only: " + address);
    return a;
}

// Sockets are non-blocking so that the accept and recv loops in Server stop as soon as nothing
// more is waiting. SO_REUSEADDR lets a new simulator bind a port that a previous one has just
// released.
int bound_socket(int type, const sockaddr_in& at)
{
    const int fd = ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
        ::close(fd);
        throw std::runtime_error("the adapter simulator cannot bind: " + std::string(std::strerror(errno)));
    }
    return fd;
}

// Builds the 24-byte header: command (2 bytes), body length (2), session (4), status 0 (4), the
// request's 8 bytes at offsets 12 to 19 echoed back (8), and options 0 (4). Every caller passes a
// request of at least 24 bytes, so the copy stays in range.
Bytes header(std::uint16_t command, std::uint32_t session, const Bytes& request, std::size_t body_size)
{
    Bytes h;
    put16(h, command);
    put16(h, static_cast<std::uint32_t>(body_size));
    put32(h, session);
    put32(h, 0);
    h.insert(h.end(), request.begin() + 12, request.begin() + 20); // sender context
    put32(h, 0);
    return h;
}

// Holds the instance, connection-point and attribute values found in a path. `ok` is false when
// the stated length runs past the data.
struct Segments {
    std::vector<std::uint16_t> instances;
    std::vector<std::uint16_t> points;
    std::vector<std::uint16_t> attributes;
    bool ok = true;
};

// Walks `words` 16-bit words from `at`. The top six bits of each first byte give the segment type.
// Low bits 0 mean a one-byte value (2 bytes in all); otherwise a 16-bit value follows a pad byte
// (4 bytes in all). For example, 0x24 0x05 gives instance 5, and 0x25 0x00 0x2C 0x01 gives
// instance 300. Other types are skipped by length only.
Segments read_path(const Bytes& b, std::size_t at, std::size_t words)
{
    Segments s;
    const std::size_t end = at + words * 2;
    if (end > b.size()) return {{}, {}, {}, false};
    while (at + 1 < end) {
        const std::uint8_t type = b[at] & 0xFC;
        std::uint16_t value = 0;
        if ((b[at] & 3) == 0) {
            value = b[at + 1];
            at += 2;
        } else {
            value = get16(b, at + 2);
            at += 4;
        }
        if (type == 0x24) s.instances.push_back(value);
        if (type == 0x2C) s.points.push_back(value);
        if (type == 0x30) s.attributes.push_back(value);
    }
    return s;
}

// `in` holds bytes received but not yet framed. `closing` marks the client for closing and removal
// at the end of the current pass.
struct Client {
    int fd = -1;
    Bytes in;
    bool closing = false;
};

// One opened connection's cyclic output. `serial` is what a later close matches on, `sequence`
// counts packets sent, and `next` is when the next packet is due.
struct Production {
    sockaddr_in to{};
    std::uint32_t connection_id = 0;
    std::uint16_t serial = 0;
    std::uint16_t size = 0;
    std::uint32_t sequence = 0;
    std::chrono::milliseconds interval{10};
    Clock::time_point next;
};

struct DelayedDatagram {
    Clock::time_point due;
    sockaddr_in to{};
    Bytes bytes;
};

class Server {
public:
    // Server closes the client sockets it accepted. The listener and UDP sockets stay with
    // AdapterSimulator, which closes them after the thread has been joined.
    Server(const AdapterConfig& c, int listener, int udp, int udp_other, std::atomic<int>& opens,
           std::atomic<int>& closes, std::atomic<int>& registered, std::atomic<int>& unregistered,
           std::atomic<int>& open_now)
        : c_(c), listener_(listener), udp_(udp), udp_other_(udp_other), opens_(opens), closes_(closes),
          registered_(registered), unregistered_(unregistered), open_now_(open_now)
    {
    }

    ~Server()
    {
        for (Client& client : clients_)
            ::close(client.fd);
    }

    // poll only waits up to 2 ms for activity; every step then runs regardless, because all
    // sockets are non-blocking. Closed clients are removed only after their buffered requests have
    // been handled. Delayed datagrams and productions are checked once per pass, which bounds
    // their timing to about the pass length.
    void once()
    {
        std::vector<pollfd> fds;
        if (listener_ >= 0) fds.push_back({listener_, POLLIN, 0});
        fds.push_back({udp_, POLLIN, 0});
        for (const Client& client : clients_)
            fds.push_back({client.fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), 2);
        if (listener_ >= 0) accept_clients();
        read_identity_requests();
        for (Client& client : clients_)
            read_client(client);
        std::erase_if(clients_, [](const Client& client) {
            if (client.closing) ::close(client.fd);
            return client.closing;
        });
        send_delayed();
        produce();
    }

private:
    // Accepts until accept4 fails, which for a non-blocking listener includes having no pending
    // connection.
    void accept_clients()
    {
        for (;;) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            clients_.push_back({fd, {}, false});
        }
    }

    // The reply holds one item with this layout: version 1; a big-endian socket address (family 2,
    // the configured port and the address bytes); 8 zero bytes; vendor, device type and product
    // code; major and minor revision; a zero status word; the serial; a length-prefixed product
    // name; and a final byte 3. The header uses session 0.
    Bytes identity_reply(const Bytes& request) const
    {
        Bytes item;
        put16(item, 1);
        const sockaddr_in at = loopback(c_.address, c_.port);
        // Unlike the rest of the packet, the socket address is big-endian, so the family and port
        // are written high byte first.
        put8(item, 0), put8(item, 2);
        item.push_back(static_cast<std::uint8_t>(c_.port >> 8)), item.push_back(static_cast<std::uint8_t>(c_.port));
        const auto* addr = reinterpret_cast<const std::uint8_t*>(&at.sin_addr);
        item.insert(item.end(), addr, addr + 4);
        item.resize(item.size() + 8, 0);
        put16(item, c_.vendor);
        put16(item, c_.device_type);
        put16(item, c_.product_code);
        put8(item, c_.major_revision);
        put8(item, c_.minor_revision);
        put16(item, 0);
        put32(item, c_.serial);
        put8(item, static_cast<std::uint32_t>(c_.product_name.size()));
        item.insert(item.end(), c_.product_name.begin(), c_.product_name.end());
        put8(item, 3);
        Bytes body;
        put16(body, 1);
        put16(body, 0x0C);
        put16(body, static_cast<std::uint32_t>(item.size()));
        body.insert(body.end(), item.begin(), item.end());
        Bytes packet = header(0x63, 0, request, body.size());
        packet.insert(packet.end(), body.begin(), body.end());
        return packet;
    }

    // Reads at most one datagram per pass. A failed read (negative n) or a datagram under 24 bytes
    // is ignored. Only command 0x63 is answered, and only when enabled and not under NoAnswer. The
    // reply is built now but sent by send_delayed after udp_identity_delay_ms.
    void read_identity_requests()
    {
        Bytes datagram(2048);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t n =
            ::recvfrom(udp_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
        if (n < 24) return;
        datagram.resize(static_cast<std::size_t>(n));
        if (get16(datagram, 0) != 0x63 || !c_.answers_udp_identity || c_.fault == AdapterFault::NoAnswer) return;
        delayed_.push_back(
            {Clock::now() + std::chrono::milliseconds(c_.udp_identity_delay_ms), from, identity_reply(datagram)});
    }

    // When udp_other_ exists, replies leave from that second address rather than the one that was
    // asked. Each datagram that is due is sent once and dropped.
    void send_delayed()
    {
        const auto now = Clock::now();
        std::erase_if(delayed_, [&](const DelayedDatagram& d) {
            if (d.due > now) return false;
            const int fd = udp_other_ >= 0 ? udp_other_ : udp_;
            ::sendto(fd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&d.to), sizeof d.to);
            return true;
        });
    }

    // Each due packet has item count 2: an address item 0x8002 of 8 bytes holding the connection
    // id and a pre-incremented sequence, then a data item 0xB1 of p.size bytes, which is the low
    // 16 bits of the sequence followed by p.size − 2 filler bytes 0x5A. For p.size 10 that is 8
    // filler bytes.
    void produce()
    {
        const auto now = Clock::now();
        for (Production& p : productions_) {
            if (p.next > now) continue;
            Bytes packet;
            put16(packet, 2);
            put16(packet, 0x8002);
            put16(packet, 8);
            put32(packet, p.connection_id);
            put32(packet, ++p.sequence);
            put16(packet, 0xB1);
            put16(packet, p.size);
            put16(packet, p.sequence);
            packet.resize(packet.size() + p.size - 2, 0x5A);
            ::sendto(udp_, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&p.to), sizeof p.to);
            // Advancing from the previous due time keeps a fixed cadence. A late pass sends only
            // one packet and catches up over the following passes. A zero interval sends one
            // packet every pass.
            p.next += p.interval;
        }
    }

    // Reads until recv returns 0 (end of stream) or fails, which for this non-blocking socket
    // includes having no more data.
    void read_client(Client& client)
    {
        std::uint8_t buffer[4096];
        bool ended = false;
        for (;;) {
            const ssize_t n = ::recv(client.fd, buffer, sizeof buffer, 0);
            ended = ended || n == 0;
            if (n <= 0) break;
            client.in.insert(client.in.end(), buffer, buffer + n);
        }
        // Requests that came before the end of the stream still count.
        while (!client.closing && client.in.size() >= 24 && client.in.size() >= 24u + get16(client.in, 2)) {
            // A frame is the 24-byte header plus the body length stored at offset 2. With length
            // 6, the 30-byte frame waits until all 30 bytes have arrived, and any incomplete tail
            // stays in `in`. Once `closing` is set, remaining frames are not handled.
            const Bytes request(client.in.begin(), client.in.begin() + 24 + get16(client.in, 2));
            client.in.erase(client.in.begin(), client.in.begin() + static_cast<std::ptrdiff_t>(request.size()));
            handle(client, request);
        }
        client.closing = client.closing || ended;
    }

    // MSG_NOSIGNAL keeps a send to a vanished client from raising SIGPIPE in the test process.
    void send(Client& client, const Bytes& bytes) { ::send(client.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Under NoAnswer, every TCP request is dropped without reply. An unknown command is ignored.
    void handle(Client& client, const Bytes& request)
    {
        if (c_.fault == AdapterFault::NoAnswer) return;
        const std::uint16_t command = get16(request, 0);
        if (command == 0x63) {
            send(client, identity_reply(request));
        } else if (command == 0x65) {
            ++registered_;
            // Session handles are 0x1000 plus the running count, so the first registration gets
            // 0x1001. The reply echoes the request's body.
            Bytes packet = header(0x65, 0x1000u + static_cast<std::uint32_t>(registered_), request, 4);
            packet.insert(packet.end(), request.begin() + 24, request.end());
            send(client, packet);
        } else if (command == 0x66) {
            ++unregistered_;
            client.closing = true;
        } else if (command == 0x6F) {
            send_rr_data(client, request);
        }
    }

    // Skips the 24-byte header, a 4-byte interface handle and a 2-byte timeout, then reads the
    // item count and the items. An item that runs past the request drops the whole request without
    // reply.
    void send_rr_data(Client& client, const Bytes& request)
    {
        // Interface handle, timeout, then the item list.
        std::size_t at = 24 + 6;
        const std::uint16_t count = get16(request, at);
        at += 2;
        Bytes message;
        std::optional<sockaddr_in> t_to;
        for (std::uint16_t i = 0; i < count && at + 4 <= request.size(); ++i) {
            const std::uint16_t type = get16(request, at);
            const std::uint16_t length = get16(request, at + 2);
            const auto begin = request.begin() + static_cast<std::ptrdiff_t>(at + 4);
            if (at + 4 + length > request.size()) return;
            if (type == 0xB2) message.assign(begin, begin + length);
            // A 16-byte 0x8001 item carries the socket address for the produced data. Its port and
            // address bytes are copied unchanged, keeping network order.
            if (type == 0x8001 && length == 16) {
                sockaddr_in a{};
                a.sin_family = AF_INET;
                std::memcpy(&a.sin_port, &*(begin + 2), 2);
                std::memcpy(&a.sin_addr, &*(begin + 4), 4);
                t_to = a;
            }
            at += 4 + length;
        }
        // With no message item, or one too short to hold service and path size, nothing is sent
        // back.
        if (message.size() < 2) return;
        const Bytes reply = route(client, message, t_to);

        // The reply body has interface handle 0, timeout 0, item count 2, an empty item of type 0,
        // then the 0xB2 item with the reply. The session is echoed from offset 4 of the request.
        Bytes body;
        put32(body, 0);
        put16(body, 0);
        put16(body, 2);
        put16(body, 0);
        put16(body, 0);
        put16(body, 0xB2);
        put16(body, static_cast<std::uint32_t>(reply.size()));
        body.insert(body.end(), reply.begin(), reply.end());
        Bytes packet = header(0x6F, get32(request, 4), request, body.size());
        packet.insert(packet.end(), body.begin(), body.end());
        send_maybe_faulty(client, packet);
    }

    // `faulted_` limits the configured fault to the first reply sent through here; later replies
    // pass unchanged. Garbage replaces each byte i with the low byte of 0xA5 ^ (i * 37).
    // CloseMidReply sends 10 bytes and closes. HugeLength sets the length field to 0xFFFF. Faults
    // not listed pass the packet unchanged.
    void send_maybe_faulty(Client& client, Bytes packet)
    {
        const AdapterFault fault = faulted_ ? AdapterFault::None : c_.fault;
        switch (fault) {
        case AdapterFault::Garbage:
            faulted_ = true;
            for (std::size_t i = 0; i < packet.size(); ++i)
                packet[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 37));
            break;
        case AdapterFault::CloseMidReply:
            faulted_ = true;
            packet.resize(10);
            client.closing = true;
            break;
        case AdapterFault::HugeLength:
            faulted_ = true;
            packet[2] = 0xFF;
            packet[3] = 0xFF;
            break;
        case AdapterFault::TruncatedReply:
            faulted_ = true;
            // Keeps the header and half of the body: a 60-byte packet becomes 24 + 18 = 42 bytes.
            packet.resize(24 + (packet.size() - 24) / 2);
            break;
        default:
            break;
        }
        send(client, packet);
    }

    // Layout: the service with its top bit set, a zero byte, the general status, the count of
    // extended words, those words little-endian, then the data. An extended list {0x0127, 14} adds
    // 0x27 0x01 0x0E 0x00.
    static Bytes mr_reply(std::uint8_t service, std::uint8_t general, const std::vector<std::uint16_t>& extended,
                          const Bytes& data = {})
    {
        Bytes r{static_cast<std::uint8_t>(service | 0x80), 0, general, static_cast<std::uint8_t>(extended.size())};
        for (std::uint16_t word : extended)
            put16(r, word);
        r.insert(r.end(), data.begin(), data.end());
        return r;
    }

    // message[0] is the service and message[1] the path size in words. The data begins after the
    // path, clipped to the message size. Service 0x0E is served only when
    // serves_assembly_attributes is set; otherwise it falls through to general status 0x08 like
    // any unknown service.
    Bytes route(Client& client, const Bytes& message, const std::optional<sockaddr_in>& t_to)
    {
        const std::uint8_t service = message[0];
        const std::size_t path_words = message[1];
        const Segments path = read_path(message, 2, path_words);
        const Bytes data(message.begin() + static_cast<std::ptrdiff_t>(std::min(message.size(), 2 + path_words * 2)),
                         message.end());
        if (!path.ok) return mr_reply(service, 0x04, {});
        if (service == 0x0E && c_.serves_assembly_attributes) return get_attribute(path);
        if (service == 0x54 || service == 0x5B) return forward_open(client, service, data, t_to);
        if (service == 0x4E) return forward_close(data);
        return mr_reply(service, 0x08, {});
    }

    // The first instance is looked up in `assemblies`, whose value is the assembly's size in
    // bytes. Attribute 4 returns that size as a 16-bit value, but only when has_size_attribute is
    // set. Attribute 3 returns that many zero bytes, and anything else gets 0x14.
    Bytes get_attribute(const Segments& path) const
    {
        if (path.instances.empty() || path.attributes.empty()) return mr_reply(0x0E, 0x04, {});
        const auto assembly = c_.assemblies.find(path.instances[0]);
        if (assembly == c_.assemblies.end()) return mr_reply(0x0E, 0x05, {});
        if (path.attributes[0] == 4 && c_.has_size_attribute) {
            Bytes size;
            put16(size, assembly->second);
            return mr_reply(0x0E, 0, {}, size);
        }
        if (path.attributes[0] == 3) return mr_reply(0x0E, 0, {}, Bytes(assembly->second, 0));
        return mr_reply(0x0E, 0x14, {});
    }

    // Every attempt counts in opens_, including refused ones. The large variant uses 4-byte
    // connection-parameter fields instead of 2-byte ones. Each field after the O>T parameters
    // therefore shifts by 2, and the minimum data length is 36 or 40 bytes.
    Bytes forward_open(Client& client, std::uint8_t service, const Bytes& d, const std::optional<sockaddr_in>& t_to)
    {
        ++opens_;
        const bool large = service == 0x5B;
        const std::size_t p = large ? 4 : 2;
        // tick, ticks, O>T id, T>O id, serial, vendor, originator serial, multiplier, 3 reserved,
        // O>T RPI, O>T parameters, T>O RPI, T>O parameters, transport, path size, path.
        if (d.size() < 32 + 2 * p) return mr_reply(service, 0x13, {});
        // Offsets follow the layout listed above: T>O id at 6, serial at 10, vendor at 12,
        // originator serial at 14, O>T RPI at 22, O>T parameters at 26, T>O parameters at 30 + p,
        // path size at 31 + 2p.
        const std::uint32_t t_o_id = get32(d, 6);
        const std::uint16_t serial = get16(d, 10);
        const std::uint16_t vendor = get16(d, 12);
        const std::uint32_t originator = get32(d, 14);
        const std::uint32_t rpi = get32(d, 22);
        // The size is the low 9 bits of a small parameter field or the low 16 bits of a large one.
        const std::uint32_t o_t_size = large ? get32(d, 26) & 0xFFFF : get16(d, 26) & 0x1FF;
        const std::uint32_t t_o_size = large ? get32(d, 30 + p) & 0xFFFF : get16(d, 30 + p) & 0x1FF;
        const Segments path = read_path(d, 32 + 2 * p, d[31 + 2 * p]);

        Bytes error_data;
        put16(error_data, serial);
        put16(error_data, vendor);
        put32(error_data, originator);
        put16(error_data, 0);
        const auto refuse = [&](std::vector<std::uint16_t> extended) {
            return mr_reply(service, 0x01, extended, error_data);
        };

        if (c_.fault == AdapterFault::OwnerConflict) return refuse({0x0106});
        if (c_.fault == AdapterFault::RpiUnsupported) return refuse({0x0111});
        if (c_.fault == AdapterFault::IdentityMismatch) return refuse({0x0114});
        if (!path.ok || path.points.size() != 2) return refuse({0x0315});
        const auto o_t = c_.assemblies.find(path.points[0]);
        const auto t_o = c_.assemblies.find(path.points[1]);
        if (o_t == c_.assemblies.end() || t_o == c_.assemblies.end()) return refuse({0x0315});
        // The expected size is the assembly size plus the configured header plus 2. An 8-byte
        // assembly with header_o_t 4 expects 14. A mismatch is refused with the expected size as
        // the second extended word.
        const std::uint32_t o_t_expected = o_t->second + static_cast<std::uint32_t>(c_.header_o_t) + 2;
        const std::uint32_t t_o_expected = t_o->second + static_cast<std::uint32_t>(c_.header_t_o) + 2;
        if (o_t_size != o_t_expected) return refuse({0x0127, static_cast<std::uint16_t>(o_t_expected)});
        if (t_o_size != t_o_expected) return refuse({0x0128, static_cast<std::uint16_t>(t_o_expected)});

        // Without a 0x8001 item, data goes to the TCP peer's address at port 2222.
        Production production;
        if (t_to) {
            production.to = *t_to;
        } else {
            socklen_t size = sizeof production.to;
            ::getpeername(client.fd, reinterpret_cast<sockaddr*>(&production.to), &size);
            production.to.sin_port = htons(2222);
        }
        production.connection_id = t_o_id;
        production.serial = serial;
        production.size = static_cast<std::uint16_t>(t_o_size);
        // Without a positive production_interval_ms, the O>T RPI is taken in microseconds: 10000
        // gives 10 ms, and anything under 1000 gives 0.
        production.interval =
            std::chrono::milliseconds(c_.production_interval_ms > 0 ? c_.production_interval_ms : rpi / 1000);
        production.next = Clock::now() + production.interval;
        productions_.push_back(production);
        ++open_now_;

        // The O>T connection id is 0x7000 plus the serial. The T>O id, serial, vendor and
        // originator are echoed, the RPI is given for both directions, and the reply ends with a
        // zero word.
        Bytes ok;
        put32(ok, 0x7000u + serial);
        put32(ok, t_o_id);
        put16(ok, serial);
        put16(ok, vendor);
        put32(ok, originator);
        put32(ok, rpi);
        put32(ok, rpi);
        put16(ok, 0);
        return mr_reply(service, 0, {}, ok);
    }

    // Every production with the serial at offset 2 is removed, and open_now_ drops by the number
    // removed. When none matched, the reply has general status 0x01 with extended status 0x0107.
    Bytes forward_close(const Bytes& d)
    {
        ++closes_;
        const std::uint16_t serial = get16(d, 2);
        const auto before = productions_.size();
        std::erase_if(productions_, [serial](const Production& p) { return p.serial == serial; });
        open_now_ -= static_cast<int>(before - productions_.size());
        // Echoes the serial, vendor and originator serial (data bytes 2 to 9), followed by a zero
        // word.
        Bytes ok(d.begin() + 2, d.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(d.size(), 10)));
        put16(ok, 0);
        return mr_reply(
            0x4E, before == productions_.size() ? 0x01 : 0,
            before == productions_.size() ? std::vector<std::uint16_t>{0x0107} : std::vector<std::uint16_t>{}, ok);
    }

    // Refers to the simulator's config_, which outlives the Server because the thread running it
    // is joined in the simulator's destructor.
    const AdapterConfig& c_;
    int listener_;
    int udp_;
    int udp_other_;
    std::atomic<int>& opens_;
    std::atomic<int>& closes_;
    std::atomic<int>& registered_;
    std::atomic<int>& unregistered_;
    std::atomic<int>& open_now_;
    std::vector<Client> clients_;
    std::vector<Production> productions_;
    std::vector<DelayedDatagram> delayed_;
    bool faulted_ = false;
};

} // namespace

// UDP is bound to the same address and port as the TCP listener.
AdapterSimulator::AdapterSimulator(AdapterConfig config) : config_(std::move(config))
{
    const sockaddr_in at = loopback(config_.address, config_.port);
    udp_ = bound_socket(SOCK_DGRAM, at);
    // The second UDP socket takes any free port (port 0) on the udp_identity_from address.
    if (!config_.udp_identity_from.empty())
        udp_other_ = bound_socket(SOCK_DGRAM, loopback(config_.udp_identity_from, 0));
    // Under Refused, no listener is created, so TCP connection attempts find nothing listening on
    // the port.
    if (config_.fault != AdapterFault::Refused) {
        tcp_listener_ = bound_socket(SOCK_STREAM, at);
        ::listen(tcp_listener_, 8);
    }
    thread_ = std::thread([this] { serve(); });
}

// The thread is stopped and joined before the sockets are closed, so it never polls a closed
// descriptor.
AdapterSimulator::~AdapterSimulator()
{
    stop_ = true;
    thread_.join();
    for (int fd : {tcp_listener_, udp_, udp_other_})
        if (fd >= 0) ::close(fd);
}

// After the lifetime ends, the loop exits and the sockets stay open until destruction, but nothing
// is answered or produced any more.
void AdapterSimulator::serve()
{
    Server server(config_, tcp_listener_, udp_, udp_other_, forward_opens_, forward_closes_, sessions_registered_,
                  sessions_unregistered_, open_connections_);
    const auto end = Clock::now() + config_.lifetime;
    while (!stop_ && Clock::now() < end)
        server.once();
}

} // namespace mirvane::test
