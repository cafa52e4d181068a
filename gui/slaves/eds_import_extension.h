#pragma once

#include "gui/tables/table_editor_extension.h"

namespace mirvane::gui {

class FlatButton;

// Import EDS of the slave table: the band button Btn_Import_EDS (message 859,
// hint 860) takes a slave's connection values from its EDS file into the
// first free row, then opens that row's IP Address cell for editing.
class EdsImportExtension : public TableEditorExtension {
public:
    void attach(TableEditorDialog& dialog) override;
    void apply_texts() override;

private:
    void import_connection();

    TableEditorDialog* dialog_ = nullptr;
    FlatButton* button_ = nullptr;
};

} // namespace mirvane::gui
