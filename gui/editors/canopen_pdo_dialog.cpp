/*
 * Configures the CANopen PDO editor by passing its editor data, the dialog, grid and tab names,
 * and the PDO check to the shared CANopen dialog. The receive and transmit names are given in the
 * same order as views 0 and 1.
 */
#include "gui/editors/canopen_pdo_dialog.h"

#include "core/editors/canopen_pdo.h"

namespace mirvane::gui {

PdoDialog::PdoDialog(GuiContext& ctx, QWidget* parent)
    : CanopenEditorDialog(ctx, pdo_editor(),
                          {QStringLiteral("FSet_PDO_Access"),
                           {QStringLiteral("sga"), QStringLiteral("sgb")},
                           {QStringLiteral("TS_Receive_PDO"), QStringLiteral("TS_Transmit_PDO")}},
                          PDO_Controllo_dati, parent)
{
}

} // namespace mirvane::gui
