#pragma once

#include "core/params/par_gen_file.h"
#include "gui/widgets/config_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace mirvane::gui {

class CategoryPanel;
class CategoryPanelGroup;
class FlatButton;

// Step 2, the communication parameters of both converter sides: the
// DeviceNet slave (node ID, baud rate, byte counts) and the EtherNet/IP
// master (IP address, subnet mask, optional gateway; the port is fixed).
// Every opening reloads ParGen.xml; OK checks and writes it, Cancel discards.
class ParametersDialog : public ConfigDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 460;
    static constexpr int kClientHeight = 700;

    ParametersDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;
    void setVisible(bool visible) override;

    CategoryPanelGroup* CPG = nullptr;
    CategoryPanel* CP_DeviceNet_Slave = nullptr;
    CategoryPanel* CP_EtherNetIP_Master = nullptr;

    QLabel* L_DeviceNet_Slave_IDDevice = nullptr;
    QLabel* L_DeviceNet_Slave_Baudrate = nullptr;
    QLabel* L_DeviceNet_Slave_NumByteIn = nullptr;
    QLabel* L_DeviceNet_Slave_NumByteOut = nullptr;
    QLineEdit* E_DeviceNet_Slave_IDDevice = nullptr;
    QComboBox* CB_DeviceNet_Slave_Baudrate = nullptr;
    QLineEdit* E_DeviceNet_Slave_NumByteIn = nullptr;
    QLineEdit* E_DeviceNet_Slave_NumByteOut = nullptr;

    QLabel* L_EtherNetIP_Master_IP = nullptr;
    QLabel* L_EtherNetIP_Master_SM = nullptr;
    QCheckBox* CB_EtherNetIP_Master_GAT = nullptr;
    QLabel* L_EtherNetIP_Master_TunnelPort = nullptr;
    std::array<QLineEdit*, 4> E_EtherNetIP_Master_IP{};
    std::array<QLineEdit*, 4> E_EtherNetIP_Master_SM{};
    std::array<QLineEdit*, 4> E_EtherNetIP_Master_GAT{};
    QLineEdit* E_EtherNetIP_Master_Port = nullptr;

    FlatButton* Btn_OK = nullptr;
    FlatButton* Btn_Cancel = nullptr;

private:
    void build_device_net_panel();
    void build_ethernet_ip_panel();
    void FormShow();
    void Btn_OKClick();
    void Order_TAB_Panels();
    void Move_GroupBoxs();
    void resizeEvent(QResizeEvent* event) override;
    void lay_out_bands();

    void show_values(const ParGenValues& values);
    ParGenValues field_values() const;

    // Set when the last opening found a ParGen.xml that could not be read: a
    // copy of it is kept before OK replaces it.
    bool file_unreadable_ = false;
};

} // namespace mirvane::gui
