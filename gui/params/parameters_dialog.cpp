/*
 * Edits the ParGen parameters in two collapsible category panels, DeviceNet slave and EtherNet/IP
 * master, built at fixed pixel positions inside a CategoryPanelGroup. Showing the dialog reads the
 * project's ParGen file into the fields. OK gathers the fields into ParGenValues, checks them,
 * keeps a copy of a file that could not be read, writes the file and closes. A failed check
 * focuses the offending field and opens its panel, and the panel group stretches with the dialog's
 * height.
 */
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
// The row tops of each panel's four inputs; the two panels differ only in the third row.
constexpr std::array<int, 4> kDeviceNetRows = {9, 37, 65, 93};
constexpr std::array<int, 4> kEtherNetIpRows = {9, 37, 66, 93};
// Byte edits start every 61 pixels, 55 wide plus a 6-pixel gap, and each dot sits one pixel past
// an edit's end: 191 + 55 = 246, so the dot is at 247 and the next edit at 252.
constexpr std::array<int, 4> kByteX = {191, 252, 313, 374};
constexpr std::array<int, 3> kDotX = {247, 308, 369};
constexpr int kByteWidth = 55;

// Messages of the texts set by apply_texts.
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

// Labels get black text and a fixed height of 16; the default width of 170 ends at 184, before the
// inputs at kInputX = 191.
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
        // No member keeps the dots; as children of the body, Qt deletes them with the panel.
        dot->setGeometry(x, y + kLabelDrop, 4, 16);
    }
    return edits;
}

// Collects the four byte texts left to right, the order that ParGenValues uses for an address.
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
    // Starts from the fixed client size; the next lines free only the height.
    set_client_size(kClientWidth, kClientHeight);
    // The height follows the user; the width stays fixed.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    // The minimum keeps the title band, the button band and one panel header visible, and the
    // maximum is lifted so the height can grow without bound.
    setMinimumHeight(style::kTitleBandHeight + style::kButtonBandHeight + CategoryPanelGroup::kHeaderHeight);
    setMaximumHeight(QWIDGETSIZE_MAX);

    panel_group_ = new CategoryPanelGroup(QStringLiteral("CPG"), this);
    device_net_panel_ = panel_group_->add_panel(QStringLiteral("CP_DeviceNet_Slave"));
    ethernet_ip_panel_ = panel_group_->add_panel(QStringLiteral("CP_EtherNetIP_Master"));
    build_device_net_panel();
    build_ethernet_ip_panel();
    panel_group_->watch_controls();

    // The house OK/Cancel pair (Enter acts as OK), at this dialog's places.
    const OkCancelButtons buttons = add_ok_cancel(this, button_band());
    ok_button_ = buttons.ok;
    cancel_button_ = buttons.cancel;
    // Fixed positions in the button band replace the ones add_ok_cancel gives.
    ok_button_->setGeometry(217, 6, 110, 28);
    cancel_button_->setGeometry(335, 6, 110, 28);
    // OK does not accept directly: save_and_close accepts only after a passing check and a
    // successful write.
    connect(ok_button_, &QPushButton::clicked, this, &ParametersDialog::save_and_close);

    // apply_texts touches every control, so it follows the builders; lay_out_bands needs
    // panel_group_ and runs last.
    order_panels();
    fit_panels();
    apply_texts();
    // The defaults stay until the first showing loads the file.
    show_values(ParGenValues{});
    lay_out_bands();
}

