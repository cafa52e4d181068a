#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mirvane {

using Deadline = std::chrono::steady_clock::time_point;

// How one socket operation ended.
enum class NetResult {
    Done,
    TimedOut, // the deadline passed first
    Closed,   // the peer closed the stream
    Refused,  // the peer refused the connection
    Failed,   // any other socket error
};

// A connected TCP stream. Every call returns by its deadline.
class StreamLink {
public:
    virtual ~StreamLink() = default;
    virtual NetResult send_all(std::span<const std::uint8_t> bytes, Deadline deadline) = 0;
    // Fills `buffer` completely, or says why not; `got` counts what arrived.
    virtual NetResult receive_exact(std::span<std::uint8_t> buffer, Deadline deadline, std::size_t& got) = 0;
    // This end's dotted IPv4 address.
    virtual std::string local_address() const = 0;
};

// A UDP socket bound to a local address and a port the system chose.
class DatagramLink {
public:
    virtual ~DatagramLink() = default;
    virtual NetResult send_to(const std::string& address, std::uint16_t port, std::span<const std::uint8_t> bytes) = 0;
    // One datagram (at most 64 KiB) from anyone; `from` is its dotted sender.
    virtual NetResult receive(std::vector<std::uint8_t>& datagram, std::string& from, Deadline deadline) = 0;
    virtual std::uint16_t local_port() const = 0;
};

// Opens sockets. Addresses are dotted IPv4 texts, never resolved by name.
class EipNetwork {
public:
    virtual ~EipNetwork() = default;
    virtual std::unique_ptr<StreamLink> connect(const std::string& address, std::uint16_t port, Deadline deadline,
                                                NetResult& why) = 0;
    // `local_address` empty = any.
    virtual std::unique_ptr<DatagramLink> open_datagram(const std::string& local_address, NetResult& why) = 0;
};

// The platform's sockets: non-blocking, waited on with poll up to each deadline.
std::unique_ptr<EipNetwork> make_system_eip_network();

} // namespace mirvane
