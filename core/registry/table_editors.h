#pragma once

#include "core/tables/table_editor_spec.h"

#include <vector>

namespace mirvane {

// One table editor of the program and the main-window button that opens it.
struct RegisteredEditor {
    TableEditorSpec (*spec)();
    // A sibling model's editor: its button stays hidden in this product, and
    // the project's file is checked only when the project holds it.
    bool hidden = false;
    const char* button_name = "";    // objectName of the main window's button
    int button_caption = kNoMessage; // caption message; its hint is the next one
    int hidden_slot = -1;            // place among the hidden buttons, three to a row
};

// Every table editor, the slave table first, then the hidden editors in the
// order of the main window's hidden buttons. The command line's check, the
// main window and the dialogs iterate it: a new editor is one entry here plus
// its description.
const std::vector<RegisteredEditor>& table_editors();

} // namespace mirvane
