#pragma once

#include "gui/widgets/config_dialog.h"

#include <string>
#include <vector>

class QListWidget;

namespace mirvane::gui {

class FlatButton;

// Open Configuration: lists the project folders under PROJECTS and returns
// the chosen name in Name_Conf.
class OpenProjectDialog : public ConfigDialog {
    Q_OBJECT
public:
    OpenProjectDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;
    void setVisible(bool visible) override;

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    FlatButton* Btn_OK = nullptr;
    FlatButton* Btn_Cancel = nullptr;

    std::vector<std::string> SL; // the folder names found at the last showing
    QString Name_Conf;           // the chosen name; kept from one showing to the next

private:
    void FormShow();
    void Load_Existing_Configuration();
    void ListBox1Click(int row);
};

} // namespace mirvane::gui
