#pragma once

#include "core/update/echo_client.h"
#include "core/update/job_file.h"
#include "core/update/process_launcher.h"
#include "core/update/send_ping.h"
#include "gui/widgets/config_dialog.h"

#include <QElapsedTimer>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;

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
    // How the device is reached; this product only updates over Ethernet.
    enum class Transport { Serial = 0, Ethernet = 1, Usb = 2 };

    UpdateDeviceDialog(GuiContext& ctx, QWidget* parent = nullptr, EchoClient* echo = nullptr,
                       ProcessLauncher* launcher = nullptr);
    ~UpdateDeviceDialog() override;

    void apply_texts() override;
    void setVisible(bool visible) override;

    void set_transport(Transport transport) { transport_ = transport; }
    Transport transport() const { return transport_; }

    // The update button: checks the device, then stores the choices, writes
    // the job file and runs the update tool. Does nothing during a check.
    void start_update();
    bool checking() const { return checking_; }

    // The clock of the device check and how long the update tool is waited
    // for; tests shorten both.
    void set_check_clock(MsClock& clock) { check_clock_ = &clock; }
    void set_tool_wait_limit_ms(std::int64_t limit_ms) { tool_wait_limit_ms_ = limit_ms; }

protected:
    void done(int result) override;

private:
    void build_address_panel();
    void build_options_panel();
    void build_serial_panel();
    void build_search_panel();
    void build_buttons();
    void load_fields();
    void refresh_port_list();
    QString typed_address() const;
    UpdateJob typed_job() const;
    void place_panels(std::initializer_list<QWidget*> panels);
    // Checks the device at the typed address; true when it answered. The
    // dialog keeps processing events meanwhile, shows a busy cursor and
    // counts the seconds in its status line.
    bool device_answers();
    void show_check_progress();

    Transport transport_ = Transport::Ethernet;
    // Outcome of the last echo: 0 none yet, 1 answered with data, 2 time-out or empty reply.
    int last_echo_outcome_ = 0;
    MsClock* check_clock_ = &steady_ms_clock();
    std::int64_t tool_wait_limit_ms_ = kToolWaitLimitMs;

    QWidget* address_panel_ = nullptr;
    QLabel* address_label_ = nullptr;
    std::array<QLineEdit*, 4> octet_boxes_{};

    QWidget* options_panel_ = nullptr;
    QLabel* option_label_ = nullptr;
    QComboBox* option_list_ = nullptr;
    QCheckBox* read_back_box_ = nullptr;
    QLabel* status_line_ = nullptr;

    QWidget* serial_panel_ = nullptr;
    QLabel* port_label_ = nullptr;
    QComboBox* port_list_ = nullptr;
    FlatButton* refresh_ports_button_ = nullptr;

    QWidget* search_panel_ = nullptr;
    QLabel* device_list_label_ = nullptr;
    FlatButton* search_button_ = nullptr;
    QTableWidget* device_list_ = nullptr;
    QCheckBox* find_all_box_ = nullptr;

    FlatButton* cancel_button_ = nullptr;
    FlatButton* update_button_ = nullptr;

    std::unique_ptr<EchoClient> own_echo_;
    std::unique_ptr<ProcessLauncher> own_launcher_;
    EchoClient* echo_;
    ProcessLauncher* launcher_;
    bool checking_ = false;
    bool closed_during_check_ = false;
    QString check_failure_detail_;
    QTimer* check_progress_timer_ = nullptr;
    QString checked_address_;
    QElapsedTimer check_elapsed_;
};

} // namespace mirvane::gui
