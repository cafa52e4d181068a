/*
 * Exercises HttpVersionQuery against a local TinySite server, along with the update-timer logic
 * around the version check. Each reply test queues raw HTTP bytes on the site, asks once through
 * ask(), which waits in the event loop until the callback fires, and compares the yes or no
 * answer. Other tests check the request that is sent, time-outs, refused and malformed addresses,
 * and that calls arriving while a request is open share it. The timer tests replace the network
 * with FakeVersionQuery, so the test decides when a tick's query is answered.
 */
#include "core/project/version_check.h"
#include "gui/app/version_query.h"
#include "tests/gui/app/version_query_fake.h"
#include "tests/gui/app/version_site.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QTcpServer>
#include <QTimer>
#include <QtTest>

using namespace mirvane;
using namespace std::chrono_literals;
using test::http_response;
using test::TinySite;

namespace {

struct Answer {
    bool given = false;
    bool newer = false;
};

Answer ask(gui::HttpVersionQuery& query)
{
    Answer answer;
    query.check_version([&answer](bool newer) { answer = {true, newer}; });
    // QTRY_VERIFY exits on failure with a plain return, which ask cannot do because it returns an
    // Answer, so the macro runs in an immediately called void lambda; the 10-second wait is longer
    // than every time-out used here.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.given, 10000); }();
    return answer;
}

} // namespace

