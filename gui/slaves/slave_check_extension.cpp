/*
 * Adds a Check Slaves button to a table editor dialog. attach must run before apply_texts because
 * it sets dialog_ and button_. check_slaves checks the dialog session, builds a probe plan from
 * the table's current rows, and runs it in one SlaveCheckWindow that is created on first use and
 * reused after that.
 */
#include "gui/slaves/slave_check_extension.h"

#include "core/preflight/report_text.h"
#include "core/preflight/slave_rows.h"
#include "gui/slaves/slave_check_window.h"
#include "gui/tables/table_editor_dialog.h"
#include "gui/widgets/flat_button.h"

namespace mirvane::gui {

void SlaveCheckExtension::attach(TableEditorDialog& dialog)
{
    dialog_ = &dialog;
    button_ = dialog.add_band_button(QStringLiteral("Btn_Check_Slaves"));
    QObject::connect(button_, &QPushButton::clicked, &dialog, [this] { check_slaves(); });
}

void SlaveCheckExtension::apply_texts()
{
    GuiContext& ctx = dialog_->context();
    button_->setText(ctx.msg(check_msg::Button));
    button_->set_hint(ctx.msg(check_msg::kButtonHint));
}

void SlaveCheckExtension::check_slaves()
{
    TableEditorDialog& dialog = *dialog_;
    GuiContext& ctx = dialog.context();
    const RuleTable& table = dialog.table(0); // the rows as they stand, unsaved edits included
    // A check still running is brought to the front instead of being restarted.
    if (window_ && window_->running()) {
        window_->raise();
        return;
    }
    // A failed session check stops the action before any plan is built.
    if (const Status checked = dialog.session().check(ctx.messages()); !checked) {
        ctx.prompts.error(&dialog, ctx.text(checked));
        return;
    }
    const SlavePlan plan = plan_from_table(table, ctx.project().files.par_gen_file);
    if (!plan.status) {
        ctx.prompts.error(&dialog, ctx.text(plan.status));
        return;
    }
    // The notice appears only the first time this extension starts a check.
    if (!notice_shown_) {
        ctx.prompts.information(&dialog, ctx.msg(check_msg::Notice));
        notice_shown_ = true;
    }
    // The window is parented to the dialog and reused; start clears the previous results.
    if (!window_) window_ = new SlaveCheckWindow(ctx, &dialog);
    window_->start(plan);
    window_->show();
    window_->raise();
}

} // namespace mirvane::gui
