#include "gui/slaves/eds_import_action.h"

#include "core/slaves/eds_import.h"
#include "gui/slaves/eds_connection_dialog.h"

namespace mirvane::gui {

EdsConnectionDialog& eds_chooser_for(GuiContext& ctx, QWidget* dialog)
{
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget() : dialog;
    if (auto* chooser = owner->findChild<EdsConnectionDialog*>(QString(), Qt::FindDirectChildrenOnly)) return *chooser;
    return *new EdsConnectionDialog(ctx, owner);
}

std::optional<int> Import_EDS_Connection(GuiContext& ctx, QWidget* parent, EdsConnectionDialog& chooser,
                                         const SlaveTableCells& table)
{
    const QString file = ctx.prompts.open_file(parent, QString(), QString(), QString::fromLatin1(kEdsFileFilter));
    if (file.isEmpty()) return std::nullopt;
    chooser.EDS_FileName = file;
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;

    const auto row = first_free_slave_row(table.first_row, table.last_row, table.get);
    if (!row) return std::nullopt;
    for (const EdsImportCell& cell : eds_import_cells(chooser.current_row()))
        table.set(*row, cell.column, cell.text);
    return row;
}

} // namespace mirvane::gui
