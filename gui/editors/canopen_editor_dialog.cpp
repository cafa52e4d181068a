#include "gui/editors/canopen_editor_dialog.h"

namespace mirvane::gui {

// Lets the CANopen editors share one dialog with two tables, taking the check function as a plain
// pointer. sga and sgb are views 0 and 1.
CanopenEditorDialog::CanopenEditorDialog(GuiContext& ctx, const TwoTableEditor& editor, const Names& names,
                                         CanopenCheck check, QWidget* parent)
    : TwoTableEditorDialog(ctx, editor, names, parent), check_(check)
{
    sga = view(0);
    sgb = view(1);
}

void CanopenEditorDialog::prepare_tables()
{
    // Both sizes go back to the default before each load, so a previous opening cannot narrow the
    // check.
    PROFINET_NByte_IN = CANopen_Array_Size;
    PROFINET_NByte_OUT = CANopen_Array_Size;
}

Status CanopenEditorDialog::Controllo_dati()
{
    // The check receives the current sizes and the interface texts, which are used for its
    // messages.
    return check_(table(0), table(1), {PROFINET_NByte_IN, PROFINET_NByte_OUT}, ctx_.state.Lang_List);
}

} // namespace mirvane::gui
