/*
 * Probes one EtherNet/IP slave step by step and returns a report of what it found. probe_slave
 * builds a Probe, whose run() walks a fixed sequence until some step decides the verdict: address
 * check, identity over UDP then TCP, session, assembly sizes, slice check, Forward Open, and
 * watching the T>O data. Afterwards run() always tries Forward Close and UnregisterSession. Every
 * step appends a timed ProbeStep, and decide() and the report fields carry the verdict and its
 * particulars. All TCP requests up to the data watch share one deadline set from timeout_ms, while
 * the closing requests get their own short budget.
 */
#include "core/preflight/slave_probe.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace mirvane {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::int64_t kIdentityUdpWaitMs = 750; // answers may come up to 0.5 s late
constexpr std::int64_t kCloseBudgetMs = 1000;    // Forward Close and UnregisterSession, after the row's own time
// Sent to the slave through the timeout multiplier, which is derived from this and the RPI.
constexpr std::uint32_t kConnectionTimeoutMs = 2000;
constexpr std::int64_t kMinWatchMs = 300;
constexpr std::int64_t kPollSliceMs = 100; // how often long waits look at the cancel flag

// Whole milliseconds, truncated; steady_clock keeps step times unaffected by wall-clock changes.
std::int64_t ms_since(Clock::time_point start)
{
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
}

// Zero-padded uppercase hex with a 0x prefix, e.g. hex(0x65, 4) gives "0x0065"; a wider value is
// printed in full.
std::string hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// One request/reply over the TCP session, with every read bounded.
struct Exchange {
    // Ok only when header and body both arrived and the header passed its checks; NoAnswer when
    // nothing came back in time; Cut when the link failed or an answer stopped partway; Bad when
    // the header names another command or too long a body.
    enum class Kind { Ok, NoAnswer, Cut, Bad } kind = Kind::Ok;
    eip::Header header;
    eip::Bytes body;
    std::string fault; // Bad
};

// Sends the request and reads one reply, all within `deadline`; a send timeout counts as NoAnswer
// and any other send failure as Cut.
Exchange exchange(StreamLink& link, const eip::Header& request, std::span<const std::uint8_t> body, Deadline deadline)
{
    Exchange ex;
    const eip::Bytes packet = eip::encode_packet(request, body);
    if (const NetResult sent = link.send_all(packet, deadline); sent != NetResult::Done) {
        ex.kind = sent == NetResult::TimedOut ? Exchange::Kind::NoAnswer : Exchange::Kind::Cut;
        return ex;
    }
    std::array<std::uint8_t, eip::kHeaderSize> head{};
    std::size_t got = 0;
    const NetResult r = link.receive_exact(head, deadline, got);
    if (r != NetResult::Done) {
        // A timeout is NoAnswer only if not one header byte arrived; a partial header or any other
        // failure is Cut.
        ex.kind = r == NetResult::TimedOut && got == 0 ? Exchange::Kind::NoAnswer : Exchange::Kind::Cut;
        return ex;
    }
    ex.header = *eip::decode_header(head);
    // A reply to another command means the stream is out of step with the requests, so its body is
    // not read.
    if (ex.header.command != request.command) {
        ex.kind = Exchange::Kind::Bad;
        ex.fault = "command " + hex(ex.header.command, 4);
        return ex;
    }
    // Checked before resizing, so a header claiming a huge length cannot grow the body buffer past
    // kMaxBodySize.
    if (ex.header.length > eip::kMaxBodySize) {
        ex.kind = Exchange::Kind::Bad;
        ex.fault = "length " + std::to_string(ex.header.length);
        return ex;
    }
    ex.body.resize(ex.header.length);
    // Any failure reading the body, timeout included, is Cut, since the header already came.
    if (link.receive_exact(ex.body, deadline, got) != NetResult::Done) ex.kind = Exchange::Kind::Cut;
    return ex;
}

