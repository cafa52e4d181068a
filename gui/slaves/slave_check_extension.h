#pragma once

#include "gui/tables/table_editor_extension.h"

namespace mirvane::gui {

class FlatButton;
class SlaveCheckWindow;

// Check Slaves of the slave table: the band button Btn_Check_Slaves checks the
// enabled rows as they stand, unsaved edits included, over the network in a
// window beside the table (after a notice, once per run).
class SlaveCheckExtension : public TableEditorExtension {
public:
    void attach(TableEditorDialog& dialog) override;
    void apply_texts() override;

    SlaveCheckWindow* window() const { return window_; }

private:
    void check_slaves();

    TableEditorDialog* dialog_ = nullptr;
    FlatButton* button_ = nullptr;
    SlaveCheckWindow* window_ = nullptr;
    bool notice_shown_ = false; // the dialog lives for the run: once per run
};

} // namespace mirvane::gui
