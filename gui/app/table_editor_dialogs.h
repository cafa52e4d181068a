#pragma once

#include "core/tables/table_editor_spec.h"
#include "gui/widgets/gui_context.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QWidget;

namespace mirvane::gui {

class BacnetUnitDialog;
class TableEditorDialog;
class TableEditorExtension;
class TopicTemplateDialog;

// Dialogs the editors' extensions share with the rest of the program; an
// empty entry lets the extension make its own at the first use.
struct SharedEditorDialogs {
    std::function<BacnetUnitDialog&()> unit_chooser;
    std::function<TopicTemplateDialog&()> topic_template;
};

// The extensions of the editor with `id`, in the order their band buttons
// take the free slots of the band (none for most editors).
std::vector<std::unique_ptr<TableEditorExtension>> table_editor_extensions(std::string_view id,
                                                                           const SharedEditorDialogs& shared);

// The dialog of an editor, with its extensions joined.
TableEditorDialog* create_table_editor_dialog(GuiContext& ctx, TableEditorSpec spec, QWidget* parent,
                                              const SharedEditorDialogs& shared = {});

} // namespace mirvane::gui
