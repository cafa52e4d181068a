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
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName(QStringLiteral("E_New_Proj"));
    E_New_Proj->setGeometry(16, 94, 297, 21);

    const auto buttons = add_ok_cancel(this);
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;
    // Enter in the edit reaches OK as the dialog's default button.
    connect(Btn_OK, &QPushButton::clicked, this, &NewProjectDialog::Btn_OKClick);

    Set_Lang();
}

void NewProjectDialog::Set_Lang()
{
    setWindowTitle(msg(100));
    L_SW_Desc->setText(msg(101));
    Label1->setText(msg(102));
    Btn_OK->setText(msg(103));
    Btn_Cancel->setText(msg(104));
    E_New_Proj->setToolTip(msg(108));
    Btn_OK->set_hint(msg(109));
    Btn_Cancel->set_hint(msg(110));
}

void NewProjectDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) FormShow();
    ConfigDialog::setVisible(visible);
}

void NewProjectDialog::FormShow()
{
    E_New_Proj->clear();
    E_New_Proj->setFocus();
}

void NewProjectDialog::Btn_OKClick()
{
    AppState& s = ctx_.state;
    const QString name = E_New_Proj->text(); // exactly as typed
    const Status created = create_project(s.Projects_Dir, sstr(name), s.Lang_List);
    if (!created) {
        ctx_.prompts.error(this, ctx_.text(created));
        return;
    }
    s.settings.Project_Name = sstr(name);
    s.Project_Dir = s.Projects_Dir / fspath(name);
    s.refresh_files();
    accept();
}

} // namespace mirvane::gui
