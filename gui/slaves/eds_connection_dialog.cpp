/*
 * Implements the EDS connection chooser. exec first reads the connections from the file given by
 * set_eds_file and opens the dialog only if that read succeeds. Each connection becomes a row of
 * cells in the table model; the first row is selected and focused, and OK, a double click or Enter
 * accepts it. A file with no connection shows one blank row and starts a single-shot timer that
 * reports an error and rejects. lay_out places the bands and the table again after every resize.
 */
#include "gui/slaves/eds_connection_dialog.h"

#include "core/slaves/eds_reader.h"
#include "gui/slaves/eds_connection_model.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTimer>

namespace mirvane::gui {
namespace {

constexpr int kClientWidth = 1150;
constexpr int kClientHeight = 337;
// One width per table column, in order. The length of this array also sets how many header
// messages apply_texts reads.
constexpr int kColumnWidths[] = {100, 200, 100, 110, 120, 110, 120, 125, 125};
// Headers use consecutive messages starting here, so column 0 reads 2306 and column 8 reads 2314.
constexpr int kFirstHeaderMessage = 2306;
constexpr int kNoConnectionMessage = 2315;
// The timer is started before exec runs, so it can only fire once the dialog's modal loop is
// running; the reject then ends that loop.
constexpr int kCloseDelayMs = 10;

} // namespace

EdsConnectionDialog::EdsConnectionDialog(GuiContext& ctx, QWidget* parent)
    : ConfigDialog(ctx, QStringLiteral("FEtherNEtIP_EDS"), parent)
{
    ok_button_ = new FlatButton(QStringLiteral("Btn_OK"), button_band());
    ok_button_->setGeometry(16, 6, 110, 28);
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
    cancel_button_ = new FlatButton(QStringLiteral("Btn_Cancel"), button_band());
    cancel_button_->setGeometry(134, 6, 110, 28);
    connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);

    // Parented to the dialog, so the model lives as long as the dialog does.
    model_ = new EdsConnectionModel(this);
    connection_table_ = new QTableView(this);
    connection_table_->setObjectName(QStringLiteral("ACG"));
    connection_table_->setModel(model_);
    connection_table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    connection_table_->setSelectionMode(QAbstractItemView::SingleSelection);
    connection_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connection_table_->verticalHeader()->hide();
    for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column)
        connection_table_->setColumnWidth(column, kColumnWidths[column]);
    // A double click or Enter on a connection takes it, as OK does.
    connect(connection_table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The check on connections_ stops the blank placeholder row, shown when the file had no
        // connection, from being accepted.
        if (index.isValid() && !connections_.empty()) accept();
    });
    // Lets eventFilter see the table's key presses before the table handles them.
    connection_table_->installEventFilter(this);

    close_timer_ = new QTimer(this);
    close_timer_->setObjectName(QStringLiteral("TClose"));
    close_timer_->setSingleShot(true);
    close_timer_->setInterval(kCloseDelayMs);
    connect(close_timer_, &QTimer::timeout, this, &EdsConnectionDialog::close_for_no_connection);

    set_client_size(kClientWidth, kClientHeight);
    // The opening size is the smallest; wider or taller gives the table room.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Clears the fixed-size hint so the window frame offers resizing again.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    // Places the bands and the table before the first show; apply_texts then fills the captions
    // and the column headers.
    lay_out();
    apply_texts();
}

void EdsConnectionDialog::apply_texts()
{
    setWindowTitle(msg(2300));
    subtitle_label()->setText(msg(2301));
    ok_button_->setText(msg(2302));
    ok_button_->set_hint(msg(2304));
    cancel_button_->setText(msg(2303));
    cancel_button_->set_hint(msg(2305));
    QStringList headers;
    for (std::size_t i = 0; i < std::size(kColumnWidths); ++i)
        headers << msg(kFirstHeaderMessage + static_cast<int>(i));
    model_->set_headers(headers);
}

int EdsConnectionDialog::exec()
{
    // A failed read has already shown its error box, so the dialog never opens.
    if (!read_connections()) return Rejected;
    return ConfigDialog::exec();
}

bool EdsConnectionDialog::read_connections()
{
    // Cleared first, so a failed read leaves no connections from an earlier opening.
    connections_.clear();
    EdsFileConnections read = read_eds_connections(fspath(eds_file_));
    // A false status means the read failed; the error box shows the text that belongs to that
    // status.
    if (!read.status) {
        ctx_.prompts.error(this, ctx_.text(read.status));
        return false;
    }
    connections_ = std::move(read.connections);
    show_connections();
    return true;
}

void EdsConnectionDialog::show_connections()
{
    std::vector<EdsConnectionRow> rows;
    for (const EdsConnection& conn : connections_)
        rows.push_back(connection_row_cells(conn));
    // A successful read with zero connections takes this branch.
    if (rows.empty()) {
        // One empty row, as the table never shows fewer; the dialog closes
        // itself once it is on the screen.
        model_->set_rows({EdsConnectionRow{}});
        close_timer_->start();
        return;
    }
    model_->set_rows(std::move(rows));
    // Selecting row 0 makes current_row return the first connection when OK is pressed without a
    // choice.
    connection_table_->selectRow(0);
    connection_table_->setFocus();
}

void EdsConnectionDialog::close_for_no_connection()
{
    close_timer_->stop();
    // The box is shown with the dialog as its parent, then reject gives exec the Rejected result.
    ctx_.prompts.error(this, msg(kNoConnectionMessage));
    reject();
}

EdsConnectionRow EdsConnectionDialog::current_row() const
{
    const QModelIndex current = connection_table_->currentIndex();
    // With no current index the row is default-built, so every cell is empty text.
    if (!current.isValid()) return {};
    return model_->row_cells(current.row());
}

bool EdsConnectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the table are handled here; everything else goes to the base filter.
    if (watched == connection_table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on the blank placeholder row, or with no current index, falls through to normal
        // handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && connection_table_->currentIndex().isValid() &&
            !connections_.empty()) {
            accept();
            // Returning true consumes the key, so the table never processes it.
            return true;
        }
    }
    return ConfigDialog::eventFilter(watched, event);
}

void EdsConnectionDialog::resizeEvent(QResizeEvent* event)
{
    ConfigDialog::resizeEvent(event);
    // The base class runs first, then the layout uses the new width and height.
    lay_out();
}

// The title band on top, the buttons at the bottom, the table in between.
void EdsConnectionDialog::lay_out()
{
    if (!connection_table_) return; // a resize before the controls exist
    const int w = width();
    const int h = height();
    title_band()->setGeometry(0, 0, w, style::kTitleBandHeight);
    // The width leaves 32 pixels of the band unused; at the opening width of 1150 the subtitle is
    // 1118 wide.
    subtitle_label()->resize(w - 32, 16);
    button_band()->setGeometry(0, h - style::kButtonBandHeight, w, style::kButtonBandHeight);
    // The table gets the full width and the height left between the two bands, so it alone grows
    // or shrinks with the window.
    connection_table_->setGeometry(0, style::kTitleBandHeight, w,
                                   h - style::kTitleBandHeight - style::kButtonBandHeight);
}

} // namespace mirvane::gui
