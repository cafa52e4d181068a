#pragma once

#include "core/update/echo_client.h"
#include "core/update/process_launcher.h"
#include "core/update/send_ping.h"
#include "gui/widgets/config_dialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace mirvane::gui {

class FlatButton;

// Step 4, "Update Device": the device's address and the update choices. The
// update button checks with ICMP echoes that the device answers; only then
// are the address and choices remembered, the job file written and the
// update tool run. The echo client and process launcher are the system's
// unless given (tests pass fakes); they are not owned.
class UpdateDeviceDialog : public ConfigDialog {
    Q_OBJECT
public:
    UpdateDeviceDialog(GuiContext& ctx, QWidget* parent = nullptr, EchoClient* echo = nullptr,
                       ProcessLauncher* launcher = nullptr);
    ~UpdateDeviceDialog() override;

    void Set_Lang() override;
    void setVisible(bool visible) override;

    // Transport of the update: 0 serial, 1 Ethernet (UDP), 2 USB.
    int Form_Type = 1;
    // Outcome of the last echo: 0 none yet, 1 answered with data, 2 time-out or empty reply.
    int ping_res = 0;

    // Checks the device at the address in the four boxes; true when it answered.
    // The dialog keeps processing events meanwhile.
    bool Send_Ping();
    void Btn_UpdateClick();
    // Writes Ethernet_Update.xml from the current entries.
    Status Compile_XML_Parameter();
    bool checking() const { return checking_; }
    // The clock of the device check and how long the update tool is waited
    // for; tests shorten both.
    MsClock* ping_clock = &steady_ms_clock();
    std::int64_t tool_wait_limit_ms = kToolWaitLimitMs;

    QWidget* P_IP_Address = nullptr;
    QLabel* L_IP_Address = nullptr;
    QLineEdit* E_IP1 = nullptr;
    QLineEdit* E_IP2 = nullptr;
    QLineEdit* E_IP3 = nullptr;
    QLineEdit* E_IP4 = nullptr;

    QWidget* P_Options = nullptr;
    QLabel* L_Update_Option = nullptr;
    QComboBox* CB_Update_Options = nullptr;
    QCheckBox* CB_Update_Option_Read_Back = nullptr;

    QWidget* P_Serial = nullptr;
    QLabel* L_COM_Port = nullptr;
    QComboBox* CB_COM_Port = nullptr;
    FlatButton* Btn_COM_List = nullptr;

    QWidget* P_Eth_Search = nullptr;
    QLabel* L_List_Device = nullptr;
    FlatButton* Btn_Search = nullptr;
    QTableWidget* ACG_List_Devices = nullptr;
    QCheckBox* CB_Find_All_TVR = nullptr;

    FlatButton* Btn_Cancel = nullptr;
    FlatButton* Btn_Update = nullptr;

protected:
    void done(int result) override;

private:
    void build_ip_panel();
    void build_options_panel();
    void build_serial_panel();
    void build_search_panel();
    void build_buttons();
    void FormShow();
    void update_ComPort();
    QString joined_address() const;
    void place_panels(std::initializer_list<QWidget*> panels);

    std::unique_ptr<EchoClient> own_echo_;
    std::unique_ptr<ProcessLauncher> own_launcher_;
    EchoClient* echo_;
    ProcessLauncher* launcher_;
    bool checking_ = false;
    bool closed_during_check_ = false;
    QString check_failure_detail_;
};

} // namespace mirvane::gui
