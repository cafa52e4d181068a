#pragma once

#include "gui/tables/table_editor_extension.h"

#include <functional>

namespace mirvane::gui {

class BacnetUnitDialog;

// The BACnet object editor's unit chooser: a double click on an Eng. Unit cell
// opens it on that cell's unit; OK writes the chosen unit back.
class BacnetUnitExtension : public TableEditorExtension {
public:
    // `chooser` gives the program's chooser; without one the extension makes
    // its own at the first use.
    explicit BacnetUnitExtension(std::function<BacnetUnitDialog&()> chooser = {});

    void attach(TableEditorDialog& dialog) override;

private:
    void choose_unit(int row);
    BacnetUnitDialog& chooser();

    TableEditorDialog* dialog_ = nullptr;
    std::function<BacnetUnitDialog&()> shared_chooser_;
    BacnetUnitDialog* own_chooser_ = nullptr;
};

} // namespace mirvane::gui
