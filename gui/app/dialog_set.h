#pragma once

#include "gui/app/options_dialog.h"
#include "gui/widgets/gui_context.h"

#include <functional>
#include <vector>

class QWidget;

namespace mirvane::gui {

class AboutDialog;
class BacnetUnitDialog;
class ConfigDialog;
class EdsConnectionDialog;
class GsdmlFileNameDialog;
class NewProjectDialog;
class OpenProjectDialog;
class ParametersDialog;
class TableEditorDialog;
class TopicTemplateDialog;
class UpdateDeviceDialog;

// The dialogs of the configurator, each built the first time it is asked for
// and kept until the program ends, so what a dialog remembers between
// openings holds for the whole run. A dialog applies the current language
// when it is built; apply_language() re-applies it to the ones that exist.
// The dialogs are Qt children of the main window.
class DialogSet {
public:
    // `main_window_apply_language` re-applies the main window's own texts; it
    // runs first in apply_language(). `options_links` are the main window's
    // timer and version query for the options dialog.
    DialogSet(GuiContext& ctx, QWidget* main_window, std::function<void()> main_window_apply_language,
              OptionsLinks options_links = {});

    // Re-applies the texts of the main window and of every dialog built so far.
    void apply_language();

    // Builds every dialog not built yet, in the documented creation order
    // (for rendering them all, and for tests of the whole set).
    void build_all();

    // The dialogs built so far, in the order they were built.
    const std::vector<ConfigDialog*>& built() const { return built_; }

    NewProjectDialog& new_project();
    OpenProjectDialog& open_project();
    AboutDialog& about();
    OptionsDialog& options();
    ParametersDialog& parameters();
    // The dialog of the registry's table editor at `index`; the slave table is the first.
    TableEditorDialog& table_editor(std::size_t index);
    TableEditorDialog& slave_table() { return table_editor(0); }
    // True once the dialog of the editor at `index` exists.
    bool table_editor_built(std::size_t index) const;
    GsdmlFileNameDialog& gsdml_file_name();
    UpdateDeviceDialog& update_device();
    EdsConnectionDialog& eds_connections();
    BacnetUnitDialog& bacnet_units();
    TopicTemplateDialog& topic_template();

private:
    template <typename Dialog, typename... Extra> Dialog& built_once(Dialog*& slot, Extra&&... extra);

    GuiContext& ctx_;
    QWidget* main_window_;
    std::function<void()> main_window_apply_language_;
    OptionsLinks options_links_;
    std::vector<ConfigDialog*> built_;

    NewProjectDialog* new_project_ = nullptr;
    OpenProjectDialog* open_project_ = nullptr;
    AboutDialog* about_ = nullptr;
    OptionsDialog* options_ = nullptr;
    ParametersDialog* parameters_ = nullptr;
    GsdmlFileNameDialog* gsdml_file_name_ = nullptr;
    UpdateDeviceDialog* update_device_ = nullptr;
    BacnetUnitDialog* bacnet_units_ = nullptr;
    TopicTemplateDialog* topic_template_ = nullptr;
    EdsConnectionDialog* eds_connections_ = nullptr;
    std::vector<TableEditorDialog*> table_editors_; // by registry index; null until built
};

} // namespace mirvane::gui
