/*
 * Binds the SNMP trap rule editor to its declaration and keeps the views of its read and write
 * tables by their declared indices.
 */
#include "gui/editors/snmp_trap_access_dialog.h"

#include "core/editors/snmp_trap_access.h"

namespace mirvane::gui {

SnmpTrapDialog::SnmpTrapDialog(GuiContext& ctx, QWidget* parent)
    : RuleEditorDialog(ctx, snmp_trap::editor_spec(), parent), ACG_SNMP_Read(view(snmp_trap::Read_Table)),
      ACG_SNMP_Write(view(snmp_trap::Write_Table))
{
}

} // namespace mirvane::gui
