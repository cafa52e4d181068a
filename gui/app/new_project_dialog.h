#pragma once

#include "gui/widgets/config_dialog.h"
#include "gui/widgets/ok_cancel_band.h"

class QLineEdit;

namespace mirvane::gui {

// New Configuration: creates an empty project folder (with its bin folder)
// under PROJECTS and makes it the open project.
class NewProjectDialog : public ConfigDialog {
    Q_OBJECT
public:
    NewProjectDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void apply_texts() override;
    void setVisible(bool visible) override;

private:
    void prepare_showing();
    void ok_clicked();

    QLabel* name_caption_label_ = nullptr;
    QLineEdit* name_edit_ = nullptr;
    OkCancelButtons buttons_{};
};

} // namespace mirvane::gui
