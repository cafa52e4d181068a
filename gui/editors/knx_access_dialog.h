#pragma once

#include "gui/tables/rule_editor_dialog.h"

namespace mirvane::gui {

class RuleTableView;

// "KNX Set Access": the KNX telegrams the device sends, with their addresses,
// service, priority, format, sending events and data (KNX_SetAccess.xml).
class KnxAccessDialog : public RuleEditorDialog {
    Q_OBJECT
public:
    KnxAccessDialog(GuiContext& ctx, QWidget* parent = nullptr);

    RuleTableView* ACG_KNX_in_Write = nullptr;
};

} // namespace mirvane::gui
