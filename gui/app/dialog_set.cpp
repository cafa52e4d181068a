/*
 * Builds each configurator dialog lazily and keeps one pointer per dialog, so every getter returns
 * the same instance for the whole run. built_once creates a dialog on its first request, with the
 * shared context and the main window as parent, and appends it to built_, which therefore records
 * the creation order. Table editors use a vector of slots indexed by the registry. apply_language
 * calls the main window's callback first, then re-applies the texts of every dialog built so far,
 * fitting only the visible ones.
 */
#include "gui/app/dialog_set.h"

#include "core/registry/table_editors.h"
#include "gui/app/about_dialog.h"
#include "gui/app/new_project_dialog.h"
#include "gui/app/open_project_dialog.h"
#include "gui/app/table_editor_dialogs.h"
#include "gui/editors/bacnet_unit_dialog.h"
#include "gui/editors/topic_template_dialog.h"
#include "gui/generators/gsdml_file_name_dialog.h"
#include "gui/params/parameters_dialog.h"
#include "gui/slaves/eds_connection_dialog.h"
#include "gui/tables/table_editor_dialog.h"
#include "gui/update/update_device_dialog.h"

namespace mirvane::gui {

DialogSet::DialogSet(GuiContext& ctx, QWidget* main_window, std::function<void()> main_window_apply_language,
                     OptionsLinks options_links)
    : ctx_(ctx), main_window_(main_window), main_window_apply_language_(std::move(main_window_apply_language)),
      options_links_(std::move(options_links))
{
    // The options dialog's language hook is replaced, so a language change made there re-applies
    // the texts everywhere through this set; the lambda captures `this`, so the set must outlive
    // the options dialog's use of it.
    options_links_.apply_language = [this] { apply_language(); };
    // One null slot per registry entry, so table_editor can use at() to reject an index past the
    // registry's size.
    table_editors_.assign(table_editors().size(), nullptr);
}

// On the first call the dialog is built with the context, the main window as parent and any extra
// constructor arguments; later calls ignore `extra` and return the existing dialog.
template <typename Dialog, typename... Extra> Dialog& DialogSet::built_once(Dialog*& slot, Extra&&... extra)
{
    if (!slot) {
        // The constructor applies the current language.
        slot = new Dialog(ctx_, main_window_, std::forward<Extra>(extra)...);
        built_.push_back(slot);
    }
    return *slot;
}

NewProjectDialog& DialogSet::new_project()
{
    return built_once(new_project_);
}
OpenProjectDialog& DialogSet::open_project()
{
    return built_once(open_project_);
}
AboutDialog& DialogSet::about()
{
    return built_once(about_);
}
OptionsDialog& DialogSet::options()
{
    // Only the options dialog takes an extra argument: the links completed in the constructor.
    return built_once(options_, options_links_);
}
ParametersDialog& DialogSet::parameters()
{
    return built_once(parameters_);
}
GsdmlFileNameDialog& DialogSet::gsdml_file_name()
{
    return built_once(gsdml_file_name_);
}
UpdateDeviceDialog& DialogSet::update_device()
{
    return built_once(update_device_);
}
EdsConnectionDialog& DialogSet::eds_connections()
{
    // The slave table may have made the shared chooser already (Import EDS).
    if (!eds_connections_ && main_window_) {
        // A direct child of the main window with this type is adopted rather than built a second
        // time, and is recorded in built_ here because built_once will then find the slot already
        // filled.
        eds_connections_ = main_window_->findChild<EdsConnectionDialog*>(QString(), Qt::FindDirectChildrenOnly);
        if (eds_connections_) built_.push_back(eds_connections_);
    }
    return built_once(eds_connections_);
}
BacnetUnitDialog& DialogSet::bacnet_units()
{
    return built_once(bacnet_units_);
}
TopicTemplateDialog& DialogSet::topic_template()
{
    return built_once(topic_template_);
}

TableEditorDialog& DialogSet::table_editor(std::size_t index)
{
    // at() throws std::out_of_range for an index beyond the registry.
    TableEditorDialog*& slot = table_editors_.at(index);
    if (!slot) {
        // The extensions share the program's unit chooser and template dialog.
        const SharedEditorDialogs shared{[this]() -> BacnetUnitDialog& { return bacnet_units(); },
                                         [this]() -> TopicTemplateDialog& { return topic_template(); }};
        slot = create_table_editor_dialog(ctx_, table_editors()[index].spec(), main_window_, shared);
        built_.push_back(slot);
    }
    return *slot;
}

bool DialogSet::table_editor_built(std::size_t index) const
{
    return table_editors_.at(index) != nullptr;
}

// Each getter returns at once for a dialog that already exists, so build_all can run after any
// earlier requests; only the dialogs not yet built are appended to built_, in this order.
void DialogSet::build_all()
{
    new_project();
    open_project();
    about();
    options();
    parameters();
    gsdml_file_name();
    update_device();
    for (std::size_t i = 0; i < table_editors_.size(); ++i)
        table_editor(i);
    bacnet_units();
    topic_template();
    // Requested after the table editors, so the findChild lookup can adopt a chooser that one of
    // them made.
    eds_connections();
}

void DialogSet::apply_language()
{
    main_window_apply_language_();
    // The order texts are re-applied in; the about box's texts are fixed.
    ConfigDialog* const order[] = {
        new_project_,     open_project_,    options_,      update_device_,  parameters_,
        eds_connections_, gsdml_file_name_, bacnet_units_, topic_template_,
    };
    // A null entry is a dialog never requested; it gets the current language from its constructor
    // when it is built.
    for (ConfigDialog* dialog : order) {
        if (!dialog) continue;
        dialog->apply_texts();
        if (dialog->isVisible()) dialog->follow_texts(); // the others fit when they show
    }
    // Table editors come after the fixed list, in registry order, with the same rule for null and
    // visible ones.
    for (TableEditorDialog* editor : table_editors_) {
        if (!editor) continue;
        editor->apply_texts();
        if (editor->isVisible()) editor->follow_texts();
    }
}

} // namespace mirvane::gui
