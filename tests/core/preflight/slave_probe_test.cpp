/*
 * probe_slave is run against AdapterSimulator instances listening on loopback addresses. Each
 * configuration, or each change to the SlaveRow, must produce its Verdict, Finding, CIP status
 * text and a phrase of the English report_detail. After every probe the simulator must hold no
 * open connection, and every registered session must be unregistered. Further cases cover unusable
 * addresses, UDP and TCP identity, size discovery, the large Forward_Open, the converter's subnet,
 * and cancelling run_slave_check part way through.
 */
#include "core/lang/message_table.h"
#include "core/preflight/preflight_run.h"
#include "core/preflight/report_text.h"
#include "tests/support/adapter_simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace mirvane;
using test::AdapterConfig;
using test::AdapterFault;

namespace {

// Each case talks to its own simulator on its own loopback address.
std::string sim_address(int n)
{
    return "127.77.0." + std::to_string(n);
}

SlaveRow row_for(const std::string& ip)
{
    // With these sizes the connection carries 32 + 0 + 2 = 34 bytes T>O and 32 + 4 + 2 = 38 bytes
    // O>T. Each figure adds the data, the header and the 2-byte sequence count.
    SlaveRow r;
    r.row = 1;
    r.ip = ip;
    r.num_input = 32;
    r.num_output = 32;
    r.time_poll_ms = 20;
    r.instance_t_o = 1;
    r.point_t_o = 100;
    r.instance_o_t = 1;
    r.point_o_t = 101;
    r.header_t_o = 0;
    r.header_o_t = 4;
    return r;
}

const MessageTable& english()
{
    // Built once on first use and shared by every report_detail call.
    static const MessageTable table = [] {
        MessageTable t;
        t.fill_english();
        return t;
    }();
    return table;
}

// The simulator counts on its own thread: give it a moment.
template <typename Condition> bool eventually(Condition condition)
{
    // Polls for up to about half a second in 5 ms steps, then checks one last time.
    for (int i = 0; i < 100 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return condition();
}

struct Case {
    const char* name;
    void (*adapter)(AdapterConfig&);
    void (*slave)(SlaveRow&);
    Verdict verdict;
    Finding finding;
    const char* status;
    const char* detail_part;
};

void none(AdapterConfig&) {}
void same(SlaveRow&) {}

TEST(SlaveProbe, EachAdapterAnswerGivesItsVerdict)
{
    // Worked size: Num Output 30 gives 30 + 4 + 2 = 36 bytes against the 38 the slave expects. The
    // detail therefore offers Num Output 32, or a header of 6 bytes. A Start Input of 8 reaches
    // byte 40, past the 32 bytes T>O.
    const std::vector<Case> cases = {
        {"all well", none, same, Verdict::Ok, Finding::Opened, "-", "sends 34 bytes T > O every"},
        {"slow production", [](AdapterConfig& c) { c.production_interval_ms = 150; }, same, Verdict::Warn,
         Finding::SlowData, "-", "for a Time Poll of 20 ms"},
        {"header the slave does not expect", none, [](SlaveRow& r) { r.num_output = 30; }, Verdict::Fail,
         Finding::SizeExpected, "0x01/0x0127",
         "The slave expects 38 bytes O > T including the 4-byte header and the sequence count: set Num Output to 32 "
         "or Dim Header O > T to 6."},
        {"T>O size", none, [](SlaveRow& r) { r.num_input = 16; }, Verdict::Fail, Finding::SizeExpected, "0x01/0x0128",
         "The slave expects 34 bytes T > O including the 0-byte header"},
        {"unknown connection point", none, [](SlaveRow& r) { r.point_o_t = 150; }, Verdict::Fail, Finding::PointRefused,
         "0x01/0x0315", "connection point 150 (O > T)"},
        {"owned", [](AdapterConfig& c) { c.fault = AdapterFault::OwnerConflict; }, same, Verdict::Busy, Finding::Owned,
         "0x01/0x0106", "not a configuration fault"},
        {"rpi", [](AdapterConfig& c) { c.fault = AdapterFault::RpiUnsupported; }, same, Verdict::Fail,
         Finding::RpiRefused, "0x01/0x0111", "Time Poll of 20 ms"},
        {"identity", [](AdapterConfig& c) { c.fault = AdapterFault::IdentityMismatch; }, same, Verdict::Fail,
         Finding::IdentityMismatch, "0x01/0x0114", "identity mismatch"},
        {"slice beyond the assembly", none, [](SlaveRow& r) { r.start_input = 8; }, Verdict::Fail, Finding::SliceBeyond,
         "-", "Start Input + Num Input = 40 is beyond the slave's 32 bytes T > O"},
        {"refused", [](AdapterConfig& c) { c.fault = AdapterFault::Refused; }, same, Verdict::Unreachable,
         Finding::Refused, "-", "refuses connections on port 44818"},
        {"garbage", [](AdapterConfig& c) { c.fault = AdapterFault::Garbage; }, same, Verdict::Fail, Finding::BadReply,
         "-", "is not valid EtherNet/IP"},
        {"huge length", [](AdapterConfig& c) { c.fault = AdapterFault::HugeLength; }, same, Verdict::Fail,
         Finding::BadReply, "-", "(length 65535)"},
        {"closed mid-reply", [](AdapterConfig& c) { c.fault = AdapterFault::CloseMidReply; }, same, Verdict::Fail,
         Finding::CutReply, "-", "stopped before its end"},
        {"truncated", [](AdapterConfig& c) { c.fault = AdapterFault::TruncatedReply; }, same, Verdict::Fail,
         Finding::CutReply, "-", "stopped before its end"},
        {"no answer", [](AdapterConfig& c) { c.fault = AdapterFault::NoAnswer; }, same, Verdict::Unreachable,
         Finding::NoAnswer, "-", "No answer from 127.77.0."},
    };
    // Pre-incremented, so the fifteen cases use .11 to .25.
    int n = 10;
    for (const Case& c : cases) {
        AdapterConfig config;
        config.address = sim_address(++n);
        c.adapter(config);
        SlaveRow slave = row_for(config.address);
        c.slave(slave);
        ProbeOptions options;
        options.timeout_ms = 1000;
        options.converter = {{127, 77, 0, 1}, {255, 255, 255, 0}};

        test::AdapterSimulator sim(config);
        const auto network = make_system_eip_network();
        const SlaveReport report = probe_slave(*network, slave, options);
        const std::string detail = report_detail(report, options, english());

        EXPECT_EQ(report.verdict, c.verdict) << c.name << ": " << detail;
        EXPECT_EQ(report.finding, c.finding) << c.name << ": " << detail;
        EXPECT_EQ(report.status, c.status) << c.name;
        EXPECT_NE(detail.find(c.detail_part), std::string::npos) << c.name << ": " << detail;
        // Whatever happened, nothing stays open on the slave, and the session
        // ends unless the slave itself broke the stream.
        EXPECT_EQ(sim.open_connections(), 0) << c.name;
        if (config.fault != AdapterFault::CloseMidReply) {
            EXPECT_TRUE(eventually([&] { return sim.sessions_unregistered() == sim.sessions_registered(); })) << c.name;
        }
    }
}

TEST(SlaveProbe, AddressesNoSlaveCanHaveAreNotContacted)
{
    // The any-address, the broadcast address and a multicast address are refused before any step,
    // with the row-number error text.
    for (const char* address : {"0.0.0.0", "255.255.255.255", "224.0.0.1"}) {
        SlaveRow slave = row_for(address);
        slave.row = 4;
        const SlaveReport report = probe_slave(*make_system_eip_network(), slave, ProbeOptions{});
        EXPECT_EQ(report.verdict, Verdict::Fail) << address;
        EXPECT_TRUE(report.steps.empty()) << address;
        EXPECT_EQ(report_detail(report, ProbeOptions{}, english()),
                  "Error row 4!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)");
    }
}

TEST(SlaveProbe, IdentityComesFromAUdpAnswerThatIsLateAndFromAnotherAddress)
{
    AdapterConfig config;
    config.address = sim_address(40);
    // The identity answer arrives 500 ms late and from .41, yet it is still accepted. The first
    // step records which address answered.
    config.udp_identity_from = sim_address(41);
    config.udp_identity_delay_ms = 500;
    config.product_name = "Late Answer";
    test::AdapterSimulator sim(config);
    const auto network = make_system_eip_network();
    const SlaveReport report = probe_slave(*network, row_for(config.address), ProbeOptions{});

    ASSERT_TRUE(report.identity);
    EXPECT_EQ(report.identity->product_name, "Late Answer");
    EXPECT_EQ(identity_text(report), "\"Late Answer\", vendor 1234, product code 4321, revision 2.7");
    ASSERT_FALSE(report.steps.empty());
    EXPECT_EQ(report.steps[0].outcome, "answered from " + sim_address(41));
    EXPECT_EQ(report.verdict, Verdict::Ok);
}

TEST(SlaveProbe, IdentityFallsBackToTcpAndSizesToTheDataAttribute)
{
    AdapterConfig config;
    config.address = sim_address(42);
    config.answers_udp_identity = false;
    config.has_size_attribute = false;
    // Instance 100 holds 20 bytes and instance 101 holds 8. With no UDP identity and no size
    // attribute, identity comes over TCP and the sizes come from the data attributes of points 100
    // and 101.
    config.assemblies = {{100, 20}, {101, 8}};
    test::AdapterSimulator sim(config);
    SlaveRow slave = row_for(config.address);
    slave.num_input = 20;
    slave.num_output = 8;
    const auto network = make_system_eip_network();
    const SlaveReport report = probe_slave(*network, slave, ProbeOptions{});

    ASSERT_TRUE(report.identity);
    EXPECT_EQ(report.identity->vendor, 1234);
    EXPECT_EQ(report.assembly_t_o, 20);
    EXPECT_EQ(report.assembly_o_t, 8);
    EXPECT_EQ(report.verdict, Verdict::Ok) << report_detail(report, ProbeOptions{}, english());
}

TEST(SlaveProbe, ASlaveWithoutSizeAttributesIsToldItsSizeByTheForwardOpen)
{
    AdapterConfig config;
    config.address = sim_address(43);
    config.serves_assembly_attributes = false;
    test::AdapterSimulator sim(config);
    SlaveRow slave = row_for(config.address);
    // 36 + 4 + 2 = 42 bytes O>T, while the Forward_Open refusal reports 38. Either fix reaches 38:
    // Num Output 32 with the 4-byte header, or a 0-byte header with Num Output 36.
    slave.num_output = 36;
    const auto network = make_system_eip_network();
    const SlaveReport report = probe_slave(*network, slave, ProbeOptions{});

    EXPECT_EQ(report_detail(report, ProbeOptions{}, english()),
              "The slave expects 38 bytes O > T including the 4-byte header and the sequence count: set Num Output "
              "to 32 or Dim Header O > T to 0.");
}

TEST(SlaveProbe, LargeConnectionsUseTheLargeForwardOpen)
{
    AdapterConfig config;
    config.address = sim_address(44);
    // 600 bytes T>O plus the 2-byte sequence count is 602, over the 511-byte limit of the ordinary
    // Forward_Open.
    config.assemblies = {{100, 600}, {101, 4}};
    test::AdapterSimulator sim(config);
    SlaveRow slave = row_for(config.address);
    slave.num_input = 600;
    slave.num_output = 4;
    const auto network = make_system_eip_network();
    const SlaveReport report = probe_slave(*network, slave, ProbeOptions{});

    EXPECT_EQ(report.verdict, Verdict::Ok) << report_detail(report, ProbeOptions{}, english());
    const auto opened = std::ranges::find(report.steps, std::string("Large_Forward_Open"), &ProbeStep::name);
    EXPECT_NE(opened, report.steps.end());
}

TEST(SlaveProbe, AnAddressOutsideTheConvertersSubnetIsNamed)
{
    AdapterConfig config;
    config.address = sim_address(45);
    config.fault = AdapterFault::Refused;
    test::AdapterSimulator sim(config);
    ProbeOptions options;
    options.converter = {{192, 168, 0, 5}, {255, 255, 255, 0}};
    const SlaveReport report = probe_slave(*make_system_eip_network(), row_for(config.address), options);

    EXPECT_TRUE(report.outside_subnet);
    EXPECT_NE(report_detail(report, options, english())
                  .find("127.77.0.45 is outside the converter's subnet 192.168.0.5 / 255.255.255.0"),
              std::string::npos);
}

TEST(SlaveProbe, CancellingClosesTheConnectionAndEndsTheRun)
{
    AdapterConfig config;
    config.address = sim_address(46);
    test::AdapterSimulator sim(config);
    SlaveRow slave = row_for(config.address);
    slave.time_poll_ms = 400; // a long watch to cancel into
    std::vector<SlaveRow> rows = {slave, slave};
    rows[1].row = 2;

    std::atomic<bool> cancel{false};
    std::vector<std::size_t> places;
    // Sets the flag only once the first row's connection is open, so the cancel lands during the
    // long watch.
    std::thread canceller([&] {
        while (sim.open_connections() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        cancel = true;
    });
    const auto reports =
        run_slave_check(*make_system_eip_network(), rows, ProbeOptions{}, &cancel,
                        [&](std::size_t place, std::size_t, const SlaveRow&) { places.push_back(place); });
    canceller.join();

    // A cancelled run returns no reports. The callback ran only for place 1, so the second row
    // never began, and the open connection was closed with one Forward_Close.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(places, std::vector<std::size_t>{1});
    EXPECT_EQ(sim.forward_closes(), 1);
    EXPECT_EQ(sim.open_connections(), 0);
}

} // namespace
