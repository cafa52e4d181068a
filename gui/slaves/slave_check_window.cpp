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

enum ResultColumn { VerdictColumn, RowColumn, AddressColumn, IdentityColumn, DetailColumn };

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

    L_Progress = new QLabel(this);
    L_Progress->setObjectName(QStringLiteral("L_Progress"));
    LV_Results = new QTableWidget(0, 5, this);
    LV_Results->setObjectName(QStringLiteral("LV_Results"));
    LV_Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV_Results->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV_Results->setWordWrap(true);
    LV_Results->setShowGrid(false);
    LV_Results->horizontalHeader()->hide();
    LV_Results->verticalHeader()->hide();
    LV_Results->horizontalHeader()->setStretchLastSection(true);
    LV_Results->setColumnWidth(VerdictColumn, 110);
    LV_Results->setColumnWidth(RowColumn, 30);
    LV_Results->setColumnWidth(AddressColumn, 110);
    LV_Results->setColumnWidth(IdentityColumn, 330);
    // Wrapped explanations take the height they need at any width.
    connect(LV_Results->horizontalHeader(), &QHeaderView::sectionResized, LV_Results,
            &QTableWidget::resizeRowsToContents);

    Btn_Copy = new FlatButton(QStringLiteral("Btn_Copy"), this);
    Btn_Copy->setText(ctx_.msg(check_msg::Copy_As_Text));
    Btn_Cancel = new FlatButton(QStringLiteral("Btn_Cancel"), this);
    Btn_Cancel->setText(ctx_.msg(kCancelCaption));
    Btn_Close = new FlatButton(QStringLiteral("Btn_Close"), this);
    Btn_Close->setText(ctx_.msg(kOkCaption));
    for (FlatButton* b : {Btn_Copy, Btn_Cancel, Btn_Close})
        b->setFixedSize(110, 28);

    auto* band = new QHBoxLayout;
    band->addWidget(Btn_Copy);
    band->addStretch();
    band->addWidget(Btn_Cancel);
    band->addWidget(Btn_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_Progress);
    layout->addWidget(LV_Results);
    layout->addLayout(band);

    connect(Btn_Copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(results_text()); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] {
        if (worker_) worker_->cancel();
        Btn_Cancel->setEnabled(false);
    });
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::close);
}

SlaveCheckWindow::~SlaveCheckWindow() = default;

bool SlaveCheckWindow::running() const
{
    return worker_ && worker_->running();
}

void SlaveCheckWindow::start(const SlavePlan& plan, int timeout_ms)
{
    options_ = ProbeOptions{};
    options_.timeout_ms = timeout_ms;
    options_.converter = plan.converter;
    LV_Results->setRowCount(0);
    text_.clear();
    L_Progress->clear();
    Btn_Cancel->setEnabled(true);
    Btn_Copy->setEnabled(false);
    worker_ = std::make_unique<SlaveCheckWorker>(plan.rows, options_, make_system_eip_network());
    connect(worker_.get(), &SlaveCheckWorker::progress, this, &SlaveCheckWindow::show_progress);
    connect(worker_.get(), &SlaveCheckWorker::finished, this, &SlaveCheckWindow::show_results);
    worker_->start();
}

void SlaveCheckWindow::show_progress(int place, int count)
{
    L_Progress->setText(
        qstr(fill_in(ctx_.state.Lang_List[check_msg::Progress], {std::to_string(place), std::to_string(count)})));
}

// The last progress stays: where the run ended ("slave 2 of 2").
void SlaveCheckWindow::show_results()
{
    std::string text;
    for (const SlaveReport& report : worker_->reports()) {
        const QString detail = qstr(report_detail(report, options_, ctx_.state.Lang_List));
        const int line = LV_Results->rowCount();
        LV_Results->insertRow(line);
        const auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            LV_Results->setItem(line, column, item);
            return item;
        };
        cell(VerdictColumn, QString::fromLatin1(verdict_name(report.verdict)))
            ->setIcon(verdict_icon(style(), report.verdict));
        cell(RowColumn, QString::number(report.slave.row));
        cell(AddressColumn, qstr(report.slave.ip));
        cell(IdentityColumn, qstr(identity_text(report)));
        cell(DetailColumn, detail);
        text += text_block(report, options_, ctx_.state.Lang_List) + "\n";
    }
    LV_Results->resizeRowsToContents();
    text_ = qstr(text);
    Btn_Cancel->setEnabled(false);
    Btn_Copy->setEnabled(!worker_->reports().empty());
    emit check_finished();
}

QString SlaveCheckWindow::results_text() const
{
    return text_;
}

void SlaveCheckWindow::closeEvent(QCloseEvent* event)
{
    if (worker_) worker_->cancel();
    QDialog::closeEvent(event);
}

} // namespace mirvane::gui
