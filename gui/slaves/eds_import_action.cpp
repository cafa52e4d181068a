/*
 * Imports a slave connection from an EDS file. It finds or creates a single chooser dialog, asks
 * for the file, runs the chooser, then writes the chosen row's cells into the first free table
 * row. All table reads and writes go through the caller's get and set callbacks.
 */
#include "gui/slaves/eds_import_action.h"

#include "core/slaves/eds_import.h"
#include "gui/slaves/eds_connection_dialog.h"

#include <QFileInfo>

namespace mirvane::gui {
namespace {

constexpr int kEdsFileDialogTitle = 896;

} // namespace

EdsConnectionDialog& eds_chooser_for(GuiContext& ctx, QWidget* dialog)
{
    // A dialog with a parent shares the chooser kept under that parent. Only direct children are
    // searched.
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget() : dialog;
    if (auto* chooser = owner->findChild<EdsConnectionDialog*>(QString(), Qt::FindDirectChildrenOnly)) return *chooser;
    // Parented to the owner, so Qt deletes it with the owner and later calls find it again.
    return *new EdsConnectionDialog(ctx, owner);
}

std::optional<int> import_eds_connection(GuiContext& ctx, QWidget* parent, EdsConnectionDialog& chooser,
                                         const SlaveTableCells& table)
{
    // The first import of the run starts in the project's folder, later ones
    // where the last EDS file was found.
    const QString start = !chooser.last_folder().isEmpty() ? chooser.last_folder()
                          : ctx.state.project.is_open()    ? qpath(ctx.state.project.dir)
                                                           : qpath(ctx.state.paths.projects_dir);
    const QString file =
        ctx.prompts.open_file(parent, ctx.msg(kEdsFileDialogTitle), start, QString::fromLatin1(kEdsFileFilter));
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty()) return std::nullopt;
    // The folder is stored before exec runs, so even a rejected chooser changes where the next
    // import starts.
    chooser.set_last_folder(QFileInfo(file).absolutePath());
    chooser.set_eds_file(file);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;

    const auto row = first_free_slave_row(table.first_row, table.last_row, table.get);
    // With no free row nothing is written and no message appears.
    if (!row) return std::nullopt;
    for (const EdsImportCell& cell : eds_import_cells(chooser.current_row()))
        table.set(*row, cell.column, cell.text);
    return row;
}

} // namespace mirvane::gui
