#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

namespace mirvane::test {

// What the simulated adapter does wrong, if anything.
enum class AdapterFault {
    None,
    OwnerConflict,    // Forward Open: 0x01/0x0106
    RpiUnsupported,   // Forward Open: 0x01/0x0111
    IdentityMismatch, // Forward Open: 0x01/0x0114
    Garbage,          // the first SendRRData answer is random bytes
    CloseMidReply,    // the first SendRRData answer stops after 10 bytes and the connection closes
    HugeLength,       // the first SendRRData answer announces 65535 bytes
    TruncatedReply,   // the first SendRRData answer sends half its body, then nothing
    NoAnswer,         // accepts TCP but answers nothing, on TCP or UDP
    Refused,          // nothing listens on TCP; UDP stays silent
};

// One adapter: identity, assemblies (connection point -> data size) and the
// header sizes it expects on its I/O connections.
struct AdapterConfig {
    std::string address = "127.0.0.1"; // loopback only
    std::uint16_t port = 44818;
    std::uint16_t vendor = 1234;
    std::uint16_t device_type = 12;
    std::uint16_t product_code = 4321;
    std::uint8_t major_revision = 2;
    std::uint8_t minor_revision = 7;
    std::uint32_t serial = 0x00C0FFEE;
    std::string product_name = "Sim Adapter";
    std::map<std::uint16_t, std::uint16_t> assemblies = {{100, 32}, {101, 32}};
    bool serves_assembly_attributes = true; // false: Get_Attribute_Single is not supported at all
    bool has_size_attribute = true;         // false: attribute 4 is refused, attribute 3 gives the data
    int header_o_t = 4;                     // 32-bit run/idle header
    int header_t_o = 0;
    AdapterFault fault = AdapterFault::None;
    bool answers_udp_identity = true;
    int udp_identity_delay_ms = 0;
    std::string udp_identity_from;             // another loopback source for the UDP answer; empty = `address`
    int production_interval_ms = 0;            // 0 = the RPI asked for
    std::chrono::milliseconds lifetime{20000}; // it stops by itself after this
};

// A small EtherNet/IP adapter on one loopback address, on its own thread.
class AdapterSimulator {
public:
    explicit AdapterSimulator(AdapterConfig config);
    ~AdapterSimulator();
    AdapterSimulator(const AdapterSimulator&) = delete;
    AdapterSimulator& operator=(const AdapterSimulator&) = delete;

    int forward_opens() const { return forward_opens_; }
    int forward_closes() const { return forward_closes_; }
    int sessions_registered() const { return sessions_registered_; }
    int sessions_unregistered() const { return sessions_unregistered_; }
    int open_connections() const { return open_connections_; }

private:
    void serve();

    AdapterConfig config_;
    std::atomic<bool> stop_{false};
    std::atomic<int> forward_opens_{0};
    std::atomic<int> forward_closes_{0};
    std::atomic<int> sessions_registered_{0};
    std::atomic<int> sessions_unregistered_{0};
    std::atomic<int> open_connections_{0};
    int tcp_listener_ = -1;
    int udp_ = -1;
    int udp_other_ = -1;
    std::thread thread_;
};

} // namespace mirvane::test
