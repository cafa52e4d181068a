/*
 * A dialog that runs the slave check on a SlaveCheckWorker and shows what it finds. start resets
 * the view, replaces the worker and connects its progress and finished signals before starting it.
 * show_progress rewrites the label for each slave. show_results fills one table line per report
 * and builds the plain text that Copy puts on the clipboard. Cancel and closing the window only
 * ask the worker to stop.
 */
#include "gui/slaves/slave_check_window.h"

#include "core/preflight/report_text.h"
#include "gui/slaves/slave_check_worker.h"
#include "gui/widgets/flat_button.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mirvane::gui {
namespace {

constexpr int kOkCaption = 802;
constexpr int kCancelCaption = 803;

// The columns of the results table, in order; each value is used as a column index.
enum ResultColumn { VerdictColumn, RowColumn, AddressColumn, IdentityColumn, DetailColumn };

// Maps each verdict to a standard style icon; a value outside the listed ones gets an empty icon.
QIcon verdict_icon(const QStyle* style, Verdict verdict)
{
    switch (verdict) {
    case Verdict::Ok:
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    case Verdict::Warn:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case Verdict::Fail:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case Verdict::Unreachable:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case Verdict::Busy:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    }
    return {};
}

} // namespace

SlaveCheckWindow::SlaveCheckWindow(GuiContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FSlave_Check"));
    setWindowTitle(ctx_.msg(check_msg::Button));
    resize(1000, 360);

    progress_label_ = new QLabel(this);
    progress_label_->setObjectName(QStringLiteral("L_Progress"));
    // Five columns, one for each ResultColumn value.
    results_list_ = new QTableWidget(0, 5, this);
    results_list_->setObjectName(QStringLiteral("LV_Results"));
    results_list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_list_->setWordWrap(true);
    results_list_->setShowGrid(false);
    results_list_->horizontalHeader()->hide();
    results_list_->verticalHeader()->hide();
    // The headers are hidden, and the last column (detail) stretches to fill whatever width the
    // four fixed columns leave.
    results_list_->horizontalHeader()->setStretchLastSection(true);
    results_list_->setColumnWidth(VerdictColumn, 110);
    results_list_->setColumnWidth(RowColumn, 30);
    results_list_->setColumnWidth(AddressColumn, 110);
    results_list_->setColumnWidth(IdentityColumn, 330);
    // Wrapped explanations take the height they need at any width.
    connect(results_list_->horizontalHeader(), &QHeaderView::sectionResized, results_list_,
            &QTableWidget::resizeRowsToContents);

    copy_button_ = new FlatButton(QStringLiteral("Btn_Copy"), this);
    copy_button_->setText(ctx_.msg(check_msg::kCopyAsText));
    cancel_button_ = new FlatButton(QStringLiteral("Btn_Cancel"), this);
    cancel_button_->setText(ctx_.msg(kCancelCaption));
    close_button_ = new FlatButton(QStringLiteral("Btn_Close"), this);
    close_button_->setText(ctx_.msg(kOkCaption));
    for (FlatButton* b : {copy_button_, cancel_button_, close_button_})
        b->setFixedSize(110, 28);

    // Copy sits alone on the left, and Cancel and OK are pushed to the right by the stretch.
    auto* band = new QHBoxLayout;
    band->addWidget(copy_button_);
    band->addStretch();
    band->addWidget(cancel_button_);
    band->addWidget(close_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progress_label_);
    layout->addWidget(results_list_);
    layout->addLayout(band);

    connect(copy_button_, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(results_text()); });
    connect(cancel_button_, &QPushButton::clicked, this, [this] {
        // This only requests cancellation; the results still arrive through finished. The button
        // is disabled so the request is not repeated.
        if (worker_) worker_->cancel();
        cancel_button_->setEnabled(false);
    });
    // Closing goes through closeEvent, which also cancels the worker.
    connect(close_button_, &QPushButton::clicked, this, &QDialog::close);
}

SlaveCheckWindow::~SlaveCheckWindow() = default;

bool SlaveCheckWindow::running() const
{
    // False before the first start and again once finished has been handled.
    return worker_ && worker_->running();
}

void SlaveCheckWindow::start(const SlavePlan& plan, int timeout_ms)
{
    // Options are reset, then the timeout and converter are set; they are kept because
    // show_results phrases its reports with the same options.
    options_ = ProbeOptions{};
    options_.timeout_ms = timeout_ms;
    options_.converter = plan.converter;
    results_list_->setRowCount(0);
    text_.clear();
    progress_label_->clear();
    cancel_button_->setEnabled(true);
    // Copy stays disabled until results arrive.
    copy_button_->setEnabled(false);
    // Assigning a new worker destroys the previous one, and its destructor sets the cancel flag
    // and joins its thread. The signals are connected before start so no emission is missed.
    worker_ = std::make_unique<SlaveCheckWorker>(plan.rows, options_, make_system_eip_network());
    connect(worker_.get(), &SlaveCheckWorker::progress, this, &SlaveCheckWindow::show_progress);
    connect(worker_.get(), &SlaveCheckWorker::finished, this, &SlaveCheckWindow::show_results);
    worker_->start();
}

void SlaveCheckWindow::show_progress(int place, int count)
{
    // The place and count are filled into the progress message, in that order.
    progress_label_->setText(
        qstr(fill_in(ctx_.messages()[check_msg::Progress], {std::to_string(place), std::to_string(count)})));
}

// The last progress stays: where the run ended ("slave 2 of 2").
void SlaveCheckWindow::show_results()
{
    std::string text;
    // Each report is appended as a new last line, in the order the worker returns them.
    for (const SlaveReport& report : worker_->reports()) {
        const QString detail = qstr(report_detail(report, options_, ctx_.messages()));
        const int line = results_list_->rowCount();
        results_list_->insertRow(line);
        // Each cell item is created left-aligned and handed to the table, which owns it.
        const auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            results_list_->setItem(line, column, item);
            return item;
        };
        cell(VerdictColumn, QString::fromLatin1(verdict_name(report.verdict)))
            ->setIcon(verdict_icon(style(), report.verdict));
        cell(RowColumn, QString::number(report.slave.row));
        cell(AddressColumn, qstr(report.slave.ip));
        cell(IdentityColumn, qstr(identity_text(report)));
        cell(DetailColumn, detail);
        // Each report's text block is followed by an extra newline, which leaves a blank line
        // between reports in the copied text.
        text += text_block(report, options_, ctx_.messages()) + "\n";
    }
    // Rows are sized once after every line is filled so that wrapped details fit.
    results_list_->resizeRowsToContents();
    text_ = qstr(text);
    cancel_button_->setEnabled(false);
    // Copy is enabled only when there is at least one report.
    copy_button_->setEnabled(!worker_->reports().empty());
    // Emitted only after the table and the copy text are complete.
    emit check_finished();
}

QString SlaveCheckWindow::results_text() const
{
    return text_;
}

void SlaveCheckWindow::closeEvent(QCloseEvent* event)
{
    // The worker is asked to stop before the default close handling runs.
    if (worker_) worker_->cancel();
    QDialog::closeEvent(event);
}

} // namespace mirvane::gui
