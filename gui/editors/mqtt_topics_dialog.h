#pragma once

#include "gui/editors/two_table_editor_dialog.h"

namespace mirvane::gui {

class TopicTemplateDialog;

// The MQTT topics of sibling models: topics the device publishes from its data
// array and topics it subscribes to, each with its message template, saved in
// MQTT_Set_Topic.xml. A double click on a template cell opens the template
// dialog for it.
class MqttTopicsDialog : public TwoTableEditorDialog {
    Q_OBJECT
public:
    explicit MqttTopicsDialog(GuiContext& ctx, QWidget* parent = nullptr);

    // The template dialog of the program (the dialog set wires it); without
    // one the editor makes its own at the first use.
    TopicTemplateDialog* FTopicTemplate = nullptr;

    // Opens the template dialog for a cell of the template column of table
    // Pub_Sub (0 publish, 1 subscribe); OK writes the text back.
    void Show_Form_Topic(int pub_sub, int row);

    int Working_Mode = 0;
    RuleTableView* ACG_Pub = nullptr;
    RuleTableView* ACG_Sub = nullptr;
    bool Do_Copy_Pub() const { return copy_flag(0); }
    bool Do_Copy_Sub() const { return copy_flag(1); }

protected:
    void prepare_tables() override;
};

} // namespace mirvane::gui
