/*
 * Drives send_ping with a fake clock and a scripted echo client, so that the loop's timing and
 * counts can be checked exactly. FakeClock moves only through sleep_ms or through ScriptedEcho,
 * which adds reply_ms for an answer and the whole timeout for anything else, and records every
 * timeout and payload it is given. The cases pin when the check ends, what ping_res holds, how
 * many echoes are sent, that the total never passes kCheckLimitMs, and that an Unusable reply
 * stops the loop.
 */
#include "core/update/send_ping.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using namespace mirvane;

namespace {

// Time moves only when the check waits or an echo goes unanswered.
class FakeClock final : public MsClock {
public:
    // Starting at 1000 means elapsed time is now minus 1000.
    std::int64_t now = 1000;
    std::int64_t now_ms() override { return now; }
    void sleep_ms(std::int64_t ms) override { now += ms; }
};

// Answers from a script; an unscripted echo times out. Each answer takes
// `reply_ms`, a time-out the whole time-out.
class ScriptedEcho final : public EchoClient {
public:
    explicit ScriptedEcho(FakeClock& clock) : clock_(clock) {}

    std::deque<EchoReply> replies;
    std::int64_t reply_ms = 1;
    std::vector<std::chrono::milliseconds> timeouts;
    std::vector<std::string> payloads;

    EchoReply echo(const std::string&, std::string_view payload, std::chrono::milliseconds timeout) override
    {
        timeouts.push_back(timeout);
        payloads.emplace_back(payload);
        EchoReply reply;
        if (!replies.empty()) {
            reply = replies.front();
            replies.pop_front();
        }
        // An Answered reply with zero data bytes still costs only reply_ms, so any further waiting
        // has to come from send_ping's own sleep.
        clock_.now += reply.kind == EchoReply::Kind::Answered ? reply_ms : timeout.count();
        return reply;
    }

private:
    FakeClock& clock_;
};

// Fields are kind, data_bytes and error; kEmptyAnswer is answered but carries no data.
const EchoReply kAnswer{EchoReply::Kind::Answered, 8, {}};
const EchoReply kEmptyAnswer{EchoReply::Kind::Answered, 0, {}};
const EchoReply kSilence{EchoReply::Kind::TimedOut, 0, {}};

struct Case {
    const char* name;
    std::vector<EchoReply> script;
    bool answered;
    int ping_res;
    int echoes;
};

TEST(SendPing, OutcomesOfTheEchoLoop)
{
    // ping_res follows the latest echo: 1 after an answer and 2 after silence. The check succeeds
    // once two answers have come in all, not necessarily in a row.
    const Case cases[] = {
        {"two answers end the check", {kAnswer, kAnswer}, true, 1, 2},
        {"a late pair of answers", {kSilence, kAnswer, kSilence, kAnswer}, true, 1, 4},
        {"one answer, then silence until the end", {kAnswer}, false, 2, 14},
        {"silence throughout", {}, false, 2, 13},
        {"empty replies count as unanswered", std::vector<EchoReply>(20, kEmptyAnswer), false, 2, 13},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        ScriptedEcho echo(clock);
        echo.replies.assign(c.script.begin(), c.script.end());
        const PingResult result = send_ping(echo, clock, "10.0.0.9");
        EXPECT_EQ(result.answered, c.answered) << c.name;
        EXPECT_EQ(result.ping_res, c.ping_res) << c.name;
        EXPECT_EQ(result.echoes_sent, c.echoes) << c.name;
        EXPECT_TRUE(result.error.empty()) << c.name;
        // Whatever the script, the whole check stays within kCheckLimitMs of its start.
        EXPECT_LE(clock.now - 1000, kCheckLimitMs) << c.name;
    }
}

TEST(SendPing, NeverLastsLongerThanFiveSecondsAndSendsTheAddressAsData)
{
    FakeClock clock;
    ScriptedEcho echo(clock);
    const PingResult result = send_ping(echo, clock, "10.0.0.9");
    EXPECT_FALSE(result.answered);
    EXPECT_EQ(clock.now - 1000, kCheckLimitMs);
    // Twelve full echoes of 400 ms, then the 200 ms that are left.
    ASSERT_EQ(echo.timeouts.size(), 13u);
    EXPECT_EQ(echo.timeouts.front(), kEchoTimeout);
    // The last echo's timeout is cut to what is left, 5000 minus 12×400, which is 200 ms, so the
    // budget is never overrun.
    EXPECT_EQ(echo.timeouts.back(), std::chrono::milliseconds(200));
    EXPECT_EQ(echo.payloads.front(), "10.0.0.9");
}

TEST(SendPing, FastErrorRepliesArePacedToTheEchoTimeout)
{
    FakeClock clock;
    ScriptedEcho echo(clock);
    // An error reply comes back at once: counted as unanswered, then the loop waits out the 400 ms.
    echo.reply_ms = 1;
    // Each empty answer comes back after 1 ms; without send_ping waiting out the rest of the 400
    // ms, far more than 13 echoes would fit into the limit.
    echo.replies.assign(20, kEmptyAnswer);
    send_ping(echo, clock, "10.0.0.9");
    EXPECT_EQ(echo.timeouts.size(), 13u);
}

TEST(SendPing, UnusableAddressEndsAtOnceWithTheError)
{
    FakeClock clock;
    ScriptedEcho echo(clock);
    // The second reply is Unusable; echoes_sent counts that echo too, and no third is sent.
    echo.replies = {kAnswer, {EchoReply::Kind::Unusable, 0, "bad"}};
    const PingResult result = send_ping(echo, clock, "10..0.9");
    EXPECT_FALSE(result.answered);
    EXPECT_EQ(result.error, "bad");
    EXPECT_EQ(result.ping_res, 1) << "the outcome of the echo before stays";
    EXPECT_EQ(result.echoes_sent, 2);
}

} // namespace
