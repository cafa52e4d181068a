#include "gui/update/update_device_dialog.h"

#include "core/base/address_parsers.h"
#include "core/update/echo_client.h"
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

namespace mirvane::gui {
namespace {

constexpr int kClientWidth = 449;
constexpr int kIpPanelHeight = 49;
constexpr int kOptionsPanelHeight = 72;
constexpr int kSerialPanelHeight = 51;
constexpr int kSearchPanelHeight = 184;
constexpr int kButtonWidth = 96;
constexpr int kUpdateButtonWidth = 200; // room for "Execute Update Firmware"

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
    build_ip_panel();
    build_options_panel();
    build_serial_panel();
    build_search_panel();
    build_buttons();
    Set_Lang();
}

UpdateDeviceDialog::~UpdateDeviceDialog() = default;

void UpdateDeviceDialog::build_ip_panel()
{
    P_IP_Address = panel("P_IP_Address", kIpPanelHeight, this);
    L_IP_Address = label("L_IP_Address", P_IP_Address, 16, 4);
    const char* names[] = {"E_IP1", "E_IP2", "E_IP3", "E_IP4"};
    QLineEdit** boxes[] = {&E_IP1, &E_IP2, &E_IP3, &E_IP4};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(QStringLiteral("0"), P_IP_Address);
        box->setObjectName(QString::fromLatin1(names[i]));
        box->setGeometry(16 + 56 * i, 22, 44, 21);
        box->setAlignment(Qt::AlignCenter);
        *boxes[i] = box;
        if (i < 3) {
            QLabel* dot = label(("L_Dot" + std::to_string(i + 1)).c_str(), P_IP_Address, 16 + 56 * i + 48, 24);
            dot->setText(QStringLiteral("."));
        }
    }
    new IpFieldNavigation({E_IP1, E_IP2, E_IP3, E_IP4}, this);
}

void UpdateDeviceDialog::build_options_panel()
{
    P_Options = panel("P_Options", kOptionsPanelHeight, this);
    L_Update_Option = label("L_Update_Option", P_Options, 16, 8);
    CB_Update_Options = new QComboBox(P_Options);
    CB_Update_Options->setObjectName(QStringLiteral("CB_Update_Options"));
    CB_Update_Options->setGeometry(16, 28, 240, 24);
    CB_Update_Option_Read_Back = new QCheckBox(P_Options);
    CB_Update_Option_Read_Back->setObjectName(QStringLiteral("CB_Update_Option_Read_Back"));
    CB_Update_Option_Read_Back->setGeometry(276, 30, 160, 20);
    CB_Update_Option_Read_Back->setChecked(true);
}

void UpdateDeviceDialog::build_serial_panel()
{
    P_Serial = panel("P_Serial", kSerialPanelHeight, this);
    L_COM_Port = label("L_COM_Port", P_Serial, 16, 4);
    L_COM_Port->setText(QStringLiteral("Select the COM port for the Update"));
    L_COM_Port->adjustSize();
    CB_COM_Port = new QComboBox(P_Serial);
    CB_COM_Port->setObjectName(QStringLiteral("CB_COM_Port"));
    CB_COM_Port->setGeometry(16, 22, 240, 24);
    Btn_COM_List = new FlatButton(QStringLiteral("Btn_COM_List"), P_Serial);
    Btn_COM_List->setGeometry(264, 20, 28, 28);
    Btn_COM_List->setText(QStringLiteral("..."));
    Btn_COM_List->set_hint(QStringLiteral("Update COM Ports List"));
    connect(Btn_COM_List, &QPushButton::clicked, this, [this] { update_ComPort(); });
    P_Serial->hide();
}

void UpdateDeviceDialog::build_search_panel()
{
    // Kept for the layout's sake; it has no behaviour and is never shown.
    P_Eth_Search = panel("P_Eth_Search", kSearchPanelHeight, this);
    L_List_Device = label("L_List_Device", P_Eth_Search, 16, 4);
    Btn_Search = new FlatButton(QStringLiteral("Btn_Search"), P_Eth_Search);
    Btn_Search->setGeometry(kClientWidth - 16 - kButtonWidth, 2, kButtonWidth, 24);
    ACG_List_Devices = new QTableWidget(0, 2, P_Eth_Search);
    ACG_List_Devices->setObjectName(QStringLiteral("ACG_List_Devices"));
    ACG_List_Devices->setGeometry(16, 30, kClientWidth - 32, 124);
    ACG_List_Devices->horizontalHeader()->setStretchLastSection(true);
    CB_Find_All_TVR = new QCheckBox(P_Eth_Search);
    CB_Find_All_TVR->setObjectName(QStringLiteral("CB_Find_All_TVR"));
    CB_Find_All_TVR->setGeometry(16, 158, kClientWidth - 32, 20);
    CB_Find_All_TVR->setChecked(true);
    P_Eth_Search->hide();
}

