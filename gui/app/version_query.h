#pragma once

#include "core/project/app_state.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace mirvane::gui {

// Check_Version: asks the maker's web site whether a newer version of the
// program exists. The answer always comes later, on the window thread, so the
// window stays responsive; any failure answers false, silently.
class VersionQuery {
public:
    using Done = std::function<void(bool newer)>;
    virtual ~VersionQuery() = default;
    // While a query is in flight a further call shares its answer instead of
    // starting a second request.
    virtual void Check_Version(Done done) = 0;
};

// Version_Query as an HTTP GET of the site named by AppState::Web_Base.
class HttpVersionQuery final : public QObject, public VersionQuery {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Default_Timeout{15000};
    static constexpr qint64 Max_Reply_Bytes = qint64{64} * 1024;

    explicit HttpVersionQuery(const AppState& state, QObject* parent = nullptr,
                              std::chrono::milliseconds timeout = Default_Timeout);

    void Check_Version(Done done) override;
    bool in_flight() const { return reply_ != nullptr; }

private:
    void finish();

    const AppState& state_;
    QNetworkAccessManager* http_;
    QTimer* deadline_; // our own limit: the request can never hang
    QNetworkReply* reply_ = nullptr;
    std::vector<Done> waiting_;
};

// Enables or disables Timer_Update; enabling a running timer leaves its count-down alone.
void set_timer_enabled(QTimer& timer, bool enabled);

// One tick of Timer_Update: the timer stops while the query runs; then
// `show` receives the answer (the main window's LL_Update follows it) and the
// timer runs again, now every two hours, if `settings` still want it.
void run_update_timer_tick(QTimer& timer, VersionQuery& query, const Settings& settings,
                           std::function<void(bool newer)> show);

} // namespace mirvane::gui
