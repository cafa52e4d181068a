#pragma once

#include "gui/widgets/config_dialog.h"

class QLineEdit;

namespace mirvane::gui {

class FlatButton;

// New Configuration: creates an empty project folder (with its bin folder)
// under PROJECTS and makes it the open project.
class NewProjectDialog : public ConfigDialog {
    Q_OBJECT
public:
    NewProjectDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;
    void setVisible(bool visible) override;

    QLabel* Label1 = nullptr;
    QLineEdit* E_New_Proj = nullptr;
    FlatButton* Btn_OK = nullptr;
    FlatButton* Btn_Cancel = nullptr;

private:
    void FormShow();
    void Btn_OKClick();
};

} // namespace mirvane::gui
