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

    Map_View = new IoMapView(ctx.state.Lang_List, this);
    L_Complaints = new QLabel(this);
    L_Complaints->setObjectName(QStringLiteral("L_Complaints"));
    L_Complaints->setStyleSheet(QStringLiteral("color: #b00000;"));
    L_Complaints->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Complaints->setWordWrap(true);

    Btn_Export_List = new FlatButton(QStringLiteral("Btn_Export_List"), P_Button);
    Btn_Export_List->setGeometry(16, 6, kButtonWidth, 28);
    connect(Btn_Export_List, &QPushButton::clicked, this, &IoMapWindow::Btn_Export_ListClick);
    Btn_Export_Report = new FlatButton(QStringLiteral("Btn_Export_Report"), P_Button);
    Btn_Export_Report->setGeometry(16 + kButtonWidth + 8, 6, kButtonWidth, 28);
    connect(Btn_Export_Report, &QPushButton::clicked, this, &IoMapWindow::Btn_Export_ReportClick);

    set_client_size(kClientWidth, kClientHeight);
    setMinimumSize(kMinimumWidth, kClientHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    lay_out();
    Set_Lang();
}

void IoMapWindow::resizeEvent(QResizeEvent* event)
{
    ConfigDialog::resizeEvent(event);
    lay_out();
}

void IoMapWindow::lay_out()
{
    const int view_height = Map_View->sizeHint().height();
    P_Title->resize(width(), style::kTitleBandHeight);
    P_Button->setGeometry(0, height() - style::kButtonBandHeight, width(), style::kButtonBandHeight);
    Map_View->setGeometry(0, style::kTitleBandHeight, width(), view_height);
    L_Complaints->setGeometry(16, style::kTitleBandHeight + view_height, width() - 32,
                              height() - style::kTitleBandHeight - view_height - style::kButtonBandHeight);
}

void IoMapWindow::Set_Lang()
{
    setWindowTitle(msg(kIoMapMsg));
    L_SW_Desc->setText(msg(kIoMapMsg));
    Btn_Export_List->setText(msg(kExportListMsg));
    Btn_Export_Report->setText(msg(kExportReportMsg));
    refresh();
}

void IoMapWindow::watch(QAbstractItemModel* model)
{
    connect(model, &QAbstractItemModel::modelReset, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::layoutChanged, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::dataChanged, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsInserted, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &IoMapWindow::refresh, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsMoved, this, &IoMapWindow::refresh, Qt::UniqueConnection);
}

void IoMapWindow::refresh()
{
    const MessageTable& texts = ctx_.state.Lang_List;
    SlaveIoMap checked = slave_io_map_of_table(table_, limits_, texts);
    QStringList complaints;
    for (const std::string& complaint : io_map_complaints(checked, texts))
        complaints << QString::fromStdString(complaint);
    L_Complaints->setText(complaints.join(QLatin1Char('\n')));
    Map_View->set_map(std::move(checked));
}

void IoMapWindow::Btn_Export_ListClick()
{
    const QString chosen = ctx_.prompts.save_file(this, msg(kExportListMsg), qpath(ctx_.state.Project_Dir),
                                                  QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    if (chosen.isEmpty()) return;
    refresh();
    if (const Status written =
            write_file_atomically(fspath(chosen), io_list_text(Map_View->map().map, IoListFormat::Csv));
        !written)
        ctx_.prompts.error(this, ctx_.text(written));
}

void IoMapWindow::Btn_Export_ReportClick()
{
    const QString chosen = ctx_.prompts.save_file(this, msg(kExportReportMsg), qpath(ctx_.state.Project_Dir),
                                                  QStringLiteral("HTML (*.html);;PDF (*.pdf)"), QStringLiteral("html"));
    if (chosen.isEmpty()) return;
    const MessageTable& texts = ctx_.state.Lang_List;
    ProjectReport report;
    Status done = load_project_report(ctx_.state.Project_Dir, table_, limits_, texts, report);
    if (done) done = write_project_report(report, texts, fspath(chosen));
    if (!done) ctx_.prompts.error(this, ctx_.text(done));
}

} // namespace mirvane::gui