class Probe {
public:
    // start_ is also the origin of total_ms; deadline_ bounds every step up to the data watch.
    Probe(EipNetwork& network, const SlaveRow& slave, const ProbeOptions& options, const std::atomic<bool>* cancel)
        : network_(network), options_(options), cancel_(cancel), start_(Clock::now()),
          deadline_(start_ + milliseconds(options.timeout_ms))
    {
        report_.slave = slave;
        // A random context per probe lets a UDP ListIdentity answer be matched to this probe by
        // context alone.
        std::random_device seed;
        random_.seed(seed());
        for (auto& b : context_)
            b = static_cast<std::uint8_t>(random_());
    }

    // Closing follows the sequence whatever its outcome, Forward Close before UnregisterSession
    // because the close is sent inside the session; each closing step checks for itself whether
    // there is anything to close. The report is moved out, so run is meant to be called once.
    SlaveReport run()
    {
        sequence();
        close_connection();
        unregister_session();
        report_.total_ms = ms_since(start_);
        return std::move(report_);
    }

private:
    // Each step returns false once the verdict is decided.
    void sequence()
    {
        // Cancellation is checked here only between steps; the UDP identity wait and the data
        // watch also poll the flag inside their waits.
        if (!usable_address()) return;
        // A missing UDP answer never decides the verdict; it only means the identity is asked
        // again over TCP.
        identity_over_udp();
        if (cancelled() || !connect()) return;
        // ListIdentity over TCP runs only when UDP gave no identity, and unlike UDP its failure
        // decides the verdict.
        if (!report_.identity && !identity_over_tcp()) return;
        if (cancelled() || !register_session()) return;
        // slices_fit runs only after both reads went through; a size left unknown skips its own
        // check.
        if (cancelled() || !read_sizes() || !slices_fit()) return;
        if (cancelled() || !open_connection()) return;
        watch_data();
    }

    bool cancelled()
    {
        // A null cancel_ means the probe is never cancelled; otherwise the verdict becomes Fail
        // with Finding::Cancelled.
        if (!cancel_ || !cancel_->load()) return false;
        decide(Verdict::Fail, Finding::Cancelled);
        return true;
    }

    // Always returns false, so a step can end with return decide(...) and stop the sequence; a
    // later call overwrites an earlier verdict.
    bool decide(Verdict verdict, Finding finding)
    {
        report_.verdict = verdict;
        report_.finding = finding;
        return false;
    }

    void step(std::string name, std::string outcome, Clock::time_point began)
    {
        report_.steps.push_back({std::move(name), std::move(outcome), ms_since(began)});
    }

