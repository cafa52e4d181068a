#pragma once

#include "gui/tables/table_editor_extension.h"

#include <functional>

namespace mirvane::gui {

class TopicTemplateDialog;

// The MQTT topics editor's template dialog: a double click on a Template cell
// of either table opens it for that cell, with the keywords of that table in
// the working mode the editor shows; OK writes the text back.
class TopicTemplateExtension : public TableEditorExtension {
public:
    // `editor` gives the program's template dialog; without one the extension
    // makes its own at the first use.
    explicit TopicTemplateExtension(std::function<TopicTemplateDialog&()> editor = {});

    void attach(TableEditorDialog& dialog) override;

private:
    // Table pub_sub: 0 publish, 1 subscribe.
    void edit_template(int pub_sub, int row);
    TopicTemplateDialog& template_dialog();

    TableEditorDialog* dialog_ = nullptr;
    std::function<TopicTemplateDialog&()> shared_editor_;
    TopicTemplateDialog* own_editor_ = nullptr;
};

} // namespace mirvane::gui
