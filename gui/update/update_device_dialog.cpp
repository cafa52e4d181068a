/*
 * Lets the user set up and start a firmware update. The transport chosen by set_transport decides
 * which panels show and which captions apply. At each change from hidden to shown, load_fields
 * rebuilds the texts, stacks the panels and fills the fields from the application state. For
 * Ethernet, Update first checks on a worker thread that the typed address answers; only then are
 * the settings stored, the job file written and checked, and the tool run.
 */
#include "gui/update/update_device_dialog.h"

#include "core/base/address_parsers.h"
#include "core/update/echo_client.h"
#include "core/update/installed_files.h"
#include "core/update/job_file.h"
#include "gui/update/tool_launch.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/ip_field_navigation.h"
#include "gui/widgets/ok_cancel_band.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

namespace mirvane::gui {
namespace {

// Every panel has this width, and the client width stays fixed at it; only the height follows the
// panels shown.
constexpr int kClientWidth = 449;
constexpr int kIpPanelHeight = 49;
constexpr int kOptionsPanelHeight = 72;
constexpr int kSerialPanelHeight = 51;
constexpr int kSearchPanelHeight = 184;
constexpr int kButtonWidth = 96;
constexpr int kUpdateButtonWidth = 200; // room for "Execute Update Firmware"
constexpr int kCheckProgressMs = 250;

constexpr int kCheckingMessage = 1070;
constexpr int kMissingJobFileMessage = 1075;
constexpr int kUnreadableJobFileMessage = 1076;

QWidget* panel(const char* name, int height, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->resize(kClientWidth, height);
    return widget;
}

QLabel* label(const char* name, QWidget* parent, int left, int top)
{
    auto* text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->move(left, top);
    return text;
}

// Enter on a focused button presses it. The buttons are no auto-default
// buttons, so that Enter typed in an address box does not start anything.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

// A null echo client or launcher is replaced by a system one that the dialog owns; a passed one is
// not owned and must outlive the dialog. The first size counts the address and options panels;
// load_fields recomputes it at each showing.
UpdateDeviceDialog::UpdateDeviceDialog(GuiContext& ctx, QWidget* parent, EchoClient* echo, ProcessLauncher* launcher)
    : ConfigDialog(ctx, QStringLiteral("FBoot"), parent)
{
    if (!echo) {
        own_echo_ = make_system_echo_client();
        echo = own_echo_.get();
    }
    if (!launcher) {
        own_launcher_ = make_system_process_launcher();
        launcher = own_launcher_.get();
    }
    echo_ = echo;
    launcher_ = launcher;

    set_client_size(kClientWidth,
                    style::kTitleBandHeight + kIpPanelHeight + kOptionsPanelHeight + style::kButtonBandHeight);
    build_address_panel();
    build_options_panel();
    build_serial_panel();
    build_search_panel();
    build_buttons();
    // Started and stopped only by device_answers; each tick redraws the elapsed seconds while the
    // echoes run.
    check_progress_timer_ = new QTimer(this);
    check_progress_timer_->setInterval(kCheckProgressMs);
    connect(check_progress_timer_, &QTimer::timeout, this, &UpdateDeviceDialog::show_check_progress);
    apply_texts();
}

UpdateDeviceDialog::~UpdateDeviceDialog() = default;

void UpdateDeviceDialog::build_address_panel()
{
    address_panel_ = panel("P_IP_Address", kIpPanelHeight, this);
    address_label_ = label("L_IP_Address", address_panel_, 16, 4);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(QStringLiteral("0"), address_panel_);
        box->setObjectName(QStringLiteral("E_IP%1").arg(i + 1));
        // Box i starts at 16 + 56i and is 44 wide, and its dot sits at 16 + 56i + 48. So box 0
        // spans 16 to 60, its dot is at 64, and box 1 starts at 72.
        box->setGeometry(16 + 56 * i, 22, 44, 21);
        box->setAlignment(Qt::AlignCenter);
        octet_boxes_[static_cast<std::size_t>(i)] = box;
        if (i < 3) {
            QLabel* dot = label(("L_Dot" + std::to_string(i + 1)).c_str(), address_panel_, 16 + 56 * i + 48, 24);
            dot->setText(QStringLiteral("."));
        }
    }
    new IpFieldNavigation({octet_boxes_.begin(), octet_boxes_.end()}, this);
}

void UpdateDeviceDialog::build_options_panel()
{
    options_panel_ = panel("P_Options", kOptionsPanelHeight, this);
    option_label_ = label("L_Update_Option", options_panel_, 16, 8);
    option_list_ = new QComboBox(options_panel_);
    option_list_->setObjectName(QStringLiteral("CB_Update_Options"));
    option_list_->setGeometry(16, 28, 240, 24);
    read_back_box_ = new QCheckBox(options_panel_);
    read_back_box_->setObjectName(QStringLiteral("CB_Update_Option_Read_Back"));
    read_back_box_->setGeometry(276, 30, 160, 20);
    // This checked default holds only until the first showing, where load_fields copies in the
    // stored choice.
    read_back_box_->setChecked(true);
    // Empty but during a device check, so the layout at rest is unchanged.
    status_line_ = label("L_Check_Status", options_panel_, 16, 54);
    status_line_->resize(kClientWidth - 32, 16);
}

void UpdateDeviceDialog::build_serial_panel()
{
    serial_panel_ = panel("P_Serial", kSerialPanelHeight, this);
    port_label_ = label("L_COM_Port", serial_panel_, 16, 4);
    port_label_->setText(QStringLiteral("Select the COM port for the Update"));
    port_label_->adjustSize();
    port_list_ = new QComboBox(serial_panel_);
    port_list_->setObjectName(QStringLiteral("CB_COM_Port"));
    port_list_->setGeometry(16, 22, 240, 24);
    refresh_ports_button_ = new FlatButton(QStringLiteral("Btn_COM_List"), serial_panel_);
    refresh_ports_button_->setGeometry(264, 20, 28, 28);
    refresh_ports_button_->setText(QStringLiteral("..."));
    refresh_ports_button_->set_hint(QStringLiteral("Update COM Ports List"));
    connect(refresh_ports_button_, &QPushButton::clicked, this, [this] { refresh_port_list(); });
    serial_panel_->hide();
}

void UpdateDeviceDialog::build_search_panel()
{
    // Kept for the layout's sake; it has no behaviour and is never shown.
    search_panel_ = panel("P_Eth_Search", kSearchPanelHeight, this);
    device_list_label_ = label("L_List_Device", search_panel_, 16, 4);
    search_button_ = new FlatButton(QStringLiteral("Btn_Search"), search_panel_);
    search_button_->setGeometry(kClientWidth - 16 - kButtonWidth, 2, kButtonWidth, 24);
    device_list_ = new QTableWidget(0, 2, search_panel_);
    device_list_->setObjectName(QStringLiteral("ACG_List_Devices"));
    device_list_->setGeometry(16, 30, kClientWidth - 32, 124);
    device_list_->horizontalHeader()->setStretchLastSection(true);
    find_all_box_ = new QCheckBox(search_panel_);
    find_all_box_->setObjectName(QStringLiteral("CB_Find_All_TVR"));
    find_all_box_->setGeometry(16, 158, kClientWidth - 32, 20);
    find_all_box_->setChecked(true);
    search_panel_->hide();
}

void UpdateDeviceDialog::build_buttons()
{
    // The update button ends 12 px before the band's edge and cancel ends 8 px before update. With
    // a band 449 wide, update starts at 237 and cancel at 133.
    const int update_left = button_band()->width() - 12 - kUpdateButtonWidth;
    cancel_button_ =
        add_band_button("Btn_Cancel", "cancel", button_band(), update_left - 8 - kButtonWidth, kButtonWidth);
    update_button_ = add_band_button("Btn_Update", "update", button_band(), update_left, kUpdateButtonWidth);
    update_button_->setAutoDefault(false);
    cancel_button_->setAutoDefault(false);
    auto* enter = new EnterPressesButton(this);
    update_button_->installEventFilter(enter);
    cancel_button_->installEventFilter(enter);
    connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
    connect(update_button_, &QPushButton::clicked, this, &UpdateDeviceDialog::start_update);
}

void UpdateDeviceDialog::apply_texts()
{
    // One row per transport, indexed by its integer value, which must lie in 0 to 2. Column 0 is
    // the window title and column 1 the subtitle.
    const int captions[][2] = {{1000, 1001}, {1002, 1003}, {1004, 1005}};
    const int type = static_cast<int>(transport_);
    setWindowTitle(msg(captions[type][0]));
    subtitle_label()->setText(msg(captions[type][1]));
    address_label_->setText(msg(1006));
    address_label_->adjustSize();
    device_list_label_->setText(msg(1009));
    device_list_label_->adjustSize();
    search_button_->setText(msg(1010));
    device_list_->setHorizontalHeaderLabels({msg(1011), msg(1012)});
    find_all_box_->setText(msg(1013));
    option_label_->setText(msg(1014));
    option_label_->adjustSize();
    // Refilling the list resets the choice to the first entry. This is why load_fields sets the
    // stored choice only after calling apply_texts.
    option_list_->clear();
    option_list_->addItems({msg(1015), msg(1016), msg(1017)});
    option_list_->setCurrentIndex(0);
    read_back_box_->setText(msg(1018));
    cancel_button_->setText(msg(1019));
    update_button_->setText(msg(1020));

    for (std::size_t i = 0; i < octet_boxes_.size(); ++i)
        octet_boxes_[i]->setToolTip(msg(1021 + static_cast<int>(i)));
    search_button_->set_hint(msg(1029));
    device_list_->setToolTip(msg(1030));
    find_all_box_->setToolTip(msg(1031));
    option_list_->setToolTip(msg(1032));
    read_back_box_->setToolTip(msg(1033));
    cancel_button_->set_hint(msg(1034));
    update_button_->set_hint(msg(1035));
}

void UpdateDeviceDialog::setVisible(bool visible)
{
    // Fields are loaded only when the dialog goes from hidden to shown. So each exec starts from
    // the stored state, while a repeated show keeps what was typed.
    if (visible && !isVisible()) load_fields();
    ConfigDialog::setVisible(visible);
}

void UpdateDeviceDialog::place_panels(std::initializer_list<QWidget*> panels)
{
    // Panels stack from below the title band in the given order. The client height is their sum
    // plus both bands; for Ethernet it is the title band + 49 + 72 + the button band.
    int top = style::kTitleBandHeight;
    for (QWidget* p : panels) {
        p->move(0, top);
        p->show();
        top += p->height();
    }
    set_client_size(kClientWidth, top + style::kButtonBandHeight);
}

void UpdateDeviceDialog::load_fields()
{
    apply_texts();
    code_label()->setText(QString::fromLatin1(kSwCode));
    status_line_->clear();
    // All panels are hidden first, so only those placed for the transport show; the search panel
    // is never placed.
    for (QWidget* p : {address_panel_, search_panel_, options_panel_, serial_panel_})
        p->hide();

    AppState& s = ctx_.state;
    // Each branch chains the tab order through its visible fields, ending with cancel and then
    // update.
    if (transport_ == Transport::Serial) {
        place_panels({serial_panel_, options_panel_});
        setTabOrder(port_list_, refresh_ports_button_);
        setTabOrder(refresh_ports_button_, option_list_);
        setTabOrder(option_list_, read_back_box_);
        setTabOrder(read_back_box_, cancel_button_);
        setTabOrder(cancel_button_, update_button_);
        option_list_->setCurrentIndex(s.update.update_option);
        read_back_box_->setChecked(s.update.read_back);
        refresh_port_list();
        port_list_->setFocus();
    } else if (transport_ == Transport::Ethernet) {
        place_panels({address_panel_, options_panel_});
        setTabOrder(octet_boxes_[0], octet_boxes_[1]);
        setTabOrder(octet_boxes_[1], octet_boxes_[2]);
        setTabOrder(octet_boxes_[2], octet_boxes_[3]);
        setTabOrder(octet_boxes_[3], option_list_);
        setTabOrder(option_list_, read_back_box_);
        setTabOrder(read_back_box_, cancel_button_);
        setTabOrder(cancel_button_, update_button_);
        std::string parts[4];
        // An empty or unsplittable stored address leaves the boxes as they were: "0" before any
        // address was stored, otherwise the last text typed.
        if (!s.settings.last_ip_address.empty() &&
            split_ip_address(s.settings.last_ip_address, parts[0], parts[1], parts[2], parts[3])) {
            for (std::size_t i = 0; i < octet_boxes_.size(); ++i)
                octet_boxes_[i]->setText(qstr(parts[i]));
        }
        option_list_->setCurrentIndex(s.update.update_option);
        read_back_box_->setChecked(s.update.read_back);
        octet_boxes_[0]->setFocus();
    }
}

void UpdateDeviceDialog::refresh_port_list()
{
    port_list_->clear();
    for (const std::string& port : list_serial_ports()) {
        // Names made only of digits get a COM prefix, so "3" becomes "COM3". "COM4" or an empty
        // name stays as it is.
        const bool number = !port.empty() && port.find_first_not_of("0123456789") == std::string::npos;
        port_list_->addItem(number ? QStringLiteral("COM") + qstr(port) : qstr(port));
    }
    if (port_list_->count() > 0) port_list_->setCurrentIndex(0);
}

QString UpdateDeviceDialog::typed_address() const
{
    QStringList octets;
    for (const QLineEdit* box : octet_boxes_)
        octets << box->text();
    // The texts are joined as typed, with no check: "10", "", "0" and "7" give "10..0.7".
    return octets.join('.');
}

void UpdateDeviceDialog::show_check_progress()
{
    status_line_->setText(msg(kCheckingMessage).arg(checked_address_).arg(check_elapsed_.elapsed() / 1000));
}

bool UpdateDeviceDialog::device_answers()
{
    last_echo_outcome_ = 0;
    const std::string address = sstr(typed_address());
    checked_address_ = qstr(address);
    check_elapsed_.start();
    show_check_progress();
    check_progress_timer_->start();
    setCursor(Qt::BusyCursor);

    PingResult result;
    // The echoes block, so they run on a worker thread while this one keeps
    // the dialog painted and movable.
    QThread* worker =
        QThread::create([this, &address, &result] { result = send_ping(*echo_, *check_clock_, address); });
    QEventLoop wait;
    connect(worker, &QThread::finished, &wait, &QEventLoop::quit);
    worker->start();
    // The nested loop keeps serving events, Cancel and the close box included. done() records such
    // a close in closed_during_check_ for start_update.
    wait.exec();
    // finished can arrive before the thread has fully stopped; waiting makes sure it no longer
    // runs when it is deleted.
    worker->wait();
    delete worker;

    unsetCursor();
    check_progress_timer_->stop();
    status_line_->clear();
    last_echo_outcome_ = result.ping_res;
    // A well-formed address that still could not be used points at the
    // system (no ICMP socket): the box says why.
    check_failure_detail_ =
        parse_dotted_ipv4(address) ? ctx_.text(Status{false, result.error, result.error_pieces}) : QString();
    return result.answered;
}

// Read from the widgets rather than the stored state, so the job reflects what is typed now; the
// directories come from the paths and the open project.
UpdateJob UpdateDeviceDialog::typed_job() const
{
    const AppState& s = ctx_.state;
    UpdateJob job;
    job.ip_address = sstr(typed_address());
    job.update_option = option_list_->currentIndex();
    job.read_back = read_back_box_->isChecked();
    job.master_dir = firmware_master_dir(s.paths);
    job.project_dir = s.project.dir;
    return job;
}

void UpdateDeviceDialog::done(int result)
{
    // Cancel during a check closes the dialog while device_answers is still waiting; the flag
    // tells start_update to drop the result afterwards.
    if (checking_) closed_during_check_ = true;
    ConfigDialog::done(result);
}

void UpdateDeviceDialog::start_update()
{
    AppState& s = ctx_.state;
    if (transport_ == Transport::Serial) {
        s.update.update_option = option_list_->currentIndex();
        s.update.read_back = read_back_box_->isChecked();
        return;
    }
    // checking_ keeps a second click from starting a second check while the nested loop runs; the
    // disabled button adds to this.
    if (transport_ != Transport::Ethernet || checking_) return;

    checking_ = true;
    closed_during_check_ = false;
    update_button_->setEnabled(false);
    const bool answered = device_answers();
    update_button_->setEnabled(true);
    checking_ = false;
    if (closed_during_check_) return; // the user cancelled while waiting: nothing is kept

    if (!answered) {
        // An outcome of 2 gives a warning with its own message. Any other failure gives an error
        // box, with the system's reason appended when the address was well-formed.
        if (last_echo_outcome_ == 2)
            ctx_.prompts.warning(this, msg(1036));
        else
            ctx_.prompts.error(this, check_failure_detail_.isEmpty() ? msg(1037)
                                                                     : msg(1037) + "\n\n" + check_failure_detail_);
        return;
    }
    // Settings are stored only after the device has answered, so a failed check keeps the previous
    // address and options.
    s.settings.last_ip_address = sstr(typed_address());
    s.update.update_option = option_list_->currentIndex();
    s.update.read_back = read_back_box_->isChecked();
    const UpdateJob job = typed_job();
    // The job file is written under the base directory and then checked; either failure stops
    // before the tool runs.
    if (const Status written = write_job_file(job, s.paths.base_dir); !written) {
        ctx_.prompts.error(this, ctx_.text(written));
        return;
    }
    if (const auto unusable = unusable_job_file(job)) {
        // A job file that exists but cannot be used and one that is missing get different
        // messages, both naming the file.
        const int message = unusable->exists ? kUnreadableJobFileMessage : kMissingJobFileMessage;
        ctx_.prompts.error(this, msg(message).arg(qpath(unusable->file)));
        return;
    }
    run_update_tool(ctx_, this, *launcher_, update_tool_for(s.paths), tool_wait_limit_ms_);
}

} // namespace mirvane::gui
