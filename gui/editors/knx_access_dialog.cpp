/*
 * Binds the KNX access rule editor to its declaration and keeps view 0 as ACG_KNX_in_Write.
 */
#include "gui/editors/knx_access_dialog.h"

#include "core/editors/knx_access.h"

namespace mirvane::gui {

KnxAccessDialog::KnxAccessDialog(GuiContext& ctx, QWidget* parent)
    : RuleEditorDialog(ctx, knx::editor_spec(), parent), ACG_KNX_in_Write(view(0))
{
}

} // namespace mirvane::gui
