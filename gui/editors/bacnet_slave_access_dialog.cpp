/*
 * Edits the BACnet objects of sibling models in one table saved to BACnet_Slave_SetAccess_File.
 * Loading, saving and checking call the core BACnet functions on that single table. A double click
 * on the engineering-unit column opens a unit chooser, and its result is written back into the
 * cell.
 */
#include "gui/editors/bacnet_slave_access_dialog.h"

#include "core/editors/bacnet_access.h"
#include "gui/editors/bacnet_unit_dialog.h"
#include "gui/editors/cell_double_click.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"

namespace mirvane::gui {

namespace {

constexpr int kCaption = 1500;
constexpr int kSubtitle = 1501;
// Six consecutive messages, 1502 to 1507, hold the captions in this order; the hints follow the
// same order from 1508 to 1513.
constexpr int kFirstButtonCaption = 1502; // OK, Cancel, Delete, Insert, Copy, Paste
constexpr int kFirstButtonHint = 1508;
constexpr int kDeleteQuestion = 1514;

} // namespace

BacnetSlaveAccessDialog::BacnetSlaveAccessDialog(GuiContext& ctx, QWidget* parent)
    : RuleTableDialog(ctx, QStringLiteral("FBACnetSlaveSetAccess"), parent)
{
    ACG_BACnet = add_table(bacnet_table_spec(), QStringLiteral("ACG_BACnet"));
    set_editor_size(kClientWidth, kClientHeight);
    // Only double clicks on the BACnet_Eng_Unit column call the chooser; other cells keep their
    // default behaviour.
    on_cell_double_click(ACG_BACnet, BACnet_Eng_Unit, [this](int row) { Choose_Eng_Unit(row); });
    Set_Lang();
}

void BacnetSlaveAccessDialog::Set_Lang()
{
    setWindowTitle(msg(kCaption));
    L_SW_Desc->setText(msg(kSubtitle));
    apply_common_texts(kFirstButtonCaption, kFirstButtonHint);
}

Status BacnetSlaveAccessDialog::Controllo_dati()
{
    // The check uses the current message table, so its error texts follow the interface language.
    return BACnet_Controllo_dati(table(), ctx_.state.Lang_List);
}

void BacnetSlaveAccessDialog::Choose_Eng_Unit(int row)
{
    // When no shared chooser was assigned, one is created once and parented to this dialog, so Qt
    // deletes it along with the dialog.
    if (!FBACnet_Eng_Unit) FBACnet_Eng_Unit = new BacnetUnitDialog(ctx_, this);
    FBACnet_Eng_Unit->Eng_Unit = qstr(table().cell(row, BACnet_Eng_Unit));
    // Cancel leaves the cell unchanged.
    if (FBACnet_Eng_Unit->exec() != QDialog::Accepted) return;
    // The write goes through the model, so the view is notified of the change.
    ACG_BACnet->rule_model()->set_cell(row, BACnet_Eng_Unit, sstr(FBACnet_Eng_Unit->Eng_Unit));
}

Status BacnetSlaveAccessDialog::load_tables()
{
    return read_bacnet_objects(ctx_.state.files.BACnet_Slave_SetAccess_File, table());
}

Status BacnetSlaveAccessDialog::save_tables()
{
    return write_bacnet_objects(ctx_.state.files.BACnet_Slave_SetAccess_File, table());
}

int BacnetSlaveAccessDialog::delete_question_msg() const
{
    return kDeleteQuestion;
}

} // namespace mirvane::gui
