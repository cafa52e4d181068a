// The real echo client, only ever aimed at loopback: in this machine's
// namespace (answered) and in a network namespace the test makes itself
// (unanswered).
#include "core/update/echo_client.h"
#include "core/update/send_ping.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

using namespace mirvane;

namespace {

constexpr const char* kLoopback = "127.0.0.1";

TEST(DottedIpv4, OnlyFourDecimalOctets)
{
    EXPECT_EQ(parse_dotted_ipv4("127.0.0.1"), (std::array<std::uint8_t, 4>{127, 0, 0, 1}));
    EXPECT_EQ(parse_dotted_ipv4("010.0.0.255"), (std::array<std::uint8_t, 4>{10, 0, 0, 255}));
    for (const char* bad : {"", "127..0.1", "127.0.0", "127.0.0.1.5", "256.0.0.1", "localhost", " 127.0.0.1",
                            "127.0.0.1 ", "0x7f.0.0.1", "1234.0.0.1", "-1.0.0.1"})
        EXPECT_FALSE(parse_dotted_ipv4(bad).has_value()) << bad;
}

TEST(SystemEchoClient, TextThatIsNotAnAddressIsUnusableWithoutAnyLookUp)
{
    const auto client = make_system_echo_client();
    for (const char* bad : {"localhost", "192.168..205", "a.b.c.d"}) {
        const EchoReply reply = client->echo(bad, "x", std::chrono::milliseconds(400));
        EXPECT_EQ(reply.kind, EchoReply::Kind::Unusable) << bad;
        EXPECT_FALSE(reply.error.empty());
    }
}

TEST(SystemEchoClient, LoopbackAnswersWithTheData)
{
    const auto client = make_system_echo_client();
    const EchoReply reply = client->echo(kLoopback, kLoopback, std::chrono::milliseconds(400));
    if (reply.kind == EchoReply::Kind::Unusable) GTEST_SKIP() << "no ICMP socket here: " << reply.error;
    EXPECT_EQ(reply.kind, EchoReply::Kind::Answered);
    EXPECT_EQ(reply.data_bytes, std::strlen(kLoopback));

    const PingResult check = send_ping(*client, steady_ms_clock(), kLoopback);
    EXPECT_TRUE(check.answered);
    EXPECT_EQ(check.ping_res, 1);
    EXPECT_EQ(check.echoes_sent, 2);
}

bool bring_loopback_up()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    ::close(fd);
    return up;
}

// Child exit codes.
constexpr int kTimedOut = 0;
constexpr int kOtherOutcome = 1;
constexpr int kNoNamespace = 77;
constexpr int kNoSetup = 78;

// In a fresh network namespace whose loopback ignores echo requests.
int echo_in_silent_namespace()
{
    if (::unshare(CLONE_NEWNET) != 0) return kNoNamespace;
    if (!bring_loopback_up()) return kNoSetup;
    {
        std::ofstream ignore("/proc/sys/net/ipv4/icmp_echo_ignore_all");
        ignore << "1\n";
        if (!ignore.flush()) return kNoSetup;
    }
    const EchoReply reply = make_system_echo_client()->echo(kLoopback, kLoopback, std::chrono::milliseconds(400));
    if (reply.kind == EchoReply::Kind::Unusable) return kNoSetup;
    return reply.kind == EchoReply::Kind::TimedOut ? kTimedOut : kOtherOutcome;
}

TEST(SystemEchoClient, SilentDeviceTimesOut)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(echo_in_silent_namespace());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    if (code == kNoNamespace) GTEST_SKIP() << "network namespaces are not permitted here (unshare failed)";
    if (code == kNoSetup) GTEST_SKIP() << "no ICMP socket or loopback set-up inside the test's namespace";
    EXPECT_EQ(code, kTimedOut);
}

} // namespace
