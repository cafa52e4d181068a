#include "gui/params/parameters_dialog.h"

#include "core/params/par_gen_check.h"
#include "core/params/unreadable_file.h"
#include "gui/widgets/category_panels.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/ip_field_navigation.h"
#include "gui/widgets/ok_cancel_band.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace mirvane::gui {

namespace {

constexpr int kLabelX = 14;
constexpr int kInputX = 191;
constexpr int kInputWidth = 238;
constexpr int kEditHeight = 21;
constexpr int kComboHeight = 22;
constexpr int kLabelDrop = 3; // labels sit a little lower than their inputs
constexpr std::array<int, 4> kDeviceNetRows = {9, 37, 65, 93};
constexpr std::array<int, 4> kEtherNetIpRows = {9, 37, 66, 93};
constexpr std::array<int, 4> kByteX = {191, 252, 313, 374};
constexpr std::array<int, 3> kDotX = {247, 308, 369};
constexpr int kByteWidth = 55;

// Messages of the texts set by Set_Lang.
constexpr int kCaption = 400;
constexpr int kDescription = 401;
constexpr int kOkCaption = 402;
constexpr int kCancelCaption = 403;
constexpr int kOkHint = 404;
constexpr int kCancelHint = 405;
constexpr int kEtherNetIpHeader = 406;
constexpr int kIpLabel = 407;
constexpr int kIpHints = 408;   // 408..411
constexpr int kMaskLabel = 412; // hints 413..416
constexpr int kGatewayCaption = 417;
constexpr int kGatewayHint = 418;
constexpr int kGatewayHints = 419; // 419..422
constexpr int kPortLabel = 423;
constexpr int kPortHint = 424;
constexpr int kDeviceNetHeader = 543;
constexpr int kDeviceNetTexts = 544; // label, hint pairs 544..551

QLabel* panel_label(const char* name, QWidget* body, int x, int y, int width = 170)
{
    auto* label = new QLabel(body);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(QStringLiteral("color: black;"));
    label->setGeometry(x, y, width, 16);
    return label;
}

QLineEdit* panel_edit(const QString& name, QWidget* body, int x, int y, int width)
{
    auto* edit = new QLineEdit(body);
    edit->setObjectName(name);
    edit->setGeometry(x, y, width, kEditHeight);
    return edit;
}

// Four byte edits of one address row, with a "." label between neighbours.
std::array<QLineEdit*, 4> address_row(const char* prefix, QWidget* body, int y)
{
    std::array<QLineEdit*, 4> edits{};
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i] = panel_edit(QString::fromLatin1(prefix) + QString::number(i + 1), body, kByteX[i], y, kByteWidth);
    for (const int x : kDotX) {
        auto* dot = new QLabel(QStringLiteral("."), body);
        dot->setStyleSheet(QStringLiteral("color: black;"));
        dot->setGeometry(x, y + kLabelDrop, 4, 16);
    }
    return edits;
}

std::array<std::string, 4> texts_of(const std::array<QLineEdit*, 4>& edits)
{
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < edits.size(); ++i)
        texts[i] = sstr(edits[i]->text());
    return texts;
}

void show_texts(const std::array<QLineEdit*, 4>& edits, const std::array<std::string, 4>& texts)
{
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(qstr(texts[i]));
}

} // namespace