void UpdateDeviceDialog::build_buttons()
{
    const int update_left = P_Button->width() - 12 - kUpdateButtonWidth;
    Btn_Cancel = add_band_button("Btn_Cancel", "cancel", P_Button, update_left - 8 - kButtonWidth, kButtonWidth);
    Btn_Update = add_band_button("Btn_Update", "update", P_Button, update_left, kUpdateButtonWidth);
    Btn_Update->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);
    auto* enter = new EnterPressesButton(this);
    Btn_Update->installEventFilter(enter);
    Btn_Cancel->installEventFilter(enter);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_Update, &QPushButton::clicked, this, &UpdateDeviceDialog::Btn_UpdateClick);
}

void UpdateDeviceDialog::Set_Lang()
{
    const int captions[][2] = {{1000, 1001}, {1002, 1003}, {1004, 1005}};
    if (Form_Type >= 0 && Form_Type <= 2) {
        setWindowTitle(msg(captions[Form_Type][0]));
        L_SW_Desc->setText(msg(captions[Form_Type][1]));
    }
    L_IP_Address->setText(msg(1006));
    L_IP_Address->adjustSize();
    L_List_Device->setText(msg(1009));
    L_List_Device->adjustSize();
    Btn_Search->setText(msg(1010));
    ACG_List_Devices->setHorizontalHeaderLabels({msg(1011), msg(1012)});
    CB_Find_All_TVR->setText(msg(1013));
    L_Update_Option->setText(msg(1014));
    L_Update_Option->adjustSize();
    CB_Update_Options->clear();
    CB_Update_Options->addItems({msg(1015), msg(1016), msg(1017)});
    CB_Update_Options->setCurrentIndex(0);
    CB_Update_Option_Read_Back->setText(msg(1018));
    Btn_Cancel->setText(msg(1019));
    Btn_Update->setText(msg(1020));

    QLineEdit* boxes[] = {E_IP1, E_IP2, E_IP3, E_IP4};
    for (int i = 0; i < 4; ++i)
        boxes[i]->setToolTip(msg(1021 + i));
    Btn_Search->set_hint(msg(1029));
    ACG_List_Devices->setToolTip(msg(1030));
    CB_Find_All_TVR->setToolTip(msg(1031));
    CB_Update_Options->setToolTip(msg(1032));
    CB_Update_Option_Read_Back->setToolTip(msg(1033));
    Btn_Cancel->set_hint(msg(1034));
    Btn_Update->set_hint(msg(1035));
}

void UpdateDeviceDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) FormShow();
    ConfigDialog::setVisible(visible);
}

void UpdateDeviceDialog::place_panels(std::initializer_list<QWidget*> panels)
{
    int top = style::kTitleBandHeight;
    for (QWidget* p : panels) {
        p->move(0, top);
        p->show();
        top += p->height();
    }
    set_client_size(kClientWidth, top + style::kButtonBandHeight);
}

void UpdateDeviceDialog::FormShow()
{
    Set_Lang();
    L_SW_Code->setText(QString::fromLatin1(SW_Code));
    for (QWidget* p : {P_IP_Address, P_Eth_Search, P_Options, P_Serial})
        p->hide();

    AppState& s = ctx_.state;
    if (Form_Type == 0) {
        place_panels({P_Serial, P_Options});
        setTabOrder(CB_COM_Port, Btn_COM_List);
        setTabOrder(Btn_COM_List, CB_Update_Options);
        setTabOrder(CB_Update_Options, CB_Update_Option_Read_Back);
        setTabOrder(CB_Update_Option_Read_Back, Btn_Cancel);
        setTabOrder(Btn_Cancel, Btn_Update);
        CB_Update_Options->setCurrentIndex(s.Update_Option);
        CB_Update_Option_Read_Back->setChecked(s.Read_Back);
        update_ComPort();
        CB_COM_Port->setFocus();
    } else if (Form_Type == 1) {
        place_panels({P_IP_Address, P_Options});
        setTabOrder(E_IP1, E_IP2);
        setTabOrder(E_IP2, E_IP3);
        setTabOrder(E_IP3, E_IP4);
        setTabOrder(E_IP4, CB_Update_Options);
        setTabOrder(CB_Update_Options, CB_Update_Option_Read_Back);
        setTabOrder(CB_Update_Option_Read_Back, Btn_Cancel);
        setTabOrder(Btn_Cancel, Btn_Update);
        std::string parts[4];
        if (!s.settings.Last_IP_Address.empty() &&
            Split_IP_Address(s.settings.Last_IP_Address, parts[0], parts[1], parts[2], parts[3])) {
            QLineEdit* boxes[] = {E_IP1, E_IP2, E_IP3, E_IP4};
            for (int i = 0; i < 4; ++i)
                boxes[i]->setText(qstr(parts[i]));
        }
        CB_Update_Options->setCurrentIndex(s.Update_Option);
        CB_Update_Option_Read_Back->setChecked(s.Read_Back);
        E_IP1->setFocus();
    }
}

