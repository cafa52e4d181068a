/*
 * Lists the BACnet engineering units in a read-only two-column grid of code and name, one row per
 * entry of bacnet_engineering_units. exec selects the row whose name matches chosen_unit. OK or a
 * double click then stores the selected row's name back into chosen_unit and accepts the dialog.
 */
#include "gui/editors/bacnet_unit_dialog.h"

#include "core/editors/bacnet_units.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/ok_cancel_band.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace mirvane::gui {

namespace {

constexpr int kCaption = 1600;
constexpr int kSubtitle = 1601;
constexpr int kOkCaption = 1602;
constexpr int kCancelCaption = 1603;
constexpr int kOkHint = 1604;
constexpr int kCancelHint = 1605;
constexpr int kListLabel = 1606;
constexpr int kCodeHeader = 1607;
constexpr int kUnitHeader = 1608;
constexpr int kMargin = 8;
constexpr int kUnitColumn = 1;

} // namespace

BacnetUnitDialog::BacnetUnitDialog(GuiContext& ctx, QWidget* parent)
    : ConfigDialog(ctx, QStringLiteral("FBACnet_Eng_Unit"), parent)
{
    set_client_size(kClientWidth, kClientHeight);
    // The content begins under the title band. The label is 420 − 2·8 = 404 pixels wide, and the
    // grid starts 22 pixels lower.
    const int top = style::kTitleBandHeight + kMargin;
    units_label_ = new QLabel(this);
    units_label_->setObjectName(QStringLiteral("L_List_Units"));
    units_label_->setFont(style::verdana(11, true));
    units_label_->setGeometry(kMargin, top, kClientWidth - 2 * kMargin, 18);

    const auto& units = bacnet_engineering_units();
    units_grid_ = new QTableWidget(static_cast<int>(units.size()), 2, this);
    units_grid_->setObjectName(QStringLiteral("ASG_Units"));
    // The grid height is whatever is left between its top and the button band, minus the bottom
    // margin.
    units_grid_->setGeometry(kMargin, top + 22, kClientWidth - 2 * kMargin,
                             kClientHeight - style::kButtonBandHeight - top - 22 - kMargin);
    units_grid_->verticalHeader()->hide();
    // Arrows move in the list; Tab goes on to the buttons.
    units_grid_->setTabKeyNavigation(false);
    // Rows are sized from the font height plus 6 pixels.
    units_grid_->verticalHeader()->setDefaultSectionSize(units_grid_->fontMetrics().height() + 6);
    units_grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    units_grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    units_grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    units_grid_->setColumnWidth(0, 60);
    units_grid_->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < units_grid_->rowCount(); ++r) {
        const EngineeringUnit& unit = units[static_cast<std::size_t>(r)];
        units_grid_->setItem(r, 0, new QTableWidgetItem(QString::number(unit.code)));
        units_grid_->setItem(
            r, kUnitColumn,
            new QTableWidgetItem(QString::fromUtf8(unit.name.data(), static_cast<int>(unit.name.size()))));
    }
    // A double click acts like OK on the row that was just selected.
    connect(units_grid_, &QTableWidget::cellDoubleClicked, this, [this] { ok_clicked(); });

    const OkCancelButtons buttons = add_ok_cancel(this, button_band());
    ok_button_ = buttons.ok;
    cancel_button_ = buttons.cancel;
    connect(ok_button_, &QPushButton::clicked, this, &BacnetUnitDialog::ok_clicked);
    apply_texts();
}

void BacnetUnitDialog::apply_texts()
{
    setWindowTitle(msg(kCaption));
    subtitle_label()->setText(msg(kSubtitle));
    units_label_->setText(msg(kListLabel));
    units_grid_->setHorizontalHeaderLabels({msg(kCodeHeader), msg(kUnitHeader)});
    ok_button_->setText(msg(kOkCaption));
    ok_button_->set_hint(msg(kOkHint));
    cancel_button_->setText(msg(kCancelCaption));
    cancel_button_->set_hint(msg(kCancelHint));
}

int BacnetUnitDialog::exec()
{
    units_grid_->clearSelection();
    // The match is exact and case-sensitive after trimming. Only a hit in the name column moves
    // the selection, so a number equal to a code never selects a row. An empty or unknown name
    // leaves nothing selected.
    const auto found = units_grid_->findItems(chosen_unit.trimmed(), Qt::MatchExactly);
    for (QTableWidgetItem* item : found) {
        if (item->column() != kUnitColumn) continue;
        units_grid_->setCurrentCell(item->row(), kUnitColumn);
        units_grid_->scrollToItem(item);
    }
    // The focus goes to the grid so the arrow keys move through the list at once.
    units_grid_->setFocus();
    return ConfigDialog::exec();
}

void BacnetUnitDialog::ok_clicked()
{
    const QList<QTableWidgetItem*> chosen = units_grid_->selectedItems();
    // Single row selection yields at most one name cell. If nothing is selected, chosen_unit keeps
    // its incoming value even though the dialog is accepted.
    for (QTableWidgetItem* item : chosen)
        if (item->column() == kUnitColumn) chosen_unit = item->text();
    accept();
}

} // namespace mirvane::gui
