/*
 * Sets up the MQTT topics editor on the two-table base and adds template editing. A double click
 * in a table's template column opens the topic template dialog on that cell, and an accepted
 * dialog writes the text into the table model.
 */
#include "gui/editors/mqtt_topics_dialog.h"

#include "core/editors/mqtt_topics.h"
#include "gui/editors/cell_double_click.h"
#include "gui/editors/topic_template_dialog.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"

namespace mirvane::gui {

MqttTopicsDialog::MqttTopicsDialog(GuiContext& ctx, QWidget* parent)
    : TwoTableEditorDialog(ctx, mqtt_editor(),
                           {QStringLiteral("FMQTT_Set_Topic"),
                            {QStringLiteral("ACG_Pub"), QStringLiteral("ACG_Sub")},
                            {QStringLiteral("TS_MQTT_Publish"), QStringLiteral("TS_MQTT_Subscribe")}},
                           parent)
{
    // Both views exist once the base constructor has added the two tables, so they can be cached
    // here.
    ACG_Pub = view(0);
    ACG_Sub = view(1);
    // Publish is table 0 and subscribe is table 1; the lambda captures the index by value, so each
    // table opens its own template.
    for (int pub_sub = 0; pub_sub < 2; ++pub_sub)
        on_cell_double_click(view(pub_sub), mqtt_template_column(pub_sub),
                             [this, pub_sub](int row) { Show_Form_Topic(pub_sub, row); });
}

// The Working_Mode set here is the one Show_Form_Topic passes on to the template dialog.
void MqttTopicsDialog::prepare_tables()
{
    // The columns of working mode 1 are the tables' own: nothing to hide or show.
    Working_Mode = MQTT_Working_Mode;
}

void MqttTopicsDialog::Show_Form_Topic(int pub_sub, int row)
{
    // Created lazily with this editor as parent, so Qt deletes it with the editor; a dialog set
    // beforehand through FTopicTemplate is used as it is.
    if (!FTopicTemplate) FTopicTemplate = new TopicTemplateDialog(ctx_, this);
    const int column = mqtt_template_column(pub_sub);
    FTopicTemplate->TopicTemplate = 1;
    FTopicTemplate->Working_Mode = Working_Mode;
    FTopicTemplate->Pub_Sub = pub_sub;
    FTopicTemplate->set_text(qstr(table(pub_sub).cell(row, column)));
    // Cancel leaves the cell untouched; OK writes through the view's model, so the view repaints
    // the new text.
    if (FTopicTemplate->exec() != QDialog::Accepted) return;
    view(pub_sub)->rule_model()->set_cell(row, column, sstr(FTopicTemplate->text()));
}

} // namespace mirvane::gui
