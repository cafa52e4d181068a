/*
 * Runs run_slave_check on its own std::thread and hands the results back to the thread this object
 * lives in through queued invocations. As a result, progress and finished are emitted there, and
 * reports_ and running_ change only there.
 */
#include "gui/slaves/slave_check_worker.h"

#include <QMetaObject>

namespace mirvane::gui {

SlaveCheckWorker::SlaveCheckWorker(std::vector<SlaveRow> rows, ProbeOptions options,
                                   std::unique_ptr<EipNetwork> network, QObject* parent)
    : QObject(parent), rows_(std::move(rows)), options_(options), network_(std::move(network))
{
}

SlaveCheckWorker::~SlaveCheckWorker()
{
    // The cancel flag is set before the join so a running check can stop early. The join keeps the
    // thread, which captures this, from outliving the object.
    cancel_ = true;
    if (thread_.joinable()) thread_.join();
}

void SlaveCheckWorker::start()
{
    // Set before the thread starts so running() is already true when start returns.
    running_ = true;
    thread_ = std::thread([this] {
        auto reports = run_slave_check(
            *network_, rows_, options_, &cancel_, [this](std::size_t place, std::size_t count, const SlaveRow&) {
                // A queued call on this object moves each progress emit onto the object's own
                // thread.
                QMetaObject::invokeMethod(
                    this, [this, place, count] { emit progress(static_cast<int>(place), static_cast<int>(count)); },
                    Qt::QueuedConnection);
            });
        QMetaObject::invokeMethod(
            this,
            [this, reports = std::move(reports)]() mutable {
                reports_ = std::move(reports);
                running_ = false;
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

} // namespace mirvane::gui
