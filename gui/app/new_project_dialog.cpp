/*
 * A dialog asks for the name of a new project and creates it when OK is pressed. On OK it calls
 * create_project under the projects folder. A failing status is shown through the prompts and the
 * dialog stays open. Otherwise the name is stored in the settings, the open project points at the
 * new folder, its file list is refreshed, and the dialog is accepted. Each time the dialog is
 * shown, the edit is cleared and gets the focus, so no earlier name carries over.
 */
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

    name_caption_label_ = new QLabel(this);
    name_caption_label_->setObjectName(QStringLiteral("Label1"));
    name_caption_label_->setGeometry(16, 76, 297, 16);
    name_edit_ = new QLineEdit(this);
    name_edit_->setObjectName(QStringLiteral("E_New_Proj"));
    name_edit_->setGeometry(16, 94, 297, 21);

    buttons_ = add_ok_cancel(this, button_band());
    // Enter in the edit reaches OK as the dialog's default button.
    connect(buttons_.ok, &QPushButton::clicked, this, &NewProjectDialog::ok_clicked);

    apply_texts();
}

void NewProjectDialog::apply_texts()
{
    setWindowTitle(msg(100));
    subtitle_label()->setText(msg(101));
    name_caption_label_->setText(msg(102));
    buttons_.ok->setText(msg(103));
    buttons_.cancel->setText(msg(104));
    name_edit_->setToolTip(msg(108));
    buttons_.ok->set_hint(msg(109));
    buttons_.cancel->set_hint(msg(110));
}

void NewProjectDialog::setVisible(bool visible)
{
    // Only a change from hidden to visible prepares the dialog. Calling setVisible(true) while it
    // is already shown leaves the typed name alone.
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
    // The name goes to create_project as typed. Any check on its form belongs to create_project,
    // and a failing Status becomes the text of the error prompt.
    const Status created = create_project(s.paths.projects_dir, sstr(name), s.messages);
    if (!created) {
        ctx_.prompts.error(this, ctx_.text(created));
        return;
    }
    // The settings, folder and file list change only after the folder was created. A failed
    // creation therefore leaves the open project as it was.
    s.settings.project_name = sstr(name);
    s.project.dir = s.paths.projects_dir / fspath(name);
    s.project.refresh_files();
    accept();
}

} // namespace mirvane::gui
