/*
 * A non-modal window that shows the I/O map of the slave table as its dialog currently holds it,
 * with the check's complaints below and buttons to export a CSV list or a report. refresh rebuilds
 * the checked map from table_ and limits_ and passes it to both the view and the complaint label.
 * watch ties refresh to the table model's change signals, and apply_texts also calls refresh, so
 * edits and a language change both redraw. lay_out splits the window into title band, view,
 * complaints and button band, and runs again on every resize. table_ and limits_ are references
 * into the dialog and must outlive the window.
 */
#include "gui/slaves/io_map_window.h"

#include "core/base/atomic_file.h"
#include "core/report/io_list.h"
#include "core/report/project_report.h"
#include "gui/slaves/io_map_view.h"
#include "gui/slaves/report_export.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"

#include <QAbstractItemModel>
#include <QLabel>

namespace mirvane::gui {
namespace {

constexpr int kIoMapMsg = 888;
constexpr int kExportListMsg = 891;
constexpr int kExportReportMsg = 892;
constexpr int kButtonWidth = 150;
constexpr int kMinimumWidth = 480;

} // namespace

IoMapWindow::IoMapWindow(GuiContext& ctx, const RuleTable& table, const SlaveLimits& limits, QWidget* parent)
    : ConfigDialog(ctx, QStringLiteral("FIo_Map"), parent), table_(table), limits_(limits)
{
    setModal(false); // beside the table, which stays editable

    map_view_ = new IoMapView(ctx.messages(), this);
    complaints_label_ = new QLabel(this);
    complaints_label_->setObjectName(QStringLiteral("L_Complaints"));
    complaints_label_->setStyleSheet(QStringLiteral("color: #b00000;"));
    complaints_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    complaints_label_->setWordWrap(true);

    // Both export buttons sit in the button band at fixed positions, side by side with an 8 px
    // gap.
    export_list_button_ = new FlatButton(QStringLiteral("Btn_Export_List"), button_band());
    export_list_button_->setGeometry(16, 6, kButtonWidth, 28);
    connect(export_list_button_, &QPushButton::clicked, this, &IoMapWindow::export_list_clicked);
    export_report_button_ = new FlatButton(QStringLiteral("Btn_Export_Report"), button_band());
    export_report_button_->setGeometry(16 + kButtonWidth + 8, 6, kButtonWidth, 28);
    connect(export_report_button_, &QPushButton::clicked, this, &IoMapWindow::export_report_clicked);

    // The maximum size is lifted so the window can grow, and the bars stretch to its width; the
    // height never shrinks below the initial client height.
    set_client_size(kClientWidth, kClientHeight);
    setMinimumSize(kMinimumWidth, kClientHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Every widget must exist before apply_texts, because apply_texts calls refresh, which writes
    // into the view and the label.
    lay_out();
    apply_texts();
}

void IoMapWindow::resizeEvent(QResizeEvent* event)
{
    // The base class handles its part first, then the children are placed for the new size.
    ConfigDialog::resizeEvent(event);
    lay_out();
}

void IoMapWindow::lay_out()
{
    // The view gets its preferred height (192 px), and the complaint label takes whatever height
    // is left between the view and the button band.
    const int view_height = map_view_->sizeHint().height();
    title_band()->resize(width(), style::kTitleBandHeight);
    button_band()->setGeometry(0, height() - style::kButtonBandHeight, width(), style::kButtonBandHeight);
    map_view_->setGeometry(0, style::kTitleBandHeight, width(), view_height);
    complaints_label_->setGeometry(16, style::kTitleBandHeight + view_height, width() - 32,
                                   height() - style::kTitleBandHeight - view_height - style::kButtonBandHeight);
}

void IoMapWindow::apply_texts()
{
    setWindowTitle(msg(kIoMapMsg));
    subtitle_label()->setText(msg(kIoMapMsg));
    export_list_button_->setText(msg(kExportListMsg));
    export_report_button_->setText(msg(kExportReportMsg));
    refresh();
}

void IoMapWindow::watch(QAbstractItemModel* model)
{
    // UniqueConnection makes a repeated watch of the same model harmless: each change still
    // triggers a single refresh.
    connect(model, &QAbstractItemModel::modelReset, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::layoutChanged, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::dataChanged, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsInserted, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsMoved, this, &IoMapWindow::refresh, Qt::UniqueConnection);
}

void IoMapWindow::refresh()
{
    // Complaints are joined one per line; an empty list clears the label.
    const MessageTable& texts = ctx_.messages();
    SlaveIoMap checked = slave_io_map_of_table(table_, limits_, texts);
    QStringList complaints;
    for (const std::string& complaint : io_map_complaints(checked, texts))
        complaints << QString::fromStdString(complaint);
    complaints_label_->setText(complaints.join(QLatin1Char('\n')));
    // The map is moved into the view only after the complaints have been read from it.
    map_view_->set_map(std::move(checked));
}

void IoMapWindow::export_list_clicked()
{
    const QString chosen = ctx_.prompts.save_file(this, msg(kExportListMsg), qpath(ctx_.project().dir),
                                                  QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    // An empty path means the save prompt was cancelled.
    if (chosen.isEmpty()) return;
    // Recomputed first so the file matches the table at this moment and not only the last drawn
    // map.
    refresh();
    if (const Status written =
            write_file_atomically(fspath(chosen), io_list_text(map_view_->map().map, IoListFormat::Csv));
        !written)
        ctx_.prompts.error(this, ctx_.text(written));
}

void IoMapWindow::export_report_clicked()
{
    const QString chosen = ctx_.prompts.save_file(this, msg(kExportReportMsg), qpath(ctx_.project().dir),
                                                  QStringLiteral("HTML (*.html);;PDF (*.pdf)"), QStringLiteral("html"));
    if (chosen.isEmpty()) return;
    const MessageTable& texts = ctx_.messages();
    ProjectReport report;
    // The report is loaded from the project directory with this table and limits, and written only
    // if loading succeeded. A failure at either step is shown through the same error prompt;
    // write_project_report chooses PDF or HTML from the file's extension.
    Status done = load_project_report(ctx_.project().dir, table_, limits_, texts, report);
    if (done) done = write_project_report(report, texts, fspath(chosen));
    if (!done) ctx_.prompts.error(this, ctx_.text(done));
}

} // namespace mirvane::gui