class VersionQueryTest : public QObject {
    Q_OBJECT
private slots:
    void repliesOfTheSite_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("newer");
        // By these rows, 1.002 counts as newer and 1.001 and 0.000 do not; letter case, extra
        // blanks, a trailing line end or a missing VER. prefix do not change the reading.
        QTest::newRow("newer") << http_response(200, "VER. 1.002") << true;
        QTest::newRow("same") << http_response(200, "VER. 1.001") << false;
        QTest::newRow("unknown code") << http_response(200, "VER. 0.000") << false;
        QTest::newRow("lower case") << http_response(200, "ver. 1.002") << true;
        QTest::newRow("several blanks") << http_response(200, "VER.   1.002\r\n") << true;
        QTest::newRow("no blank") << http_response(200, "1.002") << true;
        QTest::newRow("empty body") << http_response(200, "") << false;
        // Any status other than 200, a redirect, a body padded past 70000 bytes, or bytes that are
        // not HTTP all answer no.
        QTest::newRow("error status") << http_response(404, "VER. 1.002") << false;
        QTest::newRow("server error") << http_response(500, "VER. 1.002") << false;
        QTest::newRow("redirect not followed") << http_response(302, "VER. 1.002", "Location: /elsewhere\r\n") << false;
        QTest::newRow("oversized body") << http_response(200, "VER. 1.002" + QByteArray(70000, ' ')) << false;
        QTest::newRow("not http") << QByteArray("VER. 1.002") << false;
    }
    void repliesOfTheSite()
    {
        QFETCH(QByteArray, response);
        QFETCH(bool, newer);
        TinySite site;
        site.responses << response;
        AppState state;
        state.web_base = site.base();
        gui::HttpVersionQuery query(state.web_base, nullptr, 3s); // a garbled answer ends only by the time-out
        const Answer answer = ask(query);
        QCOMPARE(answer.newer, newer);
        // After answering, the query holds no open request, so a later check starts a new one.
        QVERIFY(!query.in_flight());
    }

    void sendsTheQueryWithItsHeadersAndNoCookies()
    {
        TinySite site;
        // The first reply sets a cookie and the second request is the one inspected, so a cookie
        // kept between calls would show up there.
        site.responses << http_response(200, "VER. 1.001", "Set-Cookie: session=1\r\n")
                       << http_response(200, "VER. 1.001");
        AppState state;
        // The trailing slash on the base must not double up in the request path checked below.
        state.web_base = site.base() + "/";
        gui::HttpVersionQuery query(state.web_base);
        ask(query);
        ask(query);
        QCOMPARE(site.requests.size(), 2);
        const QByteArray& request = site.requests[1];
        QVERIFY2(request.startsWith("GET /home/download/GetversionSW.asp?nomesw=SW40312 HTTP/1."), request);
        QVERIFY(request.contains("\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"));
        QVERIFY(request.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
        QVERIFY2(!request.contains("Cookie:"), request);
    }

    void aSilentSiteTimesOut()
    {
        TinySite site; // accepts the connection, never answers
        AppState state;
        state.web_base = site.base();
        gui::HttpVersionQuery query(state.web_base, nullptr, 300ms);
        QCOMPARE(ask(query).newer, false);
    }

    void unreachableOrMalformedSitesAnswerNo()
    {
        // Listening and then closing leaves a port number on which nothing accepts, so the
        // connection is refused; the other two bases are not web addresses at all.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const std::string refused = "http://127.0.0.1:" + std::to_string(closed.serverPort());
        closed.close();
        for (const std::string& base : {refused, std::string("not a web address"), std::string()}) {
            AppState state;
            state.web_base = base;
            gui::HttpVersionQuery query(state.web_base, nullptr, 2s);
            QCOMPARE(ask(query).newer, false);
        }
    }

    void answersLaterAndSharesTheRequestInFlight()
    {
        TinySite site;
        AppState state;
        state.web_base = site.base();
        gui::HttpVersionQuery query(state.web_base);
        QList<bool> answers;
        query.check_version([&](bool newer) { answers << newer; });
        // check_version returns before the site replies; the answer arrives later through the
        // event loop.
        QVERIFY(answers.isEmpty()); // the window goes on while the site thinks
        QVERIFY(query.in_flight());
        QTRY_COMPARE(site.requests.size(), 1);
        // A second call while the first request is open adds only a callback; both callbacks get
        // the one reply, in call order.
        query.check_version([&](bool newer) { answers << newer; });
        QTest::qWait(100);
        QCOMPARE(site.requests.size(), 1); // no second request
        site.answer_held(http_response(200, "VER. 1.002"));
        QTRY_COMPARE(answers, (QList<bool>{true, true}));
        QVERIFY(!query.in_flight());
    }

    void timerTicks_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("newer");
        QTest::newRow("both flags, newer") << true << true << true;
        QTest::newRow("both flags, none newer") << true << true << false;
        QTest::newRow("internet switched off meanwhile") << false << true << true;
        QTest::newRow("check switched off meanwhile") << true << false << false;
    }
    void timerTicks()
    {
        QFETCH(bool, internet);
        QFETCH(bool, check);
        QFETCH(bool, newer);
        Settings settings;
        settings.internet_enabled = settings.update_check_enabled = true;
        QTimer update_timer;
        update_timer.setInterval(kFirstCheckIntervalMs);
        gui::set_timer_enabled(update_timer, update_timer_wanted(settings));
        QVERIFY(update_timer.isActive());

        test::FakeVersionQuery query;
        QList<bool> shown;
        // The tick stops the timer, so no second query starts while one is running.
        gui::run_update_timer_tick(update_timer, query, settings, [&](bool n) { shown << n; });
        QVERIFY(!update_timer.isActive()); // no second tick while the query runs
        QCOMPARE(query.calls, 1);

        // The flags change between the tick and the answer, so the timer's restart follows the
        // settings at answer time, while the answer is still shown once even with a flag off.
        settings.internet_enabled = internet;
        settings.update_check_enabled = check;
        query.answer(newer);
        QCOMPARE(shown, QList<bool>{newer});
        QCOMPARE(update_timer.interval(), kNextCheckIntervalMs);
        QCOMPARE(update_timer.isActive(), internet && check);
    }

    void enablingKeepsTheCountDownAndTheInterval()
    {
        QTimer update_timer;
        update_timer.setInterval(kFirstCheckIntervalMs);
        gui::set_timer_enabled(update_timer, true);
        // After 50 ms part of the countdown is spent; enabling again must not push it back to the
        // full interval.
        QTest::qWait(50);
        const int remaining = update_timer.remainingTime();
        gui::set_timer_enabled(update_timer, true); // already running: not restarted
        QVERIFY(update_timer.remainingTime() <= remaining);
        gui::set_timer_enabled(update_timer, false);
        QVERIFY(!update_timer.isActive());
        // Re-enabling after a stop keeps the first interval rather than switching to the later
        // one.
        gui::set_timer_enabled(update_timer, true);
        QCOMPARE(update_timer.interval(), kFirstCheckIntervalMs);
    }
};

MIRVANE_GUI_TEST(VersionQueryTest);
#include "version_query_test.moc"
