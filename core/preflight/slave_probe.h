#pragma once

#include "core/preflight/cip_frames.h"
#include "core/preflight/eip_network.h"
#include "core/preflight/slave_rows.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirvane {

enum class Verdict { Ok, Warn, Fail, Unreachable, Busy };

// `ok`, `warn`, `fail`, `unreachable`, `busy`.
const char* verdict_name(Verdict verdict);

// What decided the verdict; the report's fields below give its particulars.
enum class Finding {
    Opened,           // ok: T>O data came at the RPI
    SlowData,         // warn: T>O data much slower than the RPI
    NoData,           // warn: the connection opened but no T>O data came
    WrongDataSize,    // warn: T>O data of another size than agreed
    SizeExpected,     // fail: size refused, the slave named the size it expects
    SizeRefused,      // fail: size refused without the expected size
    PointRefused,     // fail: connection point or instance not accepted
    Owned,            // busy: owned by another scanner
    NoFreeConnection, // busy: connection in use or none left
    RpiRefused,       // fail: RPI not supported
    IdentityMismatch, // fail: electronic key mismatch
    NoAnswer,         // unreachable: nothing answered in time
    Refused,          // unreachable: TCP connection refused
    BadReply,         // fail: an answer that is not valid EtherNet/IP
    CutReply,         // fail: an answer that stopped before its end
    StatusRefused,    // fail: a request refused with another status
    SliceBeyond,      // fail: Start + Num beyond the slave's assembly
    UnusableAddress,  // fail: an address no slave can have; nothing was sent
    Cancelled,        // the run was cancelled during this slave
};

// One step of the sequence: what was sent, how it ended, how long it took.
struct ProbeStep {
    std::string name;
    std::string outcome;
    std::int64_t ms = 0;
};

enum class Direction { TtoO, OtoT };

struct SlaveReport {
    SlaveRow slave;
    Verdict verdict = Verdict::Fail;
    Finding finding = Finding::NoAnswer;
    std::string status = "-"; // CIP status of the deciding reply: 0xGG/0xEEEE, 0xGG or -
    std::optional<eip::Identity> identity;
    std::optional<std::uint16_t> assembly_t_o; // data sizes read from the slave
    std::optional<std::uint16_t> assembly_o_t;

    // Particulars of the finding.
    std::string failed_step;               // BadReply, CutReply, StatusRefused
    std::string fault;                     // BadReply: what was wrong, in protocol terms
    Direction direction = Direction::OtoT; // sizes and slices
    std::uint16_t requested_size = 0;      // connection size asked for, that direction
    std::uint16_t expected_size = 0;       // SizeExpected
    std::size_t packets = 0;               // T>O packets seen while watching
    std::int64_t watched_ms = 0;
    std::int64_t mean_interval_ms = 0;
    std::size_t received_size = 0; // WrongDataSize
    bool outside_subnet = false;   // NoAnswer, Refused: not in the converter's subnet

    std::vector<ProbeStep> steps;
    std::int64_t total_ms = 0;
};

struct ProbeOptions {
    std::uint16_t port = eip::kDefaultPort;
    int timeout_ms = 3000; // per slave, up to the Forward Close
    std::uint16_t originator_vendor = 0xFFFF;
    std::uint32_t originator_serial = 0x4D495256;
    ConverterAddress converter;
};

// Checks one slave: identity, session, assembly sizes, slices, the I/O
// connection and its T>O data; the connection and the session are always
// closed again. Returns early, as Cancelled, once `cancel` is set.
SlaveReport probe_slave(EipNetwork& network, const SlaveRow& slave, const ProbeOptions& options,
                        const std::atomic<bool>* cancel = nullptr);

} // namespace mirvane
