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
    const int top = style::kTitleBandHeight + kMargin;
    L_List_Units = new QLabel(this);
    L_List_Units->setObjectName(QStringLiteral("L_List_Units"));
    L_List_Units->setFont(style::verdana(11, true));
    L_List_Units->setGeometry(kMargin, top, kClientWidth - 2 * kMargin, 18);

    const auto& units = bacnet_engineering_units();
    ASG_Units = new QTableWidget(static_cast<int>(units.size()), 2, this);
    ASG_Units->setObjectName(QStringLiteral("ASG_Units"));
    ASG_Units->setGeometry(kMargin, top + 22, kClientWidth - 2 * kMargin,
                           kClientHeight - style::kButtonBandHeight - top - 22 - kMargin);
    ASG_Units->verticalHeader()->hide();
    // Arrows move in the list; Tab goes on to the buttons.
    ASG_Units->setTabKeyNavigation(false);
    ASG_Units->verticalHeader()->setDefaultSectionSize(ASG_Units->fontMetrics().height() + 6);
    ASG_Units->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Units->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Units->setSelectionMode(QAbstractItemView::SingleSelection);
    ASG_Units->setColumnWidth(0, 60);
    ASG_Units->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < ASG_Units->rowCount(); ++r) {
        const EngineeringUnit& unit = units[static_cast<std::size_t>(r)];
        ASG_Units->setItem(r, 0, new QTableWidgetItem(QString::number(unit.code)));
        ASG_Units->setItem(
            r, kUnitColumn,
            new QTableWidgetItem(QString::fromUtf8(unit.name.data(), static_cast<int>(unit.name.size()))));
    }
    connect(ASG_Units, &QTableWidget::cellDoubleClicked, this, [this] { Btn_OKClick(); });

    const OkCancelButtons buttons = add_ok_cancel(this);
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;
    connect(Btn_OK, &QPushButton::clicked, this, &BacnetUnitDialog::Btn_OKClick);
    Set_Lang();
}

void BacnetUnitDialog::Set_Lang()
{
    setWindowTitle(msg(kCaption));
    L_SW_Desc->setText(msg(kSubtitle));
    L_List_Units->setText(msg(kListLabel));
    ASG_Units->setHorizontalHeaderLabels({msg(kCodeHeader), msg(kUnitHeader)});
    Btn_OK->setText(msg(kOkCaption));
    Btn_OK->set_hint(msg(kOkHint));
    Btn_Cancel->setText(msg(kCancelCaption));
    Btn_Cancel->set_hint(msg(kCancelHint));
}

int BacnetUnitDialog::exec()
{
    ASG_Units->clearSelection();
    const auto found = ASG_Units->findItems(Eng_Unit.trimmed(), Qt::MatchExactly);
    for (QTableWidgetItem* item : found) {
        if (item->column() != kUnitColumn) continue;
        ASG_Units->setCurrentCell(item->row(), kUnitColumn);
        ASG_Units->scrollToItem(item);
    }
    ASG_Units->setFocus();
    return ConfigDialog::exec();
}

void BacnetUnitDialog::Btn_OKClick()
{
    const QList<QTableWidgetItem*> chosen = ASG_Units->selectedItems();
    for (QTableWidgetItem* item : chosen)
        if (item->column() == kUnitColumn) Eng_Unit = item->text();
    accept();
}

} // namespace mirvane::gui
