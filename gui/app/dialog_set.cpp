#include "gui/app/dialog_set.h"

#include "gui/app/about_dialog.h"
#include "gui/app/new_project_dialog.h"
#include "gui/app/open_project_dialog.h"
#include "gui/editors/bacnet_slave_access_dialog.h"
#include "gui/editors/bacnet_unit_dialog.h"
#include "gui/editors/can_frames_dialogs.h"
#include "gui/editors/canopen_pdo_dialog.h"
#include "gui/editors/canopen_sdo_client_dialog.h"
#include "gui/editors/canopen_sdo_server_dialog.h"
#include "gui/editors/knx_access_dialog.h"
#include "gui/editors/mqtt_topics_dialog.h"
#include "gui/editors/snmp_trap_access_dialog.h"
#include "gui/editors/topic_template_dialog.h"
#include "gui/generators/gsdml_file_name_dialog.h"
#include "gui/params/parameters_dialog.h"
#include "gui/slaves/eds_connection_dialog.h"
#include "gui/slaves/slave_table_dialog.h"
#include "gui/update/update_device_dialog.h"

namespace mirvane::gui {

DialogSet::DialogSet(GuiContext& ctx, QWidget* main_window, std::function<void()> main_window_apply_language,
                     OptionsLinks options_links)
    : ctx_(ctx), main_window_(main_window), main_window_apply_language_(std::move(main_window_apply_language)),
      options_links_(std::move(options_links))
{
    options_links_.apply_language = [this] { apply_language(); };
}

template <typename Dialog, typename... Extra> Dialog& DialogSet::built_once(Dialog*& slot, Extra&&... extra)
{
    if (!slot) {
        // The constructor applies the current language.
        slot = new Dialog(ctx_, main_window_, std::forward<Extra>(extra)...);
        built_.push_back(slot);
    }
    return *slot;
}

NewProjectDialog& DialogSet::new_project()
{
    return built_once(new_project_);
}
OpenProjectDialog& DialogSet::open_project()
{
    return built_once(open_project_);
}
AboutDialog& DialogSet::about()
{
    return built_once(about_);
}
OptionsDialog& DialogSet::options()
{
    return built_once(options_, options_links_);
}
ParametersDialog& DialogSet::parameters()
{
    return built_once(parameters_);
}
SlaveTableDialog& DialogSet::slave_table()
{
    return built_once(slave_table_);
}
GsdmlFileNameDialog& DialogSet::gsdml_file_name()
{
    return built_once(gsdml_file_name_);
}
UpdateDeviceDialog& DialogSet::update_device()
{
    return built_once(update_device_);
}
EdsConnectionDialog& DialogSet::eds_connections()
{
    // The slave table may have made the shared chooser already (Import EDS).
    if (!eds_connections_ && main_window_) {
        eds_connections_ = main_window_->findChild<EdsConnectionDialog*>(QString(), Qt::FindDirectChildrenOnly);
        if (eds_connections_) built_.push_back(eds_connections_);
    }
    return built_once(eds_connections_);
}
SnmpTrapDialog& DialogSet::snmp_trap()
{
    return built_once(snmp_trap_);
}
CanReceiveDialog& DialogSet::can_receive()
{
    return built_once(can_receive_);
}
CanTransmitDialog& DialogSet::can_transmit()
{
    return built_once(can_transmit_);
}
BacnetUnitDialog& DialogSet::bacnet_units()
{
    return built_once(bacnet_units_);
}
KnxAccessDialog& DialogSet::knx_access()
{
    return built_once(knx_access_);
}
TopicTemplateDialog& DialogSet::topic_template()
{
    return built_once(topic_template_);
}
PdoDialog& DialogSet::pdo()
{
    return built_once(pdo_);
}
SdoClientDialog& DialogSet::sdo_client()
{
    return built_once(sdo_client_);
}
SdoServerDialog& DialogSet::sdo_server()
{
    return built_once(sdo_server_);
}

BacnetSlaveAccessDialog& DialogSet::bacnet_slave_access()
{
    const bool first = !bacnet_slave_access_;
    auto& dialog = built_once(bacnet_slave_access_);
    if (first) dialog.FBACnet_Eng_Unit = &bacnet_units();
    return dialog;
}

MqttTopicsDialog& DialogSet::mqtt_topics()
{
    const bool first = !mqtt_topics_;
    auto& dialog = built_once(mqtt_topics_);
    if (first) dialog.FTopicTemplate = &topic_template();
    return dialog;
}

void DialogSet::build_all()
{
    new_project();
    open_project();
    about();
    options();
    parameters();
    slave_table();
    gsdml_file_name();
    update_device();
    snmp_trap();
    can_receive();
    can_transmit();
    bacnet_units();
    bacnet_slave_access();
    knx_access();
    mqtt_topics();
    topic_template();
    pdo();
    sdo_client();
    sdo_server();
    eds_connections();
}

void DialogSet::apply_language()
{
    main_window_apply_language_();
    // The order texts are re-applied in; the about box's texts are fixed.
    ConfigDialog* const order[] = {
        new_project_,     open_project_,    options_,
        update_device_,   parameters_,      slave_table_,
        eds_connections_, gsdml_file_name_, snmp_trap_,
        can_receive_,     can_transmit_,    pdo_,
        sdo_client_,      sdo_server_,      bacnet_slave_access_,
        bacnet_units_,    knx_access_,      mqtt_topics_,
        topic_template_,
    };
    for (ConfigDialog* dialog : order) {
        if (!dialog) continue;
        dialog->Set_Lang();
        if (dialog->isVisible()) dialog->follow_texts(); // the others fit when they show
    }
}

} // namespace mirvane::gui
