/*
 * Adds the engineering-unit chooser to a table editor. attach records the dialog and binds double
 * clicks on the unit column of table 0. choose_unit opens the chooser on the cell's current value
 * and writes the result back through the dialog.
 */
#include "gui/editors/bacnet_unit_extension.h"

#include "core/editors/bacnet_access.h"
#include "gui/editors/bacnet_unit_dialog.h"
#include "gui/tables/table_editor_dialog.h"

namespace mirvane::gui {

BacnetUnitExtension::BacnetUnitExtension(std::function<BacnetUnitDialog&()> chooser)
    : shared_chooser_(std::move(chooser))
{
}

void BacnetUnitExtension::attach(TableEditorDialog& dialog)
{
    dialog_ = &dialog;
    dialog.on_cell_double_click(0, BacnetEngUnit, [this](int row) { choose_unit(row); });
}

BacnetUnitDialog& BacnetUnitExtension::chooser()
{
    if (shared_chooser_) return shared_chooser_();
    // The lazily made chooser is parented to the editor dialog, so Qt deletes it with that dialog;
    // attach must have run first.
    if (!own_chooser_) own_chooser_ = new BacnetUnitDialog(dialog_->context(), dialog_);
    return *own_chooser_;
}

void BacnetUnitExtension::choose_unit(int row)
{
    BacnetUnitDialog& units = chooser();
    units.chosen_unit = qstr(dialog_->table(0).cell(row, BacnetEngUnit));
    if (units.exec() != QDialog::Accepted) return;
    // Writing through the dialog's set_cell lets the editor handle the change.
    dialog_->set_cell(0, row, BacnetEngUnit, sstr(units.chosen_unit));
}

} // namespace mirvane::gui
