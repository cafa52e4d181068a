/*
 * Decides which extensions each table editor gets, using a fixed table keyed by editor id.
 * table_editor_extensions scans that table in order and builds one fresh extension per matching
 * entry. The entry can draw on the shared dialogs. create_table_editor_dialog builds the dialog
 * and hands it every extension for its id. An id with no entry gives a plain dialog.
 */
#include "gui/app/table_editor_dialogs.h"

#include "gui/editors/bacnet_unit_extension.h"
#include "gui/editors/topic_template_extension.h"
#include "gui/slaves/eds_import_extension.h"
#include "gui/slaves/io_map_extension.h"
#include "gui/slaves/slave_check_extension.h"
#include "gui/tables/table_editor_dialog.h"

namespace mirvane::gui {

namespace {

using MakeExtension = std::unique_ptr<TableEditorExtension> (*)(const SharedEditorDialogs& shared);

// Pairs an editor id with a factory. The factories are capture-free lambdas, so they convert to
// the plain function pointer MakeExtension.
struct ExtensionEntry {
    std::string_view editor_id;
    MakeExtension make;
};

// Every extension, by editor; an editor's band buttons follow this order.
const ExtensionEntry kExtensions[] = {
    {"slave_table",
     [](const SharedEditorDialogs&) -> std::unique_ptr<TableEditorExtension> {
         return std::make_unique<EdsImportExtension>();
     }},
    {"slave_table",
     [](const SharedEditorDialogs&) -> std::unique_ptr<TableEditorExtension> {
         return std::make_unique<SlaveCheckExtension>();
     }},
    {"slave_table",
     [](const SharedEditorDialogs&) -> std::unique_ptr<TableEditorExtension> {
         return std::make_unique<IoMapExtension>();
     }},
    {"bacnet_objects",
     [](const SharedEditorDialogs& shared) -> std::unique_ptr<TableEditorExtension> {
         // The shared chooser is passed on even when it is empty; the extension then makes its own
         // chooser.
         return std::make_unique<BacnetUnitExtension>(shared.unit_chooser);
     }},
    {"mqtt_topics",
     [](const SharedEditorDialogs& shared) -> std::unique_ptr<TableEditorExtension> {
         return std::make_unique<TopicTemplateExtension>(shared.topic_template);
     }},
};

} // namespace

// Each call makes new extension objects, so two dialogs of the same editor never share one. For
// example, "slave_table" gives EdsImport, SlaveCheck and IoMap in that order, and an unknown id
// gives an empty vector.
std::vector<std::unique_ptr<TableEditorExtension>> table_editor_extensions(std::string_view id,
                                                                           const SharedEditorDialogs& shared)
{
    std::vector<std::unique_ptr<TableEditorExtension>> extensions;
    for (const ExtensionEntry& entry : kExtensions)
        if (entry.editor_id == id) extensions.push_back(entry.make(shared));
    return extensions;
}

TableEditorDialog* create_table_editor_dialog(GuiContext& ctx, TableEditorSpec spec, QWidget* parent,
                                              const SharedEditorDialogs& shared)
{
    // The id is copied before spec is moved into the dialog, because the moved-from spec.id can no
    // longer be used for the lookup.
    const std::string id = spec.id;
    auto* dialog = new TableEditorDialog(ctx, std::move(spec), parent);
    // Ownership of each extension passes to the dialog through add_extension.
    for (auto& extension : table_editor_extensions(id, shared))
        dialog->add_extension(std::move(extension));
    return dialog;
}

} // namespace mirvane::gui
