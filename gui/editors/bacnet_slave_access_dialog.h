#pragma once

#include "gui/tables/rule_table_dialog.h"

namespace mirvane::gui {

class BacnetUnitDialog;

// The BACnet objects of sibling models: each enabled row exposes a slice of
// the data array as an object of the device, saved in
// BACnet_Slave_SetAccess.xml. A double click on a unit cell opens the
// engineering-unit chooser.
class BacnetSlaveAccessDialog : public RuleTableDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 920;
    static constexpr int kClientHeight = 337;

    explicit BacnetSlaveAccessDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;
    Status Controllo_dati() override;

    // The chooser of the program (the dialog set wires it); without one the
    // editor makes its own at the first use.
    BacnetUnitDialog* FBACnet_Eng_Unit = nullptr;
    // Opens the chooser for the unit cell of `row`; OK writes the unit back.
    void Choose_Eng_Unit(int row);

    RuleTableView* ACG_BACnet = nullptr;
    bool Do_Copy() const { return copy_flag(0); }

protected:
    Status load_tables() override;
    Status save_tables() override;
    int delete_question_msg() const override;
};

} // namespace mirvane::gui
