/*
 * Configures the shared CANopen editor base for the SDO client side; the client editor declaration
 * supplies the tables and the check.
 */
#include "gui/editors/canopen_sdo_client_dialog.h"

#include "core/editors/canopen_sdo.h"

namespace mirvane::gui {

// Order matters: the first table and tab are sga and TS_SDO_Read, the second sgb and TS_SDO_Write,
// matching copy_flag(0) and copy_flag(1).
SdoClientDialog::SdoClientDialog(GuiContext& ctx, QWidget* parent)
    : CanopenEditorDialog(ctx, sdo_client_editor(),
                          {QStringLiteral("FSet_SDO_Client_Access"),
                           {QStringLiteral("sga"), QStringLiteral("sgb")},
                           {QStringLiteral("TS_SDO_Read"), QStringLiteral("TS_SDO_Write")}},
                          SDO_Client_Controllo_dati, parent)
{
}

} // namespace mirvane::gui
