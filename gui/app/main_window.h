#pragma once

#include "core/project/app_state.h"
#include "gui/widgets/gui_context.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QTimer;

namespace mirvane::gui {

class DialogSet;
class VersionQuery;
class FlatButton;

// The step launcher of the configurator: product identity, the open
// project, one button per step. It owns the program-wide start-up (folders,
// settings, message table, remembered project, every dialog) and writes the
// settings file when it closes.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(AppState& state, Prompts& prompts, Browser& browser, QWidget* parent = nullptr);
    ~MainWindow() override;

    GuiContext& context() { return ctx_; }
    DialogSet& dialogs() { return *dialogs_; }

    void Set_Lang();
    // Re-applies the texts of the main window and of every dialog.
    void apply_language();
    void Save_Setting();
    void Btn_Click(QObject* sender);

    // Step actions.
    void Create_New_Project();
    void Open_Project();
    void Open_Parameters();
    void Open_Slave_Table();
    void Update_Device();
    void Show_About();
    bool Show_Soft_Options(); // true when the options were confirmed

    // Actions of the buttons this product keeps hidden: the generators, and
    // the table editor at an index of the registry.
    void PROFINET_XML();
    void SNMP_MIB_File();
    void BACnet_EDE_File();
    void PROFIBUS_GSD_File();
    void Build_EDS_File();
    void open_table_editor(std::size_t index);

    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* LL_Update = nullptr;
    QLabel* L_Name_Conf = nullptr;
    QLabel* L_Name_Conf_L2 = nullptr;
    QLabel* L_Begin = nullptr;
    std::array<QLabel*, 8> L_Step{}; // L_Step_1 ... L_Step_8
    QLabel* L_Talvenor = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    FlatButton* Btn_Info = nullptr;
    FlatButton* options_button_ = nullptr;
    FlatButton* Btn_Close = nullptr;
    FlatButton* Btn_New = nullptr;
    FlatButton* Btn_Open = nullptr;
    FlatButton* Btn_Prm_Gen = nullptr;
    FlatButton* Btn_EtherNetIP_Access = nullptr;
    FlatButton* Btn_CreateBin = nullptr;
    std::array<FlatButton*, 14> hidden_buttons{}; // by place, three to a row
    QTimer* Timer_Update = nullptr;
    VersionQuery* version_query_ = nullptr; // Version_Query of the maker's web site

public slots:
    void Timer_UpdateTimer();
    void LL_UpdateLinkClick();
    void L_TalvenorClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void build_layout();
    FlatButton* add_button(const char* name, const char* icon, int left, int top, bool sky_blue = false);
    FlatButton* add_icon_button(const char* name, const char* icon, int left);
    QLabel* add_label(const char* name, int left, int top, bool step_style);
    void show_configuration_lines();
    void apply_update_timer_rule();

    GuiContext ctx_;
    std::unique_ptr<DialogSet> dialogs_;
    // What each hidden button does and its caption message (the hint follows), by place.
    std::array<std::function<void()>, 14> hidden_actions_{};
    std::array<int, 14> hidden_captions_{};
};

} // namespace mirvane::gui
