#pragma once

#include "core/slaves/slave_check.h"
#include "gui/tables/table_editor_extension.h"

namespace mirvane::gui {

class FlatButton;
class IoMapWindow;

// Map of the slave table: the band button Btn_Map (message 886, hint 887)
// shows the I/O map of the table as it stands; the window follows the edits
// and the language.
class IoMapExtension : public TableEditorExtension {
public:
    void attach(TableEditorDialog& dialog) override;
    void apply_texts() override;

    IoMapWindow* window() const { return window_; }

private:
    void show_map();

    TableEditorDialog* dialog_ = nullptr;
    FlatButton* button_ = nullptr;
    IoMapWindow* window_ = nullptr;
    SlaveLimits limits_; // of the current opening, for the window
};

} // namespace mirvane::gui
