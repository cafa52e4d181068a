#pragma once

#include "core/preflight/preflight_run.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace mirvane::gui {

// Runs the slave check on its own thread; reports progress and the end to
// the thread that owns it, through queued signals.
class SlaveCheckWorker : public QObject {
    Q_OBJECT
public:
    SlaveCheckWorker(std::vector<SlaveRow> rows, ProbeOptions options, std::unique_ptr<EipNetwork> network,
                     QObject* parent = nullptr);
    ~SlaveCheckWorker() override; // cancels and waits: the slave in hand is closed first

    void start();
    void cancel() { cancel_ = true; }
    bool running() const { return running_; }
    // The reports, once `finished` came.
    const std::vector<SlaveReport>& reports() const { return reports_; }

signals:
    void progress(int place, int count);
    void finished();

private:
    std::vector<SlaveRow> rows_;
    ProbeOptions options_;
    std::unique_ptr<EipNetwork> network_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
    std::vector<SlaveReport> reports_;
    std::thread thread_;
};

} // namespace mirvane::gui
