#pragma once

#include "core/tables/rule_editor.h"
#include "gui/tables/rule_table_dialog.h"

namespace mirvane::gui {

// A table editor built entirely from its RuleEditorSpec: the tables (on tabs
// when it has several), the client size, the texts, the project file, the
// items set at each opening and the check. A tick in the Enable column of a
// table numbered by its enabled rows renumbers that table at once.
class RuleEditorDialog : public RuleTableDialog {
    Q_OBJECT
public:
    RuleEditorDialog(GuiContext& ctx, RuleEditorSpec shape, QWidget* parent);

    void Set_Lang() override;
    Status Controllo_dati() override;

    const RuleEditorSpec& editor_spec() const { return shape_; }

protected:
    void prepare_tables() override;
    Status load_tables() override;
    Status save_tables() override;
    int delete_question_msg() const override { return shape_.texts.delete_question; }
    bool insert_enables() const override { return shape_.insert_enables; }

private:
    RuleTablePtrs table_ptrs();
    ConstRuleTablePtrs const_table_ptrs();
    const std::filesystem::path& file() const;

    RuleEditorSpec shape_;
};

} // namespace mirvane::gui
