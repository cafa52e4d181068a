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

    void apply_texts() override;
    void setVisible(bool visible) override;

private:
    void build_device_net_panel();
    void build_ethernet_ip_panel();
    void load_fields();
    void save_and_close();
    // After a failed check: the field at fault (numbered as the check
    // numbers it) takes the focus with its text selected, its panel open.
    void focus_field(int field);
    void order_panels();
    void fit_panels();
    void resizeEvent(QResizeEvent* event) override;
    void lay_out_bands();

    void show_values(const ParGenValues& values);
    ParGenValues field_values() const;

    CategoryPanelGroup* panel_group_ = nullptr;
    CategoryPanel* device_net_panel_ = nullptr;
    CategoryPanel* ethernet_ip_panel_ = nullptr;

    QLabel* node_id_label_ = nullptr;
    QLabel* baud_rate_label_ = nullptr;
    QLabel* bytes_in_label_ = nullptr;
    QLabel* bytes_out_label_ = nullptr;
    QLineEdit* node_id_edit_ = nullptr;
    QComboBox* baud_rate_list_ = nullptr;
    QLineEdit* bytes_in_edit_ = nullptr;
    QLineEdit* bytes_out_edit_ = nullptr;

    QLabel* ip_label_ = nullptr;
    QLabel* mask_label_ = nullptr;
    QCheckBox* gateway_box_ = nullptr;
    QLabel* port_label_ = nullptr;
    std::array<QLineEdit*, 4> ip_edits_{};
    std::array<QLineEdit*, 4> mask_edits_{};
    std::array<QLineEdit*, 4> gateway_edits_{};
    QLineEdit* port_edit_ = nullptr;

    FlatButton* ok_button_ = nullptr;
    FlatButton* cancel_button_ = nullptr;

    // Set when the last opening found a ParGen.xml that could not be read: a
    // copy of it is kept before OK replaces it.
    bool file_unreadable_ = false;
};

} // namespace mirvane::gui