ParametersDialog::ParametersDialog(GuiContext& ctx, QWidget* parent)
    : ConfigDialog(ctx, QStringLiteral("FParGen"), parent)
{
    set_client_size(kClientWidth, kClientHeight);
    // The height follows the user; the width stays fixed.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setMinimumHeight(style::kTitleBandHeight + style::kButtonBandHeight + CategoryPanelGroup::kHeaderHeight);
    setMaximumHeight(QWIDGETSIZE_MAX);

    CPG = new CategoryPanelGroup(QStringLiteral("CPG"), this);
    CP_DeviceNet_Slave = CPG->add_panel(QStringLiteral("CP_DeviceNet_Slave"));
    CP_EtherNetIP_Master = CPG->add_panel(QStringLiteral("CP_EtherNetIP_Master"));
    build_device_net_panel();
    build_ethernet_ip_panel();
    CPG->watch_controls();

    // The house OK/Cancel pair (Enter acts as OK), at this dialog's places.
    const OkCancelButtons buttons = add_ok_cancel(this);
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;
    Btn_OK->setGeometry(217, 6, 110, 28);
    Btn_Cancel->setGeometry(335, 6, 110, 28);
    connect(Btn_OK, &QPushButton::clicked, this, &ParametersDialog::Btn_OKClick);

    Order_TAB_Panels();
    Move_GroupBoxs();
    Set_Lang();
    show_values(ParGenValues{});
    lay_out_bands();
}

void ParametersDialog::build_device_net_panel()
{
    QWidget* body = CP_DeviceNet_Slave->body();
    const auto& y = kDeviceNetRows;
    L_DeviceNet_Slave_IDDevice = panel_label("L_DeviceNet_Slave_IDDevice", body, kLabelX, y[0] + kLabelDrop);
    E_DeviceNet_Slave_IDDevice =
        panel_edit(QStringLiteral("E_DeviceNet_Slave_IDDevice"), body, kInputX, y[0], kInputWidth);
    L_DeviceNet_Slave_Baudrate = panel_label("L_DeviceNet_Slave_Baudrate", body, kLabelX, y[1] + kLabelDrop);
    CB_DeviceNet_Slave_Baudrate = new QComboBox(body);
    CB_DeviceNet_Slave_Baudrate->setObjectName(QStringLiteral("CB_DeviceNet_Slave_Baudrate"));
    CB_DeviceNet_Slave_Baudrate->setGeometry(kInputX, y[1], kInputWidth, kComboHeight);
    // Item index = the stored value.
    CB_DeviceNet_Slave_Baudrate->addItems({QStringLiteral("125K"), QStringLiteral("250K"), QStringLiteral("500K")});
    L_DeviceNet_Slave_NumByteIn = panel_label("L_DeviceNet_Slave_NumByteIn", body, kLabelX, y[2] + kLabelDrop);
    E_DeviceNet_Slave_NumByteIn =
        panel_edit(QStringLiteral("E_DeviceNet_Slave_NumByteIn"), body, kInputX, y[2], kInputWidth);
    L_DeviceNet_Slave_NumByteOut = panel_label("L_DeviceNet_Slave_NumByteOut", body, kLabelX, y[3] + kLabelDrop);
    E_DeviceNet_Slave_NumByteOut =
        panel_edit(QStringLiteral("E_DeviceNet_Slave_NumByteOut"), body, kInputX, y[3], kInputWidth);
}

void ParametersDialog::build_ethernet_ip_panel()
{
    QWidget* body = CP_EtherNetIP_Master->body();
    const auto& y = kEtherNetIpRows;
    L_EtherNetIP_Master_IP = panel_label("L_EtherNetIP_Master_IP", body, kLabelX, y[0] + kLabelDrop);
    E_EtherNetIP_Master_IP = address_row("E_EtherNetIP_Master_IP", body, y[0]);
    L_EtherNetIP_Master_SM = panel_label("L_EtherNetIP_Master_SM", body, kLabelX, y[1] + kLabelDrop);
    E_EtherNetIP_Master_SM = address_row("E_EtherNetIP_Master_SM", body, y[1]);
    CB_EtherNetIP_Master_GAT = new QCheckBox(body);
    CB_EtherNetIP_Master_GAT->setObjectName(QStringLiteral("CB_EtherNetIP_Master_GAT"));
    CB_EtherNetIP_Master_GAT->setStyleSheet(QStringLiteral("color: black;"));
    CB_EtherNetIP_Master_GAT->setGeometry(kLabelX, y[2], 175, kEditHeight);
    E_EtherNetIP_Master_GAT = address_row("E_EtherNetIP_Master_GAT", body, y[2]);
    L_EtherNetIP_Master_TunnelPort = panel_label("L_EtherNetIP_Master_TunnelPort", body, kLabelX, y[3] + kLabelDrop);
    E_EtherNetIP_Master_Port = panel_edit(QStringLiteral("E_EtherNetIP_Master_Port"), body, kInputX, y[3], kInputWidth);
    E_EtherNetIP_Master_Port->setEnabled(false);

    QList<QLineEdit*> sequence;
    for (const auto* row : {&E_EtherNetIP_Master_IP, &E_EtherNetIP_Master_SM, &E_EtherNetIP_Master_GAT})
        sequence.append(QList<QLineEdit*>(row->begin(), row->end()));
    new IpFieldNavigation(sequence, this);
}

