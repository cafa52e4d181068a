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

    void apply_texts() override;
    void setVisible(bool visible) override;

    QLabel* Label1 = nullptr;
    QLineEdit* name_edit_ = nullptr;
    FlatButton* ok_button_ = nullptr;
    FlatButton* cancel_button_ = nullptr;

private:
    void prepare_showing();
    void ok_clicked();
};

} // namespace mirvane::gui
