/*
 * Adds the Btn_Map band button to a table editor and shows one IoMapWindow per dialog. The window
 * is created on the first click from the dialog's first table, then reused on later clicks. The
 * limits are recomputed from the session whenever the dialog's cells change and again on each
 * click.
 */
#include "gui/slaves/io_map_extension.h"

#include "core/slaves/slave_table_editor.h"
#include "gui/slaves/io_map_window.h"
#include "gui/tables/table_editor_dialog.h"
#include "gui/widgets/flat_button.h"

namespace mirvane::gui {

namespace {

constexpr int kCaption = 886;
constexpr int kHint = 887;

} // namespace

void IoMapExtension::attach(TableEditorDialog& dialog)
{
    dialog_ = &dialog;
    button_ = dialog.add_band_button(QStringLiteral("Btn_Map"));
    QObject::connect(button_, &QPushButton::clicked, &dialog, [this] { show_map(); });
    // Each opening settles the limits anew; the window reads them from here.
    QObject::connect(&dialog, &TableEditorDialog::cells_changed, &dialog,
                     [this] { limits_ = slave_limits(dialog_->session().limits()); });
}

void IoMapExtension::apply_texts()
{
    GuiContext& ctx = dialog_->context();
    button_->setText(ctx.msg(kCaption));
    button_->set_hint(ctx.msg(kHint));
    // The window exists only after the first click, so its texts are refreshed only from then on.
    if (window_) window_->apply_texts();
}

void IoMapExtension::show_map()
{
    TableEditorDialog& dialog = *dialog_;
    const RuleTable& table = dialog.table(0); // a value being typed counts
    limits_ = slave_limits(dialog.session().limits());
    if (!window_) {
        // The window watches the first table model, so later edits reach it without another click.
        window_ = new IoMapWindow(dialog.context(), table, limits_, &dialog);
        window_->watch(dialog.table_model(0));
    }
    // Refreshed before showing, so a reopened window shows the current cells instead of those from
    // its last showing.
    window_->refresh();
    window_->show();
    window_->raise();
}

} // namespace mirvane::gui