// This product shows its two panels, DeviceNet first (also first in the tab
// order, being created first); the headers are
// composed here only, so a later language change leaves them as they are.
void ParametersDialog::Order_TAB_Panels()
{
    CP_DeviceNet_Slave->show();
    CP_EtherNetIP_Master->show();
    CP_DeviceNet_Slave->set_caption(QStringLiteral("1. ") + msg(kDeviceNetHeader));
    CP_EtherNetIP_Master->set_caption(QStringLiteral("2. ") + msg(kEtherNetIpHeader));
    CPG->arrange();
}

void ParametersDialog::Move_GroupBoxs()
{
    CP_DeviceNet_Slave->fit_to(E_DeviceNet_Slave_NumByteOut);
    CP_EtherNetIP_Master->fit_to(E_EtherNetIP_Master_Port);
}

void ParametersDialog::Set_Lang()
{
    setWindowTitle(msg(kCaption));
    L_SW_Desc->setText(msg(kDescription));
    Btn_OK->setText(msg(kOkCaption));
    Btn_Cancel->setText(msg(kCancelCaption));
    Btn_OK->set_hint(msg(kOkHint));
    Btn_Cancel->set_hint(msg(kCancelHint));

    const std::array<QLabel*, 4> device_net_labels = {L_DeviceNet_Slave_IDDevice, L_DeviceNet_Slave_Baudrate,
                                                      L_DeviceNet_Slave_NumByteIn, L_DeviceNet_Slave_NumByteOut};
    const std::array<QWidget*, 4> device_net_inputs = {E_DeviceNet_Slave_IDDevice, CB_DeviceNet_Slave_Baudrate,
                                                       E_DeviceNet_Slave_NumByteIn, E_DeviceNet_Slave_NumByteOut};
    for (int i = 0; i < 4; ++i) {
        device_net_labels[static_cast<std::size_t>(i)]->setText(msg(kDeviceNetTexts + 2 * i));
        device_net_inputs[static_cast<std::size_t>(i)]->setToolTip(msg(kDeviceNetTexts + 2 * i + 1));
    }

    L_EtherNetIP_Master_IP->setText(msg(kIpLabel));
    L_EtherNetIP_Master_SM->setText(msg(kMaskLabel));
    CB_EtherNetIP_Master_GAT->setText(msg(kGatewayCaption));
    CB_EtherNetIP_Master_GAT->setToolTip(msg(kGatewayHint));
    for (int i = 0; i < 4; ++i) {
        const auto b = static_cast<std::size_t>(i);
        E_EtherNetIP_Master_IP[b]->setToolTip(msg(kIpHints + i));
        E_EtherNetIP_Master_SM[b]->setToolTip(msg(kMaskLabel + 1 + i));
        E_EtherNetIP_Master_GAT[b]->setToolTip(msg(kGatewayHints + i));
    }
    L_EtherNetIP_Master_TunnelPort->setText(msg(kPortLabel));
    E_EtherNetIP_Master_Port->setToolTip(msg(kPortHint));
}

void ParametersDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) FormShow();
    ConfigDialog::setVisible(visible);
}

void ParametersDialog::FormShow()
{
    const std::filesystem::path& file = ctx_.state.files.ParGen_File;
    ParGenValues values;
    const Status read = read_par_gen(file, values);
    file_unreadable_ = !read;
    show_values(values);
    Move_GroupBoxs();
    // Every opening starts at the first field, its text selected so that
    // typing replaces it.
    if (E_DeviceNet_Slave_IDDevice->isVisibleTo(this)) {
        E_DeviceNet_Slave_IDDevice->setFocus(Qt::TabFocusReason);
        E_DeviceNet_Slave_IDDevice->selectAll();
    }
    if (!read) ctx_.prompts.error(this, ctx_.text(unreadable_file_notice(read, file)));
}

void ParametersDialog::Btn_OKClick()
{
    const ParGenValues values = field_values();
    if (const Status check = check_parameters(values, ctx_.state.Lang_List); !check) {
        ctx_.prompts.error(this, ctx_.text(check));
        return;
    }
    const std::filesystem::path& file = ctx_.state.files.ParGen_File;
    std::error_code ec;
    if (file_unreadable_ && std::filesystem::exists(file, ec)) {
        std::filesystem::path kept;
        if (const Status copy = keep_unreadable_copy(file, kept); !copy) {
            ctx_.prompts.error(this, ctx_.text(copy));
            return;
        }
    }
    if (const Status written = write_par_gen(file, values); !written) {
        ctx_.prompts.error(this, ctx_.text(written));
        return;
    }
    file_unreadable_ = false;
    accept();
}

void ParametersDialog::show_values(const ParGenValues& values)
{
    show_texts(E_EtherNetIP_Master_IP, values.ip);
    show_texts(E_EtherNetIP_Master_SM, values.mask);
    show_texts(E_EtherNetIP_Master_GAT, values.gateway);
    CB_EtherNetIP_Master_GAT->setChecked(values.gateway_enabled);
    E_EtherNetIP_Master_Port->setText(QString::fromLatin1(EtherNetIP_Port_Text));
    E_DeviceNet_Slave_IDDevice->setText(qstr(values.device_id));
    CB_DeviceNet_Slave_Baudrate->setCurrentIndex(values.baud_index);
    E_DeviceNet_Slave_NumByteIn->setText(qstr(values.bytes_in));
    E_DeviceNet_Slave_NumByteOut->setText(qstr(values.bytes_out));
}

ParGenValues ParametersDialog::field_values() const
{
    ParGenValues values;
    values.ip = texts_of(E_EtherNetIP_Master_IP);
    values.mask = texts_of(E_EtherNetIP_Master_SM);
    values.gateway = texts_of(E_EtherNetIP_Master_GAT);
    values.gateway_enabled = CB_EtherNetIP_Master_GAT->isChecked();
    values.device_id = sstr(E_DeviceNet_Slave_IDDevice->text());
    values.baud_index = CB_DeviceNet_Slave_Baudrate->currentIndex();
    values.bytes_in = sstr(E_DeviceNet_Slave_NumByteIn->text());
    values.bytes_out = sstr(E_DeviceNet_Slave_NumByteOut->text());
    return values;
}

void ParametersDialog::resizeEvent(QResizeEvent* event)
{
    ConfigDialog::resizeEvent(event);
    lay_out_bands();
}

// The title band on top, the buttons at the bottom, the panels in between.
void ParametersDialog::lay_out_bands()
{
    if (!CPG) return; // a resize before the controls exist
    const int w = width();
    const int h = height();
    P_Title->setGeometry(0, 0, w, style::kTitleBandHeight);
    P_Button->setGeometry(0, h - style::kButtonBandHeight, w, style::kButtonBandHeight);
    CPG->setGeometry(0, style::kTitleBandHeight, w, h - style::kTitleBandHeight - style::kButtonBandHeight);
}

} // namespace mirvane::gui
