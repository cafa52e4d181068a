/*
 * Plugs template editing into a table editor as an extension. attach registers double-click
 * handlers on the template column of tables 0 and 1. Each handler opens the topic template dialog
 * on the clicked cell and stores the accepted text through the editor's set_cell.
 */
#include "gui/editors/topic_template_extension.h"

#include "core/editors/mqtt_topics.h"
#include "gui/editors/topic_template_dialog.h"
#include "gui/tables/table_editor_dialog.h"

namespace mirvane::gui {

TopicTemplateExtension::TopicTemplateExtension(std::function<TopicTemplateDialog&()> editor)
    : shared_editor_(std::move(editor))
{
}

void TopicTemplateExtension::attach(TableEditorDialog& dialog)
{
    dialog_ = &dialog;
    for (int pub_sub = 0; pub_sub < 2; ++pub_sub)
        dialog.on_cell_double_click(pub_sub, mqtt_template_column(pub_sub),
                                    [this, pub_sub](int row) { edit_template(pub_sub, row); });
}

TopicTemplateDialog& TopicTemplateExtension::template_dialog()
{
    // A supplied provider wins. Otherwise one dialog is created at first use, parented to the
    // attached editor so that Qt deletes it with it; attach must already have run so that dialog_
    // is set.
    if (shared_editor_) return shared_editor_();
    if (!own_editor_) own_editor_ = new TopicTemplateDialog(dialog_->context(), dialog_);
    return *own_editor_;
}

void TopicTemplateExtension::edit_template(int pub_sub, int row)
{
    TopicTemplateDialog& editor = template_dialog();
    const int column = mqtt_template_column(pub_sub);
    editor.template_column = 1;
    // The editor shows the columns of working mode 1, set at every opening.
    editor.working_mode = kMqttWorkingMode;
    editor.table_kind = pub_sub;
    editor.set_text(qstr(dialog_->table(pub_sub).cell(row, column)));
    // Cancel leaves the cell as it was.
    if (editor.exec() != QDialog::Accepted) return;
    dialog_->set_cell(pub_sub, row, column, sstr(editor.text()));
}

} // namespace mirvane::gui
