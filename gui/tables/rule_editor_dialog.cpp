/*
 * Implements a table dialog driven by a RuleEditorSpec. The constructor adds one table for each
 * entry of the spec. Prepare, load, save and check each pass the spec and pointers to every table
 * on to the core functions. The project file is chosen through a pointer to a member of the
 * project's file set.
 */
#include "gui/tables/rule_editor_dialog.h"

#include "gui/tables/rule_table_view.h"

#include <QLabel>
#include <QTabWidget>

namespace mirvane::gui {

RuleEditorDialog::RuleEditorDialog(GuiContext& ctx, RuleEditorSpec shape, QWidget* parent)
    : RuleTableDialog(ctx, qstr(shape.dialog_name), parent), shape_(std::move(shape))
{
    for (const RuleEditorTable& table : shape_.tables)
        add_table(table.shape, qstr(table.grid_name), qstr(table.tab_name));
    set_editor_size(shape_.client_width, shape_.client_height);
    Set_Lang();
}

void RuleEditorDialog::Set_Lang()
{
    setWindowTitle(msg(shape_.texts.caption));
    L_SW_Desc->setText(msg(shape_.texts.subtitle));
    apply_common_texts(shape_.texts.button_captions, shape_.texts.button_hints);
    // Without a tab widget there are no tab captions to set. Otherwise tab i takes the caption
    // message of spec table i.
    if (!PageControl1) return;
    for (int i = 0; i < table_count(); ++i)
        PageControl1->setTabText(i, msg(shape_.tables[static_cast<std::size_t>(i)].tab_caption_msg));
}

RuleTablePtrs RuleEditorDialog::table_ptrs()
{
    RuleTablePtrs tables;
    for (int i = 0; i < table_count(); ++i)
        tables.push_back(&table(i));
    return tables;
}

ConstRuleTablePtrs RuleEditorDialog::const_table_ptrs()
{
    ConstRuleTablePtrs tables;
    for (int i = 0; i < table_count(); ++i)
        tables.push_back(&table(i));
    return tables;
}

const std::filesystem::path& RuleEditorDialog::file() const
{
    // file_path is a pointer to a member of the files struct. The spec names which project file to
    // use, and the path itself is read from the current state.
    return ctx_.state.files.*shape_.file_path;
}

void RuleEditorDialog::prepare_tables()
{
    if (shape_.prepare) shape_.prepare(table_ptrs());
}

Status RuleEditorDialog::load_tables()
{
    // Focus is set before the read, so it is set even when loading fails.
    view(0)->setFocus(); // the first table has the focus when the dialog shows
    return read_editor_file(shape_, file(), table_ptrs());
}

Status RuleEditorDialog::save_tables()
{
    return write_editor_file(shape_, file(), const_table_ptrs());
}

Status RuleEditorDialog::Controllo_dati()
{
    return check_editor_tables(shape_, const_table_ptrs(), ctx_.state.Lang_List);
}

} // namespace mirvane::gui
