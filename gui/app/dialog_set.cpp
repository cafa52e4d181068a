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

DialogSet::DialogSet(GuiContext& ctx, QWidget* main_window, std::function<void()> main_window_set_lang,
                     SoftOptionsLinks soft_options)
    : ctx_(ctx), main_window_(main_window), main_window_set_lang_(std::move(main_window_set_lang)),
      soft_options_(std::move(soft_options))
{
    soft_options_.Change_Language = [this] { Change_Language(); };
    create_all();
}

template <typename Dialog, typename... Extra> Dialog* DialogSet::create(Extra&&... extra)
{
    auto* dialog = new Dialog(ctx_, main_window_, std::forward<Extra>(extra)...);
    created_.push_back(dialog);
    return dialog;
}

void DialogSet::create_all()
{
    // Creation order. Each dialog applies its texts in its constructor.
    FNew_Project = create<NewProjectDialog>();
    FOpenConf = create<OpenProjectDialog>();
    FAbout = create<AboutDialog>();
    FSoftOptions = create<OptionsDialog>(soft_options_);
    FParGen = create<ParametersDialog>();
    FEtherNetIP_Master_Access = create<SlaveTableDialog>();
    FProfinetFileName = create<GsdmlFileNameDialog>();
    FBoot = create<UpdateDeviceDialog>();
    FSNMP_Trap_Access = create<SnmpTrapDialog>();
    FReceiveCAN = create<CanReceiveDialog>();
    FTransmitCAN = create<CanTransmitDialog>();
    FBACnet_Eng_Unit = create<BacnetUnitDialog>();
    FBACnetSlaveSetAccess = create<BacnetSlaveAccessDialog>();
    FBACnetSlaveSetAccess->FBACnet_Eng_Unit = FBACnet_Eng_Unit;
    FKNXAccess = create<KnxAccessDialog>();
    FMQTT_Set_Topic = create<MqttTopicsDialog>();
    FTopicTemplate = create<TopicTemplateDialog>();
    FMQTT_Set_Topic->FTopicTemplate = FTopicTemplate;
    FSet_PDO_Access = create<PdoDialog>();
    FSet_SDO_Client_Access = create<SdoClientDialog>();
    FSet_SDO_Server_Access = create<SdoServerDialog>();
    FEtherNEtIP_EDS = create<EdsConnectionDialog>();
}

void DialogSet::Change_Language()
{
    main_window_set_lang_();
    // Order of re-applying texts; FAbout's texts are fixed.
    ConfigDialog* const order[] = {
        FNew_Project,
        FOpenConf,
        FSoftOptions,
        FBoot,
        FParGen,
        FEtherNetIP_Master_Access,
        FEtherNEtIP_EDS,
        FProfinetFileName,
        FSNMP_Trap_Access,
        FReceiveCAN,
        FTransmitCAN,
        FSet_PDO_Access,
        FSet_SDO_Client_Access,
        FSet_SDO_Server_Access,
        FBACnetSlaveSetAccess,
        FBACnet_Eng_Unit,
        FKNXAccess,
        FMQTT_Set_Topic,
        FTopicTemplate,
    };
    for (ConfigDialog* dialog : order)
        dialog->Set_Lang();
}

} // namespace mirvane::gui