void UpdateDeviceDialog::update_ComPort()
{
    CB_COM_Port->clear();
    for (const std::string& port : List_Serial_Ports()) {
        const bool number = !port.empty() && port.find_first_not_of("0123456789") == std::string::npos;
        CB_COM_Port->addItem(number ? QStringLiteral("COM") + qstr(port) : qstr(port));
    }
    if (CB_COM_Port->count() > 0) CB_COM_Port->setCurrentIndex(0);
}

QString UpdateDeviceDialog::joined_address() const
{
    return E_IP1->text() + '.' + E_IP2->text() + '.' + E_IP3->text() + '.' + E_IP4->text();
}

bool UpdateDeviceDialog::Send_Ping()
{
    ping_res = 0;
    const std::string address = sstr(joined_address());
    PingResult result;
    // The echoes block, so they run on a worker thread while this one keeps
    // the dialog painted and movable.
    QThread* worker =
        QThread::create([this, &address, &result] { result = mirvane::Send_Ping(*echo_, *ping_clock, address); });
    QEventLoop wait;
    connect(worker, &QThread::finished, &wait, &QEventLoop::quit);
    worker->start();
    wait.exec();
    worker->wait();
    delete worker;
    ping_res = result.ping_res;
    // A well-formed address that still could not be used points at the
    // system (no ICMP socket): the box says why.
    check_failure_detail_ =
        parse_dotted_ipv4(address) ? ctx_.text(Status{false, result.error, result.error_pieces}) : QString();
    return result.answered;
}

Status UpdateDeviceDialog::Compile_XML_Parameter()
{
    const AppState& s = ctx_.state;
    UpdateJob job;
    job.ip_address = sstr(joined_address());
    job.update_option = CB_Update_Options->currentIndex();
    job.read_back = CB_Update_Option_Read_Back->isChecked();
    job.master_dir = s.Master_Dir;
    job.project_dir = s.Project_Dir;
    return mirvane::Compile_XML_Parameter(job, s.Exe_Dir);
}

void UpdateDeviceDialog::done(int result)
{
    if (checking_) closed_during_check_ = true;
    ConfigDialog::done(result);
}

void UpdateDeviceDialog::Btn_UpdateClick()
{
    AppState& s = ctx_.state;
    if (Form_Type == 0) {
        s.Update_Option = CB_Update_Options->currentIndex();
        s.Read_Back = CB_Update_Option_Read_Back->isChecked();
        return;
    }
    if (Form_Type != 1 || checking_) return;

    checking_ = true;
    closed_during_check_ = false;
    Btn_Update->setEnabled(false);
    const bool answered = Send_Ping();
    Btn_Update->setEnabled(true);
    checking_ = false;
    if (closed_during_check_) return; // the user cancelled while waiting: nothing is kept

    if (!answered) {
        if (ping_res == 2)
            ctx_.prompts.warning(this, msg(1036));
        else
            ctx_.prompts.error(this, check_failure_detail_.isEmpty() ? msg(1037)
                                                                     : msg(1037) + "\n\n" + check_failure_detail_);
        return;
    }
    s.settings.Last_IP_Address = sstr(joined_address());
    s.Update_Option = CB_Update_Options->currentIndex();
    s.Read_Back = CB_Update_Option_Read_Back->isChecked();
    const Status job = Compile_XML_Parameter();
    if (!job) {
        ctx_.prompts.error(this, ctx_.text(job));
        return;
    }
    Start_Program(ctx_, this, *launcher_, update_tool_path(s.Exe_Dir), tool_wait_limit_ms);
}

} // namespace mirvane::gui
