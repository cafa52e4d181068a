#pragma once

#include "gui/widgets/config_dialog.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace mirvane::gui {

class VersionQuery;

// What the options dialog uses of the main window.
struct OptionsLinks {
    std::function<void()> apply_language;               // re-applies the texts of every dialog
    std::function<void(bool enabled)> Set_Timer_Update; // enables or disables Timer_Update
    VersionQuery* version_query = nullptr;              // the manual update check
};

// Software Options: the user-interface language, internet access and the
// update check, and two behaviours of the rule tables.
class OptionsDialog final : public ConfigDialog {
    Q_OBJECT
public:
    OptionsDialog(GuiContext& ctx, QWidget* parent = nullptr, OptionsLinks links = {});

    void Set_Lang() override;
    void setVisible(bool visible) override; // FormShow runs before each showing

    std::vector<std::string> SL_Languages; // file names of the language files offered
    int Show_Page = 1;
    std::string Language_In_Use;

    QTabWidget* PC_Options = nullptr;
    QWidget* TS_Language = nullptr;
    QWidget* TS_Con_Options = nullptr;
    QWidget* TS_Soft_Settings = nullptr;
    QLabel* L_Sel_Lang = nullptr;
    std::array<QLabel*, 6> I_L{}; // flag pictures of slots 1 to 6
    std::array<QLabel*, 6> L_L{}; // language names of slots 1 to 6
    QPushButton* Btn_Prev = nullptr;
    QPushButton* Btn_Next = nullptr;
    QLabel* L_Page_Lang = nullptr;
    QCheckBox* CB_En_Con = nullptr;
    QCheckBox* CB_Update = nullptr;
    QPushButton* Btn_Check_Update = nullptr;
    QLabel* LL_Check_Update = nullptr;
    QCheckBox* CB_Soft_Set_Jump_Table = nullptr;
    QCheckBox* CB_DoubleClick_Auto_Size = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;

private:
    void build_language_sheet();
    void build_connection_sheet();
    void build_settings_sheet();
    void build_buttons();
    bool eventFilter(QObject* watched, QEvent* event) override;

    void FormShow();
    void Create_Lang_List();
    void Update_Lang_Page(int Num_Page);
    void Btn_NextClick(bool forward);
    void LangClick(int slot);
    void Update_CheckBox();
    void Btn_Check_UpdateClick();
    void LL_Check_UpdateLinkClick(const QString& link);
    void Btn_OKClick();

    OptionsLinks links_;
    int showing_ = 0; // numbers the showings so a late answer of an earlier one is dropped
};

} // namespace mirvane::gui