    bool in_subnet() const
    {
        std::array<std::uint8_t, 4> ip{};
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (std::sscanf(report_.slave.ip.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) != 4) return false;
        ip = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
              static_cast<std::uint8_t>(d)};
        const auto& own = options_.converter;
        for (std::size_t i = 0; i < 4; ++i)
            if ((ip[i] & own.mask[i]) != (own.ip[i] & own.mask[i])) return false;
        return true;
    }

    bool unreachable(Finding finding)
    {
        // Only the unreachable findings fill outside_subnet.
        report_.outside_subnet = !in_subnet();
        return decide(Verdict::Unreachable, finding);
    }

    // Settles a failed exchange; true when it went well.
    bool settle(const Exchange& ex, const std::string& name, Clock::time_point began)
    {
        // An Ok exchange logs no step here: the caller still checks the reply and logs its own
        // outcome.
        switch (ex.kind) {
        case Exchange::Kind::Ok:
            return true;
        case Exchange::Kind::NoAnswer:
            step(name, "no answer", began);
            // Over TCP, silence makes the slave unreachable rather than failed.
            return unreachable(Finding::NoAnswer);
        case Exchange::Kind::Cut:
            step(name, "answer cut short", began);
            report_.failed_step = name;
            return decide(Verdict::Fail, Finding::CutReply);
        case Exchange::Kind::Bad:
            step(name, "invalid answer: " + ex.fault, began);
            return bad_reply(name, ex.fault);
        }
        return false;
    }

    bool bad_reply(const std::string& name, const std::string& fault)
    {
        report_.failed_step = name;
        report_.fault = fault;
        return decide(Verdict::Fail, Finding::BadReply);
    }

    void identity_over_udp()
    {
        // Sends one ListIdentity datagram and waits at most kIdentityUdpWaitMs, never past the
        // row's deadline; a socket or send failure is only logged and the sequence goes on.
        const auto began = Clock::now();
        NetResult why = NetResult::Failed;
        auto udp = network_.open_datagram({}, why);
        if (!udp) {
            step("ListIdentity UDP", "no socket", began);
            return;
        }
        eip::Header request;
        request.command = eip::ListIdentity;
        request.context = context_;
        if (udp->send_to(report_.slave.ip, options_.port, eip::encode_packet(request, {})) != NetResult::Done) {
            step("ListIdentity UDP", "not sent", began);
            return;
        }
        const auto until = std::min(deadline_, began + milliseconds(kIdentityUdpWaitMs));
        std::vector<std::uint8_t> datagram;
        std::string from;
        while (!cancel_requested()) {
            // Each receive waits at most kPollSliceMs, so a cancel is seen within that time.
            const auto slice = std::min(until, Clock::now() + milliseconds(kPollSliceMs));
            const NetResult r = udp->receive(datagram, from, slice);
            // A timeout before `until` only ends a slice; a timeout at `until`, or any other
            // error, ends the wait.
            if (r == NetResult::TimedOut && slice < until) continue;
            if (r != NetResult::Done) break;
            // Matched by sender context: an answer may come from another address.
            const auto header = eip::decode_header(datagram);
            // A bad header, another command or another context skips the datagram without ending
            // the wait.
            if (!header || header->command != eip::ListIdentity || header->context != context_) continue;
            const auto body = std::span<const std::uint8_t>(datagram).subspan(eip::kHeaderSize);
            // The header's length must fit in the datagram; bytes past it are ignored.
            if (header->length > body.size()) continue;
            if (auto identity = eip::decode_list_identity_reply(body.first(header->length))) {
                report_.identity = std::move(identity);
                // The sender is named when it differs from the row's address.
                step("ListIdentity UDP", from == report_.slave.ip ? "answered" : "answered from " + from, began);
                return;
            }
        }
        step("ListIdentity UDP", "no answer", began);
    }

    // 0.x.x.x (this host on some systems), multicast and broadcast addresses
    // name no slave: nothing is sent to them.
    bool usable_address()
    {
        unsigned first = 0;
        if (std::sscanf(report_.slave.ip.c_str(), "%u.", &first) == 1 && first != 0 && first < 224) return true;
        return decide(Verdict::Fail, Finding::UnusableAddress);
    }

    bool cancel_requested() const { return cancel_ && cancel_->load(); }

    bool connect()
    {
        const auto began = Clock::now();
        NetResult why = NetResult::Failed;
        // Uses the row's deadline; a refusal and a timeout both make the slave unreachable but
        // with different findings, and any other failure counts as NoAnswer.
        tcp_ = network_.connect(report_.slave.ip, options_.port, deadline_, why);
        if (tcp_) {
            step("TCP connect", "connected", began);
            return true;
        }
        if (why == NetResult::Refused) {
            step("TCP connect", "refused", began);
            return unreachable(Finding::Refused);
        }
        step("TCP connect", why == NetResult::TimedOut ? "no answer" : "failed", began);
        return unreachable(Finding::NoAnswer);
    }

    // Every TCP request carries the session, 0 before RegisterSession, and this probe's context.
    eip::Header request(std::uint16_t command) const
    {
        eip::Header h;
        h.command = command;
        h.session = session_;
        h.context = context_;
        return h;
    }

    bool identity_over_tcp()
    {
        const auto began = Clock::now();
        const Exchange ex = exchange(*tcp_, request(eip::ListIdentity), {}, deadline_);
        if (!settle(ex, "ListIdentity TCP", began)) return false;
        // The body must decode as an identity; otherwise the answer is Bad with fault "identity
        // item".
        report_.identity = eip::decode_list_identity_reply(ex.body);
        if (!report_.identity) {
            step("ListIdentity TCP", "invalid answer", began);
            return bad_reply("ListIdentity TCP", "identity item");
        }
        step("ListIdentity TCP", "answered", began);
        return true;
    }

    bool register_session()
    {
        const auto began = Clock::now();
        const Exchange ex = exchange(*tcp_, request(eip::RegisterSession), eip::register_session_body(), deadline_);
        if (!settle(ex, "RegisterSession", began)) return false;
        // A zero session handle is treated like a refusal even with status 0; session_ then stays
        // 0, so UnregisterSession is skipped.
        if (ex.header.status != 0 || ex.header.session == 0) {
            step("RegisterSession", "encapsulation status " + hex(ex.header.status, 4), began);
            report_.failed_step = "RegisterSession";
            report_.status = hex(ex.header.status, 4);
            return decide(Verdict::Fail, Finding::StatusRefused);
        }
        session_ = ex.header.session;
        step("RegisterSession", "session " + hex(session_, 8), began);
        return true;
    }

    // A request to the message router; nullopt once the verdict is decided.
    std::optional<eip::RouterReply> ask(const std::string& name, std::span<const std::uint8_t> message,
                                        const std::optional<eip::Endpoint>& t_to = {})
    {
        const auto began = Clock::now();
        const Exchange ex = exchange(*tcp_, request(eip::SendRRData), eip::send_rr_data_body(message, t_to), deadline_);
        if (!settle(ex, name, began)) return std::nullopt;
        // A non-zero encapsulation status ends the sequence as StatusRefused before the CIP reply
        // is looked at.
        if (ex.header.status != 0) {
            step(name, "encapsulation status " + hex(ex.header.status, 4), began);
            report_.failed_step = name;
            report_.status = hex(ex.header.status, 4);
            decide(Verdict::Fail, Finding::StatusRefused);
            return std::nullopt;
        }
        const auto data = eip::unconnected_reply(ex.body);
        auto reply = data ? eip::decode_router_reply(*data) : std::nullopt;
        // A reply's service is the request's with the top bit set, so masking with 0x7F must give
        // back the request's first byte, e.g. request 0x0E, reply 0x8E.
        if (!reply || (reply->service & 0x7F) != message[0]) {
            step(name, "invalid answer", began);
            bad_reply(name, "reply to service " + hex(message[0], 2));
            return std::nullopt;
        }
        // A non-zero CIP general status is logged but the reply is still returned; the caller
        // decides what it means.
        step(name, reply->general == 0 ? "done" : "status " + eip::status_text(reply->general, reply->extended), began);
        return reply;
    }

    // The data size of an assembly: attribute 4, or the length of attribute 3
    // where attribute 4 is missing. Unknown sizes are no verdict of their own:
    // the Forward Open tells.
    bool read_size(std::uint16_t point, const char* label, std::optional<std::uint16_t>& size)
    {
        const auto by_size =
            ask(std::string("Get_Attribute_Single ") + label + " size", eip::assembly_attribute_request(point, 4));
        if (!by_size) return false;
        // Attribute 4 is a little-endian 16-bit size, e.g. data bytes 20 01 give 0x0120 = 288.
        if (by_size->general == 0 && by_size->data.size() >= 2) {
            size = static_cast<std::uint16_t>(by_size->data[0] | (by_size->data[1] << 8));
            return true;
        }
        // Only these two general statuses lead to reading attribute 3; any other error leaves the
        // size unknown without a verdict.
        if (by_size->general != 0x14 && by_size->general != 0x08) return true;
        const auto by_data =
            ask(std::string("Get_Attribute_Single ") + label + " data", eip::assembly_attribute_request(point, 3));
        if (!by_data) return false;
        // The size is the count of data bytes returned; a refused read leaves it unknown.
        if (by_data->general == 0) size = static_cast<std::uint16_t>(by_data->data.size());
        return true;
    }

    bool read_sizes()
    {
        // The O>T size is read only if the T>O read did not decide the verdict.
        return read_size(report_.slave.point_t_o, "T>O", report_.assembly_t_o) &&
               read_size(report_.slave.point_o_t, "O>T", report_.assembly_o_t);
    }

    bool slices_fit()
    {
        const SlaveRow& s = report_.slave;
        // E.g. a 32-byte T>O assembly with start_input 20 and num_input 16 gives 36 > 32 and fails
        // as T>O. T>O is checked first, so only the first overflowing direction is reported; the
        // sums are done in int and cannot wrap.
        if (report_.assembly_t_o && s.start_input + s.num_input > *report_.assembly_t_o) {
            report_.direction = Direction::TtoO;
            return decide(Verdict::Fail, Finding::SliceBeyond);
        }
        if (report_.assembly_o_t && s.start_output + s.num_output > *report_.assembly_o_t) {
            report_.direction = Direction::OtoT;
            return decide(Verdict::Fail, Finding::SliceBeyond);
        }
        return true;
    }

    bool open_connection()
    {
        const SlaveRow& s = report_.slave;
        const auto began = Clock::now();
        NetResult why = NetResult::Failed;
        // The data socket is bound to the TCP link's local address, and that address and its port
        // are passed along with the Forward Open request.
        udp_ = network_.open_datagram(tcp_->local_address(), why);
        eip::Endpoint own;
        unsigned a = 0, b = 0, c = 0, d = 0;
        // A local address that is not dotted IPv4 leaves no endpoint, reported as a bad reply of
        // Forward_Open.
        if (!udp_ || std::sscanf(tcp_->local_address().c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) != 4) {
            step("Forward_Open", "no local UDP port", began);
            report_.failed_step = "Forward_Open";
            return bad_reply("Forward_Open", "local UDP port");
        }
        own.address = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
                       static_cast<std::uint8_t>(d)};
        own.port = udp_->local_port();

        // Each connection size is the slice end plus the header size plus 2, e.g. start_output 0,
        // num_output 10 and header_o_t 4 give 16.
        open_.o_t_size = static_cast<std::uint16_t>(s.start_output + s.num_output + s.header_o_t + 2);
        open_.t_o_size = static_cast<std::uint16_t>(s.start_input + s.num_input + s.header_t_o + 2);
        // Either size above kMaxSmallSize switches the request to Large_Forward_Open.
        open_.large = open_.o_t_size > eip::kMaxSmallSize || open_.t_o_size > eip::kMaxSmallSize;
        open_.t_o_connection_id = static_cast<std::uint32_t>(random_());
        open_.connection_serial = static_cast<std::uint16_t>(random_());
        open_.originator_vendor = options_.originator_vendor;
        open_.originator_serial = options_.originator_serial;
        // The RPI in microseconds, clamped to 32 bits, e.g. 10 ms gives 10000.
        open_.rpi_us =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{s.time_poll_ms} * 1000u, 0xFFFFFFFFu));
        open_.timeout_multiplier = eip::timeout_multiplier_for(open_.rpi_us, kConnectionTimeoutMs);
        open_.path = eip::io_connection_path({s.instance_o_t, s.point_o_t, s.instance_t_o, s.point_t_o});

        const char* name = open_.large ? "Large_Forward_Open" : "Forward_Open";
        const auto reply = ask(name,
                               eip::router_request(open_.large ? eip::LargeForwardOpen : eip::ForwardOpen,
                                                   eip::connection_manager_path(), eip::forward_open_data(open_)),
                               own);
        if (!reply) return false;
        // A refused Forward Open is mapped to its verdict by refused(); a reply whose data does
        // not decode is Bad.
        if (reply->general != 0) return refused(*reply, name);
        const auto opened = eip::decode_open_reply(reply->data);
        if (!opened) return bad_reply(name, "Forward Open reply");
        // Setting opened_ is what lets watch_data and close_connection act on the connection.
        opened_ = opened;
        return true;
    }

    // The verdict of a refused Forward Open, keyed by its status alone.
    bool refused(const eip::RouterReply& reply, const char* name)
    {
        report_.status = eip::status_text(reply.general, reply.extended);
        report_.failed_step = name;
        // Only general status 0x01 with an extended status is told apart by code; anything else is
        // StatusRefused, with the status text kept.
        if (reply.general != 0x01 || reply.extended.empty()) return decide(Verdict::Fail, Finding::StatusRefused);
        // Each listed extended code maps to one finding; Owned and NoFreeConnection give Busy
        // rather than Fail.
        switch (reply.extended[0]) {
        case 0x0100:
        case 0x0113:
            return decide(Verdict::Busy, Finding::NoFreeConnection);
        case 0x0106:
            return decide(Verdict::Busy, Finding::Owned);
        case 0x0111:
        case 0x0112:
            return decide(Verdict::Fail, Finding::RpiRefused);
        case 0x0114:
        case 0x0115:
        case 0x0116:
            return decide(Verdict::Fail, Finding::IdentityMismatch);
        case 0x0117:
        case 0x0118:
        case 0x0119:
        case 0x012F:
        case 0x0315:
        case 0x0316:
            return decide(Verdict::Fail, Finding::PointRefused);
        case 0x0127:
        case 0x0128: {
            // The first of these two codes names the O>T size and the other the T>O size; the size
            // asked for in that direction is kept for the report.
            const bool o_t = reply.extended[0] == 0x0127;
            report_.direction = o_t ? Direction::OtoT : Direction::TtoO;
            report_.requested_size = o_t ? open_.o_t_size : open_.t_o_size;
            // The expected size is the second extended word when there is one; without it the
            // finding is SizeRefused.
            if (reply.extended.size() < 2) return decide(Verdict::Fail, Finding::SizeRefused);
            report_.expected_size = reply.extended[1];
            return decide(Verdict::Fail, Finding::SizeExpected);
        }
        default:
            return decide(Verdict::Fail, Finding::StatusRefused);
        }
    }

    // Watches the T>O data for 3.5 RPIs (at least 0.3 s) within the row's time.
    void watch_data()
    {
        const auto began = Clock::now();
        // E.g. time_poll_ms 20 gives 70 ms, raised to 300; 200 gives 700; the deadline can cut
        // either shorter.
        const std::int64_t wanted = std::max<std::int64_t>(kMinWatchMs, report_.slave.time_poll_ms * 7 / 2);
        const auto until = std::min(deadline_, began + milliseconds(wanted));
        std::vector<Clock::time_point> arrivals;
        std::vector<std::uint8_t> datagram;
        std::string from;
        while (!cancel_requested()) {
            const auto slice = std::min(until, Clock::now() + milliseconds(kPollSliceMs));
            const NetResult r = udp_->receive(datagram, from, slice);
            if (r == NetResult::TimedOut && slice < until) continue;
            if (r != NetResult::Done) break;
            const auto packet = eip::decode_io_packet(datagram);
            // Only packets of the opened T>O connection id count.
            if (!packet || packet->connection_id != opened_->t_o_connection_id) continue;
            arrivals.push_back(Clock::now());
            // A packet of another size than asked still counts as an arrival; the last such size
            // is kept.
            if (packet->data_size != open_.t_o_size) report_.received_size = packet->data_size;
        }
        // A cancel during the watch turns the verdict into Cancelled and records no data figures.
        if (cancelled()) return;
        report_.watched_ms = ms_since(began);
        report_.packets = arrivals.size();
        // Mean interval from first to last arrival, e.g. 5 packets over 100 ms give 25 ms.
        if (arrivals.size() >= 2)
            report_.mean_interval_ms =
                std::chrono::duration_cast<milliseconds>(arrivals.back() - arrivals.front()).count() /
                static_cast<std::int64_t>(arrivals.size() - 1);
        step("T>O data", std::to_string(arrivals.size()) + " packets", began);

        // Findings are tried in order: no data, wrong size, too slow, then ok.
        const std::int64_t rpi = report_.slave.time_poll_ms;
        report_.direction = Direction::TtoO;
        report_.requested_size = open_.t_o_size;
        if (arrivals.empty()) {
            decide(Verdict::Warn, Finding::NoData);
        } else if (report_.received_size != 0) {
            decide(Verdict::Warn, Finding::WrongDataSize);
        } else if ((arrivals.size() >= 2 && report_.mean_interval_ms > 2 * rpi) ||
                   (arrivals.size() < 2 && report_.watched_ms > 3 * rpi)) {
            // Slow means a mean above two RPIs (RPI 10 ms, mean 25 ms) or, with under two packets,
            // watching longer than three RPIs; then the watched time stands in as the mean, e.g.
            // one packet in 300 ms at RPI 50 gives 300.
            if (arrivals.size() < 2) report_.mean_interval_ms = report_.watched_ms;
            decide(Verdict::Warn, Finding::SlowData);
        } else {
            decide(Verdict::Ok, Finding::Opened);
        }
    }

    void close_connection()
    {
        // Only an opened connection is closed.
        if (!opened_ || !tcp_) return;
        const auto began = Clock::now();
        // Its own budget from now, at most kCloseBudgetMs, so closing is still tried after the
        // row's deadline has passed.
        const auto deadline = began + milliseconds(std::min<std::int64_t>(options_.timeout_ms, kCloseBudgetMs));
        const eip::Bytes message =
            eip::router_request(eip::ForwardClose, eip::connection_manager_path(), eip::forward_close_data(open_));
        const Exchange ex = exchange(*tcp_, request(eip::SendRRData), eip::send_rr_data_body(message), deadline);
        // The outcome is only logged; the verdict stays as the sequence left it.
        const auto data = ex.kind == Exchange::Kind::Ok ? eip::unconnected_reply(ex.body) : std::nullopt;
        const auto reply = data ? eip::decode_router_reply(*data) : std::nullopt;
        step("Forward_Close",
             !reply                ? "no valid answer"
             : reply->general == 0 ? "closed"
                                   : "status " + eip::status_text(reply->general, reply->extended),
             began);
    }

    void unregister_session()
    {
        // Only a registered session is unregistered; nothing is read back, so only the send is
        // logged.
        if (session_ == 0 || !tcp_) return;
        const auto began = Clock::now();
        const auto deadline = began + milliseconds(std::min<std::int64_t>(options_.timeout_ms, kCloseBudgetMs));
        const NetResult sent = tcp_->send_all(eip::encode_packet(request(eip::UnregisterSession), {}), deadline);
        step("UnregisterSession", sent == NetResult::Done ? "sent" : "not sent", began);
    }

    EipNetwork& network_;
    const ProbeOptions& options_;
    // May be null, meaning the probe cannot be cancelled.
    const std::atomic<bool>* cancel_;
    Clock::time_point start_;
    Deadline deadline_;
    std::mt19937 random_;
    // Random per probe; sent in every request and used to match UDP identity answers.
    eip::SenderContext context_{};
    SlaveReport report_;
    // Set by connect(); null when it failed, which both closing steps check.
    std::unique_ptr<StreamLink> tcp_;
    std::unique_ptr<DatagramLink> udp_;
    // 0 until RegisterSession succeeds.
    std::uint32_t session_ = 0;
    // Filled by open_connection and reused by the Forward Close.
    eip::OpenRequest open_;
    std::optional<eip::OpenReply> opened_;
};

} // namespace

const char* verdict_name(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Ok:
        return "ok";
    case Verdict::Warn:
        return "warn";
    case Verdict::Fail:
        return "fail";
    case Verdict::Unreachable:
        return "unreachable";
    case Verdict::Busy:
        return "busy";
    }
    // An out-of-range value is named "fail".
    return "fail";
}

SlaveReport probe_slave(EipNetwork& network, const SlaveRow& slave, const ProbeOptions& options,
                        const std::atomic<bool>* cancel)
{
    // Each call builds its own Probe, holding only references to the network and options it is
    // given.
    return Probe(network, slave, options, cancel).run();
}

} // namespace mirvane
