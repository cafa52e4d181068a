#pragma once

#include "gui/widgets/config_dialog.h"

#include <string>
#include <vector>

class QListWidget;

namespace mirvane::gui {

class FlatButton;

// Open Configuration: lists the project folders under PROJECTS and returns
// the chosen name in chosen_name.
class OpenProjectDialog : public ConfigDialog {
    Q_OBJECT
public:
    OpenProjectDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void apply_texts() override;
    void setVisible(bool visible) override;

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    FlatButton* ok_button_ = nullptr;
    FlatButton* cancel_button_ = nullptr;

    std::vector<std::string> SL; // the folder names found at the last showing
    QString chosen_name;         // the chosen name; kept from one showing to the next

private:
    void prepare_showing();
    void fill_project_list();
    void project_clicked(int row);
};

} // namespace mirvane::gui
