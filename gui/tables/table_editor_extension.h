#pragma once

namespace mirvane::gui {

class TableEditorDialog;

// What one editor's dialog has beyond every table editor (a chooser behind a
// cell, a further band button), plugged in by the editor's id. The dialog
// owns its extensions. In attach() an extension adds its band buttons (each
// takes the next free slot of the band), its cell handlers and its
// connections to the dialog's signals; through the dialog it reads the
// tables as they stand, unsaved edits included, and writes cells so the
// views follow.
class TableEditorExtension {
public:
    virtual ~TableEditorExtension() = default;

    // Once, when the extension joins the dialog.
    virtual void attach(TableEditorDialog& dialog) = 0;
    // At every language change, after the dialog's own texts (and once at
    // joining): captions and hints of what the extension added.
    virtual void apply_texts() {}
};

} // namespace mirvane::gui