void ParametersDialog::build_device_net_panel()
{
    QWidget* body = device_net_panel_->body();
    const auto& y = kDeviceNetRows;
    // Each label sits kLabelDrop lower than its input: the first input is at 9 and its label at
    // 12.
    node_id_label_ = panel_label("L_DeviceNet_Slave_IDDevice", body, kLabelX, y[0] + kLabelDrop);
    node_id_edit_ = panel_edit(QStringLiteral("E_DeviceNet_Slave_IDDevice"), body, kInputX, y[0], kInputWidth);
    baud_rate_label_ = panel_label("L_DeviceNet_Slave_Baudrate", body, kLabelX, y[1] + kLabelDrop);
    baud_rate_list_ = new QComboBox(body);
    baud_rate_list_->setObjectName(QStringLiteral("CB_DeviceNet_Slave_Baudrate"));
    baud_rate_list_->setGeometry(kInputX, y[1], kInputWidth, kComboHeight);
    // Item index = the stored value.
    baud_rate_list_->addItems({QStringLiteral("125K"), QStringLiteral("250K"), QStringLiteral("500K")});
    bytes_in_label_ = panel_label("L_DeviceNet_Slave_NumByteIn", body, kLabelX, y[2] + kLabelDrop);
    bytes_in_edit_ = panel_edit(QStringLiteral("E_DeviceNet_Slave_NumByteIn"), body, kInputX, y[2], kInputWidth);
    bytes_out_label_ = panel_label("L_DeviceNet_Slave_NumByteOut", body, kLabelX, y[3] + kLabelDrop);
    bytes_out_edit_ = panel_edit(QStringLiteral("E_DeviceNet_Slave_NumByteOut"), body, kInputX, y[3], kInputWidth);
}

void ParametersDialog::build_ethernet_ip_panel()
{
    QWidget* body = ethernet_ip_panel_->body();
    const auto& y = kEtherNetIpRows;
    ip_label_ = panel_label("L_EtherNetIP_Master_IP", body, kLabelX, y[0] + kLabelDrop);
    ip_edits_ = address_row("E_EtherNetIP_Master_IP", body, y[0]);
    mask_label_ = panel_label("L_EtherNetIP_Master_SM", body, kLabelX, y[1] + kLabelDrop);
    mask_edits_ = address_row("E_EtherNetIP_Master_SM", body, y[1]);
    gateway_box_ = new QCheckBox(body);
    gateway_box_->setObjectName(QStringLiteral("CB_EtherNetIP_Master_GAT"));
    gateway_box_->setStyleSheet(QStringLiteral("color: black;"));
    gateway_box_->setGeometry(kLabelX, y[2], 175, kEditHeight);
    gateway_edits_ = address_row("E_EtherNetIP_Master_GAT", body, y[2]);
    port_label_ = panel_label("L_EtherNetIP_Master_TunnelPort", body, kLabelX, y[3] + kLabelDrop);
    port_edit_ = panel_edit(QStringLiteral("E_EtherNetIP_Master_Port"), body, kInputX, y[3], kInputWidth);
    // The port is shown but not editable: show_values writes the fixed kEtherNetIpPortText, and
    // field_values does not read it.
    port_edit_->setEnabled(false);

    // The twelve byte edits in visual order, IP, mask and gateway, each left to right, form one
    // sequence for IpFieldNavigation.
    QList<QLineEdit*> sequence;
    for (const auto* row : {&ip_edits_, &mask_edits_, &gateway_edits_})
        sequence.append(QList<QLineEdit*>(row->begin(), row->end()));
    // Created with this dialog as parent; no member keeps it.
    new IpFieldNavigation(sequence, this);
}

// This product shows its two panels, DeviceNet first (also first in the tab
// order, being created first); the headers are
// composed here only, so a later language change leaves them as they are.
void ParametersDialog::order_panels()
{
    device_net_panel_->show();
    ethernet_ip_panel_->show();
    device_net_panel_->set_caption(QStringLiteral("1. ") + msg(kDeviceNetHeader));
    ethernet_ip_panel_->set_caption(QStringLiteral("2. ") + msg(kEtherNetIpHeader));
    panel_group_->arrange();
}

void ParametersDialog::fit_panels()
{
    // Each panel is fitted to end at its last input; load_fields fits them again after filling
    // values.
    device_net_panel_->fit_to(bytes_out_edit_);
    ethernet_ip_panel_->fit_to(port_edit_);
}

