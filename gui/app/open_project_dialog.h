#pragma once

#include "gui/widgets/config_dialog.h"
#include "gui/widgets/ok_cancel_band.h"

#include <string>
#include <vector>

class QListWidget;

namespace mirvane::gui {

// Open Configuration: lists the project folders under PROJECTS and returns
// the chosen name in chosen_name.
class OpenProjectDialog : public ConfigDialog {
    Q_OBJECT
public:
    OpenProjectDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void apply_texts() override;
    void setVisible(bool visible) override;

    std::vector<std::string> project_names; // the folder names found at the last showing
    QString chosen_name;                    // the chosen name; kept from one showing to the next

private:
    void prepare_showing();
    void fill_project_list();
    void project_clicked(int row);

    QLabel* list_caption_label_ = nullptr;
    QListWidget* project_list_ = nullptr;
    OkCancelButtons buttons_{};
};

} // namespace mirvane::gui
