/*
 * Builds a multi-table rule editor entirely from a RuleEditorSpec. The constructor adds the tables
 * in spec order, which makes tab i match spec_.tables[i]. Loading, saving and checking are
 * delegated to shared functions, using the file that the spec selects from the project's file set.
 */
#include "common/rule_editor_dialog.h"

#include "common/rule_table_view.h"

#include <QLabel>
#include <QTabWidget>

namespace mirvane::gui {

RuleEditorDialog::RuleEditorDialog(GuiContext& ctx, RuleEditorSpec spec, QWidget* parent)
    : RuleTableDialog(ctx, qstr(spec.dialog_name), parent), spec_(std::move(spec))
{
    // The add order fixes the table and tab indices that Set_Lang and the pointer lists rely on.
    for (const RuleEditorTable& table : spec_.tables)
        add_table(table.spec, qstr(table.grid_name), qstr(table.tab_name));
    set_editor_size(spec_.client_width, spec_.client_height);
    Set_Lang();
}

void RuleEditorDialog::Set_Lang()
{
    setWindowTitle(msg(spec_.texts.caption));
    L_SW_Desc->setText(msg(spec_.texts.subtitle));
    apply_common_texts(spec_.texts.button_captions, spec_.texts.button_hints);
    // With no tab control present, only the caption, subtitle and button texts are set.
    if (!PageControl1) return;
    for (int i = 0; i < table_count(); ++i)
        PageControl1->setTabText(i, msg(spec_.tables[static_cast<std::size_t>(i)].tab_caption_msg));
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
    // spec_.file_path is a pointer to member, so the spec picks which path in the file set this
    // editor uses.
    return ctx_.state.files.*spec_.file_path;
}

void RuleEditorDialog::prepare_tables()
{
    if (spec_.prepare) spec_.prepare(table_ptrs());
}

Status RuleEditorDialog::load_tables()
{
    // view(0) requires the spec to have at least one table.
    view(0)->setFocus(); // the first table has the focus when the dialog shows
    return read_editor_file(spec_, file(), table_ptrs());
}

Status RuleEditorDialog::save_tables()
{
    return write_editor_file(spec_, file(), const_table_ptrs());
}

Status RuleEditorDialog::Controllo_dati()
{
    return check_editor_tables(spec_, const_table_ptrs(), ctx_.state.Lang_List);
}

} // namespace mirvane::gui
