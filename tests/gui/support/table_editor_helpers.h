#pragma once

#include "gui/app/table_editor_dialogs.h"
#include "gui/tables/rule_table_view.h"
#include "gui/tables/table_editor_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"

#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace mirvane::test {

// An editor's dialog as the program builds it, extensions included.
inline std::unique_ptr<gui::TableEditorDialog> make_editor(gui::GuiContext& ctx, TableEditorSpec spec,
                                                           const gui::SharedEditorDialogs& shared = {})
{
    return std::unique_ptr<gui::TableEditorDialog>(
        gui::create_table_editor_dialog(ctx, std::move(spec), nullptr, shared));
}

// The dialog's widgets, found by objectName.
inline gui::FlatButton* button(gui::TableEditorDialog& d, const char* name)
{
    return d.findChild<gui::FlatButton*>(QString::fromLatin1(name));
}
inline void click(gui::TableEditorDialog& d, const char* name)
{
    button(d, name)->click();
}
inline QTabWidget* tabs(gui::TableEditorDialog& d)
{
    return d.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
}
inline gui::RuleTableView* grid(gui::TableEditorDialog& d, const char* name)
{
    return d.findChild<gui::RuleTableView*>(QString::fromLatin1(name));
}
// The grid of table t.
inline gui::RuleTableView* grid(gui::TableEditorDialog& d, int t)
{
    const std::string& name = d.session().spec().tables.at(static_cast<std::size_t>(t)).grid_name;
    return d.findChild<gui::RuleTableView*>(QString::fromStdString(name));
}

// Table t of a dialog, its cells written through the dialog as edits are.
struct Cells {
    gui::TableEditorDialog& dialog;
    int t = 0;

    void set_cell(int row, int column, const std::string& text) { dialog.set_cell(t, row, column, text); }
    const std::string& cell(int row, int column) { return dialog.table(t).cell(row, column); }
    std::vector<std::string> row_values(int row) { return dialog.table(t).row_values(row); }
    int row_count() { return dialog.table(t).row_count(); }
};

// A cell's text as a user types it: table t, row, column.
struct TypedCell {
    int t;
    int row;
    int column;
    std::string text;
};

// An editor's dialog in an open project, its session opened, shown (and
// made the active window when keys are to reach it).
struct ShownEditor {
    GuiFixture f;
    std::unique_ptr<gui::TableEditorDialog> owner;
    gui::TableEditorDialog& d;

    explicit ShownEditor(TableEditorSpec spec, bool active = false)
        : owner((f.open_project("P"), make_editor(f.ctx, std::move(spec)))), d(*owner)
    {
        if (!d.open_session()) qFatal("opening failed");
        d.show();
        if (active) {
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d)) qFatal("not active");
        } else if (!QTest::qWaitForWindowExposed(&d)) {
            qFatal("not shown");
        }
    }
    void type(const std::vector<TypedCell>& cells)
    {
        for (const TypedCell& cell : cells)
            d.set_cell(cell.t, cell.row, cell.column, cell.text);
    }
};

} // namespace mirvane::test