void ParametersDialog::apply_texts()
{
    setWindowTitle(msg(kCaption));
    subtitle_label()->setText(msg(kDescription));
    ok_button_->setText(msg(kOkCaption));
    cancel_button_->setText(msg(kCancelCaption));
    ok_button_->set_hint(msg(kOkHint));
    cancel_button_->set_hint(msg(kCancelHint));

    // The messages come in label and hint pairs: input i takes label 544 + 2i and tooltip 545 +
    // 2i, so the baud rate list, i = 1, gets 546 and 547.
    const std::array<QLabel*, 4> device_net_labels = {node_id_label_, baud_rate_label_, bytes_in_label_,
                                                      bytes_out_label_};
    const std::array<QWidget*, 4> device_net_inputs = {node_id_edit_, baud_rate_list_, bytes_in_edit_, bytes_out_edit_};
    for (int i = 0; i < 4; ++i) {
        device_net_labels[static_cast<std::size_t>(i)]->setText(msg(kDeviceNetTexts + 2 * i));
        device_net_inputs[static_cast<std::size_t>(i)]->setToolTip(msg(kDeviceNetTexts + 2 * i + 1));
    }

    ip_label_->setText(msg(kIpLabel));
    mask_label_->setText(msg(kMaskLabel));
    gateway_box_->setText(msg(kGatewayCaption));
    gateway_box_->setToolTip(msg(kGatewayHint));
    // Byte i of each row takes the hint base + i: IP 408 to 411, mask 413 to 416, gateway 419 to
    // 422.
    for (int i = 0; i < 4; ++i) {
        const auto b = static_cast<std::size_t>(i);
        ip_edits_[b]->setToolTip(msg(kIpHints + i));
        mask_edits_[b]->setToolTip(msg(kMaskLabel + 1 + i));
        gateway_edits_[b]->setToolTip(msg(kGatewayHints + i));
    }
    port_label_->setText(msg(kPortLabel));
    port_edit_->setToolTip(msg(kPortHint));
}

// The file is read only on the change from hidden to shown, so every opening starts from the file,
// while a repeated show of a visible dialog keeps the edits.
void ParametersDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) load_fields();
    ConfigDialog::setVisible(visible);
}

void ParametersDialog::load_fields()
{
    const std::filesystem::path& file = ctx_.project().files.par_gen_file;
    ParGenValues values;
    const Status read = read_par_gen(file, values);
    // Remembered so that save_and_close keeps a copy of the unreadable file before overwriting it.
    file_unreadable_ = !read;
    show_values(values);
    fit_panels();
    // Every opening starts at the first field, its text selected so that
    // typing replaces it.
    if (node_id_edit_->isVisibleTo(this)) {
        // The Tab reason together with selectAll leaves the whole text selected, so typing
        // replaces it.
        node_id_edit_->setFocus(Qt::TabFocusReason);
        node_id_edit_->selectAll();
    }
    // The notice comes before the dialog itself becomes visible, because load_fields runs ahead of
    // ConfigDialog::setVisible.
    if (!read) ctx_.prompts.error(this, ctx_.text(unreadable_file_notice(read, file)));
}

void ParametersDialog::save_and_close()
{
    const ParGenValues values = field_values();
    // check.place.column names the failing field, and focus_field maps it to its edit; the dialog
    // stays open.
    if (const Status check = check_parameters(values, ctx_.messages()); !check) {
        ctx_.prompts.error(this, ctx_.text(check));
        focus_field(check.place.column);
        return;
    }
    const std::filesystem::path& file = ctx_.project().files.par_gen_file;
    std::error_code ec;
    // Only a file that exists and could not be read is copied aside; a failed copy stops the save,
    // so that file is not overwritten.
    if (file_unreadable_ && std::filesystem::exists(file, ec)) {
        std::filesystem::path kept;
        if (const Status copy = keep_unreadable_copy(file, kept); !copy) {
            ctx_.prompts.error(this, ctx_.text(copy));
            return;
        }
    }
    // A failed write keeps the dialog open with the typed values.
    if (const Status written = write_par_gen(file, values); !written) {
        ctx_.prompts.error(this, ctx_.text(written));
        return;
    }
    // Cleared after a successful write, so a later save does not copy the file again.
    file_unreadable_ = false;
    accept();
}

