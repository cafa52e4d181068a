#include "gui/slaves/eds_connection_dialog.h"

#include "core/slaves/eds_reader.h"
#include "gui/slaves/eds_connection_model.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"

#include <QHeaderView>
#include <QTableView>
#include <QTimer>

namespace mirvane::gui {
namespace {

constexpr int kClientWidth = 1150;
constexpr int kClientHeight = 337;
constexpr int kColumnWidths[] = {100, 200, 100, 110, 120, 110, 120, 125, 125};
constexpr int kFirstHeaderMessage = 2306;
constexpr int kNoConnectionMessage = 2315;
constexpr int kCloseDelayMs = 10;

} // namespace

EdsConnectionDialog::EdsConnectionDialog(GuiContext& ctx, QWidget* parent)
    : ConfigDialog(ctx, QStringLiteral("FEtherNEtIP_EDS"), parent)
{
    Btn_OK = new FlatButton(QStringLiteral("Btn_OK"), P_Button);
    Btn_OK->setGeometry(16, 6, 110, 28);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    Btn_Cancel = new FlatButton(QStringLiteral("Btn_Cancel"), P_Button);
    Btn_Cancel->setGeometry(134, 6, 110, 28);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    model_ = new EdsConnectionModel(this);
    ACG = new QTableView(this);
    ACG->setObjectName(QStringLiteral("ACG"));
    ACG->setModel(model_);
    ACG->setSelectionBehavior(QAbstractItemView::SelectRows);
    ACG->setSelectionMode(QAbstractItemView::SingleSelection);
    ACG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ACG->verticalHeader()->hide();
    ACG->setGeometry(0, style::kTitleBandHeight, kClientWidth,
                     kClientHeight - style::kTitleBandHeight - style::kButtonBandHeight);
    for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column)
        ACG->setColumnWidth(column, kColumnWidths[column]);

    TClose = new QTimer(this);
    TClose->setObjectName(QStringLiteral("TClose"));
    TClose->setSingleShot(true);
    TClose->setInterval(kCloseDelayMs);
    connect(TClose, &QTimer::timeout, this, &EdsConnectionDialog::TCloseTimer);

    set_client_size(kClientWidth, kClientHeight);
    Set_Lang();
}

void EdsConnectionDialog::Set_Lang()
{
    setWindowTitle(msg(2300));
    L_SW_Desc->setText(msg(2301));
    Btn_OK->setText(msg(2302));
    Btn_OK->set_hint(msg(2304));
    Btn_Cancel->setText(msg(2303));
    Btn_Cancel->set_hint(msg(2305));
    QStringList headers;
    for (std::size_t i = 0; i < std::size(kColumnWidths); ++i)
        headers << msg(kFirstHeaderMessage + static_cast<int>(i));
    model_->set_headers(headers);
}

int EdsConnectionDialog::exec()
{
    if (!FormShow()) return Rejected;
    return ConfigDialog::exec();
}

bool EdsConnectionDialog::FormShow()
{
    List_Conn.clear();
    EdsFileConnections read = read_eds_connections(fspath(EDS_FileName));
    if (!read.status) {
        ctx_.prompts.error(this, ctx_.text(read.status));
        return false;
    }
    List_Conn = std::move(read.List_Conn);
    ShowDatainGrid();
    return true;
}

void EdsConnectionDialog::ShowDatainGrid()
{
    std::vector<EdsConnectionRow> rows;
    for (const TConnData& conn : List_Conn)
        rows.push_back(connection_row_cells(conn));
    if (rows.empty()) {
        // One empty row, as the table never shows fewer; the dialog closes
        // itself once it is on the screen.
        model_->set_rows({EdsConnectionRow{}});
        TClose->start();
        return;
    }
    model_->set_rows(std::move(rows));
    ACG->selectRow(0);
}

void EdsConnectionDialog::TCloseTimer()
{
    TClose->stop();
    ctx_.prompts.error(this, msg(kNoConnectionMessage));
    reject();
}

EdsConnectionRow EdsConnectionDialog::current_row() const
{
    const QModelIndex current = ACG->currentIndex();
    if (!current.isValid()) return {};
    return model_->row_cells(current.row());
}

} // namespace mirvane::gui
