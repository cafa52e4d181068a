/*
 * Asks a web address, built from the web base, whether a newer version exists, with one HTTP GET
 * at a time. check_version queues the callback and starts a request only when none is in flight.
 * The reply then ends in finish, which answers every queued callback with the same result. A
 * single-shot deadline and a size watch abort requests that hang or grow too large. The two free
 * functions drive the periodic update timer.
 */
#include "gui/app/version_query.h"

#include "core/project/version_check.h"
#include "gui/widgets/gui_context.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace mirvane::gui {
namespace {

// Redirects are not followed, so a 3xx reply fails the 2xx test in reply_body. Cookies and the
// cache are bypassed, so each check reaches the server.
QNetworkRequest version_request(const std::string& web_base)
{
    QNetworkRequest request(QUrl(qstr(version_query_url(web_base))));
    request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

// Only a complete 2xx answer counts; errors, redirects and cut-off bodies give an empty reply.
std::string reply_body(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status < 200 || status > 299) return {};
    // Reading one byte more than the limit shows whether the body went past it. For example, a
    // body of kMaxReplyBytes + 1 bytes is rejected.
    const QByteArray body = reply.read(HttpVersionQuery::kMaxReplyBytes + 1);
    if (body.size() > HttpVersionQuery::kMaxReplyBytes) return {};
    return body.toStdString();
}

} // namespace

HttpVersionQuery::HttpVersionQuery(const std::string& web_base, QObject* parent, std::chrono::milliseconds timeout)
    : QObject(parent), web_base_(web_base), http_(new QNetworkAccessManager(this)), deadline_(new QTimer(this))
{
    // No system proxy is used, so the request goes straight to the host.
    http_->setProxy(QNetworkProxy::NoProxy);
    deadline_->setSingleShot(true);
    deadline_->setInterval(timeout);
    // Aborting makes the reply emit finished with an error, so the callbacks are still answered
    // through finish.
    connect(deadline_, &QTimer::timeout, this, [this] {
        if (reply_) reply_->abort();
    });
}

void HttpVersionQuery::check_version(Done done)
{
    waiting_.push_back(std::move(done));
    // A request is already in flight, so this callback waits for its answer.
    if (reply_) return;
    reply_ = http_->get(version_request(web_base_));
    connect(reply_, &QNetworkReply::finished, this, &HttpVersionQuery::finish);
    // This stops the download as soon as the received bytes exceed the limit, before the whole
    // body arrives.
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > kMaxReplyBytes && reply_) reply_->abort();
    });
    deadline_->start();
}

void HttpVersionQuery::finish()
{
    deadline_->stop();
    // reply_ is cleared before the callbacks run, and a stray second finished call is ignored.
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    if (!reply) return;
    const bool newer = reply_reports_newer_version(reply_body(*reply));
    reply->deleteLater();
    // A waiting caller may start the next check; it then gets a fresh request.
    for (Done& done : std::exchange(waiting_, {}))
        done(newer);
}

void set_timer_enabled(QTimer& timer, bool enabled)
{
    if (!enabled)
        timer.stop();
    else if (!timer.isActive())
        timer.start();
}

void run_update_timer_tick(QTimer& timer, VersionQuery& query, const Settings& settings,
                           std::function<void(bool newer)> show)
{
    // The timer stops so no second tick fires while the query runs; the callback decides whether
    // it restarts.
    timer.stop();
    // The QPointer turns null if the timer is destroyed before the answer arrives. settings is
    // captured by reference and must outlive the query.
    QPointer<QTimer> guard(&timer);
    query.check_version([guard, &settings, show = std::move(show)](bool newer) {
        if (!guard) return;
        show(newer);
        guard->setInterval(kNextCheckIntervalMs);
        set_timer_enabled(*guard, update_timer_wanted(settings));
    });
}

} // namespace mirvane::gui
