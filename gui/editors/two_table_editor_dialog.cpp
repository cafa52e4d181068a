/*
 * Implements the two-table editor from a TwoTableEditor declaration. The constructor adds both
 * tables and sizes the dialog. The overrides route texts, checking, loading, saving and the delete
 * question to that declaration and to the project's files.
 */
#include "gui/editors/two_table_editor_dialog.h"

#include <QTabWidget>

namespace mirvane::gui {

TwoTableEditorDialog::TwoTableEditorDialog(GuiContext& ctx, const TwoTableEditor& editor, const Names& names,
                                           QWidget* parent)
    : RuleTableDialog(ctx, names.dialog, parent), editor_(editor)
{
    // Table i gets the object name names.tables[i] on tab names.tabs[i]; index 0 or 1 stays the
    // table's index for table(), the tab texts and the declaration.
    for (int i = 0; i < 2; ++i)
        add_table(editor.tables[static_cast<std::size_t>(i)], names.tables[static_cast<std::size_t>(i)],
                  names.tabs[static_cast<std::size_t>(i)]);
    set_editor_size(editor.client_width, editor.client_height);
    // The texts are set once here, after the tables and tabs exist, because Set_Lang renames the
    // tabs by index.
    Set_Lang();
}

void TwoTableEditorDialog::Set_Lang()
{
    const TwoTableTexts& texts = editor_.texts;
    setWindowTitle(msg(texts.caption));
    L_SW_Desc->setText(msg(texts.subtitle));
    apply_common_texts(texts.first_button, texts.first_hint);
    for (int i = 0; i < 2; ++i)
        PageControl1->setTabText(i, msg(texts.tabs[static_cast<std::size_t>(i)]));
}

Status TwoTableEditorDialog::Controllo_dati()
{
    // The check sees both tables together with the language list.
    return editor_.check(table(0), table(1), ctx_.state.Lang_List);
}

Status TwoTableEditorDialog::load_tables()
{
    // project_file is a pointer to a member of the project's file set, so each declaration picks
    // its own file path; reading and writing use the same path.
    return read_two_tables(ctx_.state.files.*editor_.project_file, editor_, table(0), table(1));
}

Status TwoTableEditorDialog::save_tables()
{
    return write_two_tables(ctx_.state.files.*editor_.project_file, editor_, table(0), table(1));
}

int TwoTableEditorDialog::delete_question_msg() const
{
    return editor_.texts.delete_question;
}

} // namespace mirvane::gui
