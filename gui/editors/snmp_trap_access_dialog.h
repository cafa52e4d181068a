#pragma once

#include "gui/tables/rule_editor_dialog.h"

namespace mirvane::gui {

class RuleTableView;

// "Set SNMP Trap Access": the objects the device reports and sends as traps
// (tab SNMP Read) and those a manager writes (tab SNMP Write), saved in
// SNMP_Trap.xml for the MIB generator.
class SnmpTrapDialog : public RuleEditorDialog {
    Q_OBJECT
public:
    SnmpTrapDialog(GuiContext& ctx, QWidget* parent = nullptr);

    RuleTableView* ACG_SNMP_Read = nullptr;
    RuleTableView* ACG_SNMP_Write = nullptr;
};

} // namespace mirvane::gui
