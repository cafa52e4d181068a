#pragma once

#include "gui/app/options_dialog.h"
#include "gui/widgets/gui_context.h"

#include <functional>
#include <vector>

class QWidget;

namespace mirvane::gui {

class ConfigDialog;
class AboutDialog;
class UpdateDeviceDialog;
class EdsConnectionDialog;
class SlaveTableDialog;
class KnxAccessDialog;
class NewProjectDialog;
class OpenProjectDialog;
class ParametersDialog;
class GsdmlFileNameDialog;
class BacnetSlaveAccessDialog;
class BacnetUnitDialog;
class MqttTopicsDialog;
class CanReceiveDialog;
class SnmpTrapDialog;
class PdoDialog;
class SdoClientDialog;
class SdoServerDialog;
class TopicTemplateDialog;
class CanTransmitDialog;

// Every dialog of the configurator, created once at start-up (after the
// message table is loaded) and kept until the program ends. The main window
// owns the set; the dialogs are Qt children of the main window.
//
// A new dialog joins with: its member below, one line in create_all() and,
// unless its texts are fixed, one line in Change_Language() (dialog_set.cpp).
class DialogSet {
public:
    // `main_window_set_lang` re-applies the main window's own texts; it runs
    // first in Change_Language().
    // `soft_options` are the main window's timer and version query for the
    // options dialog; its Change_Language is this set's.
    DialogSet(GuiContext& ctx, QWidget* main_window, std::function<void()> main_window_set_lang,
              SoftOptionsLinks soft_options = {});

    // Re-applies the texts of the main window and of every dialog, in order.
    void Change_Language();

    // Every dialog, in creation order.
    const std::vector<ConfigDialog*>& all() const { return created_; }

    NewProjectDialog* FNew_Project = nullptr;
    OpenProjectDialog* FOpenConf = nullptr;
    AboutDialog* FAbout = nullptr;
    OptionsDialog* FSoftOptions = nullptr;
    ParametersDialog* FParGen = nullptr;
    SlaveTableDialog* FEtherNetIP_Master_Access = nullptr;
    GsdmlFileNameDialog* FProfinetFileName = nullptr;
    UpdateDeviceDialog* FBoot = nullptr;
    SnmpTrapDialog* FSNMP_Trap_Access = nullptr;
    CanReceiveDialog* FReceiveCAN = nullptr;
    CanTransmitDialog* FTransmitCAN = nullptr;
    KnxAccessDialog* FKNXAccess = nullptr;
    BacnetUnitDialog* FBACnet_Eng_Unit = nullptr;
    BacnetSlaveAccessDialog* FBACnetSlaveSetAccess = nullptr;
    MqttTopicsDialog* FMQTT_Set_Topic = nullptr;
    TopicTemplateDialog* FTopicTemplate = nullptr;
    PdoDialog* FSet_PDO_Access = nullptr;
    SdoClientDialog* FSet_SDO_Client_Access = nullptr;
    SdoServerDialog* FSet_SDO_Server_Access = nullptr;
    EdsConnectionDialog* FEtherNEtIP_EDS = nullptr;

private:
    void create_all();
    template <typename Dialog, typename... Extra> Dialog* create(Extra&&... extra);

    GuiContext& ctx_;
    QWidget* main_window_;
    std::function<void()> main_window_set_lang_;
    SoftOptionsLinks soft_options_;
    std::vector<ConfigDialog*> created_;
};

} // namespace mirvane::gui
