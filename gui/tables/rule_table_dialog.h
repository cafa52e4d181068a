#pragma once

#include "gui/widgets/config_dialog.h"
#include "core/tables/rule_table.h"
#include "core/base/status.h"

#include <memory>
#include <vector>

class QTabWidget;

namespace mirvane::gui {

class FlatButton;
class RuleTableView;

// The base of every table editor: one rule table, or several on the tabs of
// PageControl1, between the title band and a button band with Btn_OK,
// Btn_Cancel, Btn_DelRow, Btn_InsRow, Btn_CopyRow and Btn_PasteRow (110 x 28
// at x = 16, 134, ... y = 6). The row buttons act on the table of the active
// tab with the shared row operations; each table has its own copy flag.
//
// Each opening (exec) runs FormShow: reset every table, prepare_tables(),
// load_tables(); when loading fails (a file that is not well-formed) the error
// is shown and the dialog does not open. An opening gives the focus to the
// active table; Tab runs over the tables, then the band's buttons left to right. OK runs Controllo_dati() and
// save_tables() and closes only when both succeed.
class RuleTableDialog : public ConfigDialog {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 110;
    static constexpr int kButtonHeight = 28;
    static constexpr int kButtonStep = 118;

    RuleTableDialog(GuiContext& ctx, const QString& object_name, QWidget* parent);
    ~RuleTableDialog() override;

    int exec() override;
    // Resets and loads; false (after the error box) when the dialog must not open.
    bool FormShow();

    int table_count() const { return static_cast<int>(slots_.size()); }
    RuleTable& table(int i = 0);
    RuleTableView* view(int i = 0) const;
    bool copy_flag(int i = 0) const;
    // The table of the active tab (0 without tabs).
    int active_table() const;

    // The editor's check of every table; the first failure gives its message.
    virtual Status Controllo_dati() = 0;

    QTabWidget* PageControl1 = nullptr; // only for editors with tabs
    FlatButton* Btn_OK = nullptr;
    FlatButton* Btn_Cancel = nullptr;
    FlatButton* Btn_DelRow = nullptr;
    FlatButton* Btn_InsRow = nullptr;
    FlatButton* Btn_CopyRow = nullptr;
    FlatButton* Btn_PasteRow = nullptr;

public slots:
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();

protected:
    // Adds a table; with a tab name it goes on a new tab of PageControl1.
    RuleTableView* add_table(TableSpec shape, const QString& view_name, const QString& tab_name = {});
    // Client size; places the tables between the bands.
    void set_editor_size(int width, int height);
    // A further button of the band at slot `index` (0 = Btn_OK's place).
    FlatButton* add_band_button(const QString& object_name, int index);
    // Captions from `first_caption` (OK, Cancel, Delete, Insert, Copy, Paste) and
    // hints from `first_hint` in the same order; the headers and hints of every table.
    void apply_common_texts(int first_caption, int first_hint);
    // Ends any cell editing, keeping what was typed (before a button acts).
    void commit_edits();
    // Makes a table's tab active and its cells fresh.
    void show_table(int i);

    // Before the file is read: limits, item lists, hidden columns.
    virtual void prepare_tables() {}
    // Reads the editor's file(s) into the reset tables.
    virtual Status load_tables() = 0;
    virtual Status save_tables() = 0;
    // The "Are you sure to delete the Row number " message of this editor.
    virtual int delete_question_msg() const = 0;
    // Whether an inserted row gets "Y" in column 1.
    virtual bool insert_enables() const { return true; }
    // After a row operation changed table i (renumbering editors renumber here).
    virtual void rows_changed(int i);

private:
    void apply_tab_order();
    bool eventFilter(QObject* watched, QEvent* event) override;

    struct Slot {
        std::unique_ptr<RuleTable> table;
        RuleTableView* view = nullptr;
        bool copied = false;
    };
    std::vector<Slot> slots_;
};

} // namespace mirvane::gui
