#pragma once

#include "core/editors/two_table_editor.h"
#include "gui/tables/rule_table_dialog.h"

#include <array>

namespace mirvane::gui {

// A rule-table editor with two tables on the tabs of PageControl1, built from
// its declaration: texts, client size, tables, file and check. Rows are
// inserted without the enable flag; a row copied in one table clears the
// other table's copy flag.
class TwoTableEditorDialog : public RuleTableDialog {
    Q_OBJECT
public:
    // The object names of the dialog, of the two tables and of their tabs.
    struct Names {
        QString dialog;
        std::array<QString, 2> tables;
        std::array<QString, 2> tabs;
    };

    TwoTableEditorDialog(GuiContext& ctx, const TwoTableEditor& editor, const Names& names, QWidget* parent);

    void Set_Lang() override;
    Status Controllo_dati() override;

    const TwoTableEditor& editor() const { return editor_; }

protected:
    Status load_tables() override;
    Status save_tables() override;
    int delete_question_msg() const override;
    bool insert_enables() const override { return false; }

private:
    const TwoTableEditor& editor_;
};

} // namespace mirvane::gui
