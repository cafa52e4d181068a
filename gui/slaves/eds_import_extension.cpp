#include "gui/slaves/eds_import_extension.h"

#include "core/slaves/ethernetip_rules.h"
#include "gui/slaves/eds_import_action.h"
#include "gui/tables/table_editor_dialog.h"
#include "gui/widgets/flat_button.h"

namespace mirvane::gui {

namespace {

constexpr int kCaption = 859;
constexpr int kHint = 860;

} // namespace

void EdsImportExtension::attach(TableEditorDialog& dialog)
{
    dialog_ = &dialog;
    button_ = dialog.add_band_button(QStringLiteral("Btn_Import_EDS"));
    QObject::connect(button_, &QPushButton::clicked, &dialog, [this] { import_connection(); });
}

void EdsImportExtension::apply_texts()
{
    GuiContext& ctx = dialog_->context();
    button_->setText(ctx.msg(kCaption));
    button_->set_hint(ctx.msg(kHint));
}

void EdsImportExtension::import_connection()
{
    TableEditorDialog& dialog = *dialog_;
    // The table as it stands: a typed address counts when the free row is sought.
    const int rows = dialog.table(0).row_count() - 1;
    const SlaveTableCells cells{
        1, rows, [&dialog](int row, int column) { return dialog.table(0).cell(row, column); },
        [&dialog](int row, int column, const std::string& text) { dialog.set_cell(0, row, column, text); }};
    GuiContext& ctx = dialog.context();
    // The filled row still needs its slave's address: that cell comes next.
    if (const std::optional<int> row = import_eds_connection(ctx, &dialog, eds_chooser_for(ctx, &dialog), cells))
        dialog.edit_cell(0, *row, SlaveIpAddress);
}

} // namespace mirvane::gui
