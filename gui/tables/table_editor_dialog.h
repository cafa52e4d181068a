#pragma once

#include "core/tables/editor_session.h"
#include "gui/widgets/config_dialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractItemModel;
class QTabWidget;

namespace mirvane::gui {

class FlatButton;
class RuleTableView;
class TableEditorExtension;

// The dialog of every table editor: the session's tables (on the tabs of
// PageControl1 when there are several) between the title band and a button
// band with Btn_OK, Btn_Cancel, Btn_DelRow, Btn_InsRow, Btn_CopyRow and
// Btn_PasteRow (110 x 28 at x = 16, 134, ... y = 6); extensions add their
// buttons at the next slots. The row buttons act on the table of the active
// tab through its model.
//
// Each opening (exec) opens the session; when that fails (a file that is not
// well-formed) the error is shown and the dialog does not open. An opening
// gives the focus to the first table; Tab runs over the tables, then the
// band's buttons left to right; Ctrl+Tab and Ctrl+Shift+Tab leave a table
// forwards and backwards, a cell in edit or not. The row buttons answer
// Ctrl+Del, Ctrl+Ins, Ctrl+Shift+C and Ctrl+Shift+V (their hints say so).
//
// OK runs the check; a failure's box is followed by the failing cell, in
// edit. Rows a save would drop although they hold data (below a row whose
// key cell is empty) are named in one question per table; No goes to the key
// cell that stops the saving. OK closes only when the check and the save
// succeed. Insert Row asks before it pushes a row holding data off the end.
//
// The design size is the opening and the smallest size; larger, the tables
// take the room and the band stays at the bottom. The dialog is kept for the
// run: its size and the column widths the user set stay.
class TableEditorDialog : public ConfigDialog {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 110;
    static constexpr int kButtonHeight = 28;
    static constexpr int kButtonStep = 118;

    TableEditorDialog(GuiContext& ctx, TableEditorSpec spec, QWidget* parent = nullptr);
    ~TableEditorDialog() override;

    // Joins an extension: attach(), then its texts.
    void add_extension(std::unique_ptr<TableEditorExtension> extension);

    int exec() override;
    // Opens the session and shows it; false (after the error box) when the
    // dialog must not open.
    bool open_session();
    void apply_texts() override;

    const EditorSession& session() const { return session_; }
    int table_count() const { return session_.table_count(); }
    // The table of the active tab (0 without tabs).
    int active_table() const;
    // Makes table t's tab current, selects cell (row, column), scrolls it into
    // view and opens its editor; a hidden or unknown column stands for the
    // key column.
    void edit_cell(int t, int row, int column);

    // ---- for extensions ----
    GuiContext& context() { return ctx_; }
    // A further button of the band at the next free slot.
    FlatButton* add_band_button(const QString& object_name);
    // Table t as it stands, an open cell edit included.
    const RuleTable& table(int t = 0);
    // The model of table t, for windows that follow its every change.
    QAbstractItemModel* table_model(int t = 0) const;
    // Writes a cell through the model: the views follow, cells_changed is sent.
    void set_cell(int t, int row, int column, const std::string& text);
    // A double click on a data cell of `column` of table t calls `handler`
    // with the table row instead of opening the in-place editor.
    void on_cell_double_click(int t, int column, std::function<void(int row)> handler);

signals:
    // Cells of table t changed: an edit, a row operation, a written cell or
    // an opening.
    void cells_changed(int t);

private:
    void ok_clicked();
    void delete_row_clicked();
    void insert_row_clicked();
    void copy_row_clicked();
    void paste_row_clicked();

    // The question about rows a save of table t would drop; true to go on.
    bool rows_lost_accepted(int t);
    // Puts the cursor on where a check failed.
    void go_to(const Status::Place& place);
    void add_shortcuts();
    // Focus to the widget after (or before) the table holding the focus.
    void leave_table(bool forward);
    void lay_out();
    void resizeEvent(QResizeEvent* event) override;
    FlatButton* band_button(const QString& object_name, int slot);
    RuleTableView* add_table_view(const EditorTable& table, int t);
    void set_editor_size(int width, int height);
    // Ends any cell editing, keeping what was typed (before a button acts).
    void commit_edits();
    void apply_tab_order();
    bool eventFilter(QObject* watched, QEvent* event) override;

    EditorSession session_;
    std::vector<RuleTableView*> views_;
    QTabWidget* tabs_ = nullptr;
    FlatButton* ok_button_ = nullptr;
    FlatButton* cancel_button_ = nullptr;
    FlatButton* delete_button_ = nullptr;
    FlatButton* insert_button_ = nullptr;
    FlatButton* copy_button_ = nullptr;
    FlatButton* paste_button_ = nullptr;
    int next_band_slot_ = 0;
    std::vector<std::unique_ptr<TableEditorExtension>> extensions_;
};

} // namespace mirvane::gui
