#pragma once

#include "core/preflight/slave_probe.h"
#include "gui/widgets/gui_context.h"

#include <QDialog>

#include <memory>

class QLabel;
class QTableWidget;

namespace mirvane::gui {

class FlatButton;
class SlaveCheckWorker;

// The slave check's window: progress while it runs ("slave 3 of 7") with
// Cancel, then one line per checked row (verdict icon, identity, what was
// found and what to change), copyable as text.
class SlaveCheckWindow : public QDialog {
    Q_OBJECT
public:
    SlaveCheckWindow(GuiContext& ctx, QWidget* parent = nullptr);
    ~SlaveCheckWindow() override;

    // Checks the plan's rows on a worker thread; `timeout_ms` per slave.
    void start(const SlavePlan& plan, int timeout_ms = 3000);
    bool running() const;
    // The results as the text output of the command line's preflight.
    QString results_text() const;

signals:
    void check_finished();

private:
    void show_progress(int place, int count);
    void show_results();
    void closeEvent(QCloseEvent* event) override;

    GuiContext& ctx_;
    ProbeOptions options_;
    std::unique_ptr<SlaveCheckWorker> worker_;
    QString text_;

    QLabel* progress_label_ = nullptr;
    QTableWidget* results_list_ = nullptr;
    FlatButton* copy_button_ = nullptr;
    FlatButton* cancel_button_ = nullptr;
    FlatButton* close_button_ = nullptr;
};

} // namespace mirvane::gui
