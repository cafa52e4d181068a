#pragma once

#include "core/editors/canopen_pdo_sdo_common.h"
#include "gui/editors/two_table_editor_dialog.h"

namespace mirvane::gui {

// Controllo_dati of a CANopen editor: both tables against the array sizes.
using CanopenCheck = Status (*)(const RuleTable& first, const RuleTable& second, const CanopenSizes& sizes,
                                const MessageTable& texts);

// What the three CANopen editors share: the tables `sga` and `sgb` on two tabs
// and the sizes of the data array their addresses must fit, reset to 1440 at
// each opening.
class CanopenEditorDialog : public TwoTableEditorDialog {
    Q_OBJECT
public:
    CanopenEditorDialog(GuiContext& ctx, const TwoTableEditor& editor, const Names& names, CanopenCheck check,
                        QWidget* parent);

    Status Controllo_dati() override;

    RuleTableView* sga = nullptr;
    RuleTableView* sgb = nullptr;
    std::int32_t PROFINET_NByte_IN = CANopen_Array_Size;
    std::int32_t PROFINET_NByte_OUT = CANopen_Array_Size;

protected:
    void prepare_tables() override;

private:
    CanopenCheck check_;
};

} // namespace mirvane::gui