void ParametersDialog::focus_field(int field)
{
    QLineEdit* edit = nullptr;
    // The address rows lie in the order IP, mask, gateway before FieldDeviceId; the two
    // comparisons pick the row, and field % 4 picks the byte within it.
    if (field >= FieldIp && field < FieldDeviceId) {
        const auto& row = field < FieldMask ? ip_edits_ : field < FieldGateway ? mask_edits_ : gateway_edits_;
        edit = row[static_cast<std::size_t>(field % 4)];
    } else if (field == FieldDeviceId) {
        edit = node_id_edit_;
    } else if (field == FieldBytesIn) {
        edit = bytes_in_edit_;
    } else if (field == FieldBytesOut) {
        edit = bytes_out_edit_;
    }
    // Any other field number leaves focus where it was after the error box.
    if (!edit) return;
    // A collapsed panel is opened first, since a hidden edit cannot take focus; the group then
    // scrolls the edit into view.
    for (CategoryPanel* panel : {device_net_panel_, ethernet_ip_panel_})
        if (panel->isAncestorOf(edit)) panel->set_collapsed(false);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    panel_group_->ensureWidgetVisible(edit);
}

// Writes the values into the controls without touching the file; used for the defaults at
// construction and after every load.
void ParametersDialog::show_values(const ParGenValues& values)
{
    show_texts(ip_edits_, values.ip);
    show_texts(mask_edits_, values.mask);
    show_texts(gateway_edits_, values.gateway);
    gateway_box_->setChecked(values.gateway_enabled);
    // The port is always the fixed text, never a loaded value.
    port_edit_->setText(QString::fromLatin1(kEtherNetIpPortText));
    node_id_edit_->setText(qstr(values.device_id));
    // baud_index is the item index: 0 is 125K and 2 is 500K.
    baud_rate_list_->setCurrentIndex(values.baud_index);
    bytes_in_edit_->setText(qstr(values.bytes_in));
    bytes_out_edit_->setText(qstr(values.bytes_out));
}

// Reads the controls into ParGenValues as typed; save_and_close validates them with
// check_parameters.
ParGenValues ParametersDialog::field_values() const
{
    ParGenValues values;
    values.ip = texts_of(ip_edits_);
    values.mask = texts_of(mask_edits_);
    values.gateway = texts_of(gateway_edits_);
    values.gateway_enabled = gateway_box_->isChecked();
    values.device_id = sstr(node_id_edit_->text());
    // currentIndex is -1 when no item is selected.
    values.baud_index = baud_rate_list_->currentIndex();
    values.bytes_in = sstr(bytes_in_edit_->text());
    values.bytes_out = sstr(bytes_out_edit_->text());
    return values;
}

void ParametersDialog::resizeEvent(QResizeEvent* event)
{
    // The base handles the event first; then the bands follow the new size.
    ConfigDialog::resizeEvent(event);
    lay_out_bands();
}

// The title band on top, the buttons at the bottom, the panels in between.
void ParametersDialog::lay_out_bands()
{
    if (!panel_group_) return; // a resize before the controls exist
    const int w = width();
    const int h = height();
    title_band()->setGeometry(0, 0, w, style::kTitleBandHeight);
    button_band()->setGeometry(0, h - style::kButtonBandHeight, w, style::kButtonBandHeight);
    // The panel group gets the full height minus both bands, so only the panel area grows or
    // shrinks when the user resizes.
    panel_group_->setGeometry(0, style::kTitleBandHeight, w, h - style::kTitleBandHeight - style::kButtonBandHeight);
}

} // namespace mirvane::gui
