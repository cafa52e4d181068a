#include "gui/app/new_project_dialog.h"

#include "core/project/projects.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/ok_cancel_band.h"

#include <QLabel>
#include <QLineEdit>

namespace mirvane::gui {

NewProjectDialog::NewProjectDialog(GuiContext& ctx, QWidget* parent)
    : ConfigDialog(ctx, QStringLiteral("FNew_Project"), parent)
{
    set_client_size(331, 162);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 76, 297, 16);
    name_edit_ = new QLineEdit(this);
    name_edit_->setObjectName(QStringLiteral("E_New_Proj"));
    name_edit_->setGeometry(16, 94, 297, 21);

    const auto buttons = add_ok_cancel(this);
    ok_button_ = buttons.ok;
    cancel_button_ = buttons.cancel;
    // Enter in the edit reaches OK as the dialog's default button.
    connect(ok_button_, &QPushButton::clicked, this, &NewProjectDialog::ok_clicked);

    apply_texts();
}

void NewProjectDialog::apply_texts()
{
    setWindowTitle(msg(100));
    subtitle_label_->setText(msg(101));
    Label1->setText(msg(102));
    ok_button_->setText(msg(103));
    cancel_button_->setText(msg(104));
    name_edit_->setToolTip(msg(108));
    ok_button_->set_hint(msg(109));
    cancel_button_->set_hint(msg(110));
}

void NewProjectDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) prepare_showing();
    ConfigDialog::setVisible(visible);
}

void NewProjectDialog::prepare_showing()
{
    name_edit_->clear();
    name_edit_->setFocus();
}

void NewProjectDialog::ok_clicked()
{
    AppState& s = ctx_.state;
    const QString name = name_edit_->text(); // exactly as typed
    const Status created = create_project(s.projects_dir, sstr(name), s.messages);
    if (!created) {
        ctx_.prompts.error(this, ctx_.text(created));
        return;
    }
    s.settings.project_name = sstr(name);
    s.project_dir = s.projects_dir / fspath(name);
    s.refresh_files();
    accept();
}

} // namespace mirvane::gui
