#pragma once

#include "gui/app/soft_options_dialog.h"
#include "gui/widgets/gui_context.h"

#include <functional>
#include <vector>

class QWidget;

namespace mirvane::gui {

class ConfigDialog;
class TFAbout;
class TFBoot;
class TFEtherNEtIP_EDS;
class TFEtherNetIP_Master_Access;
class TFKNXAccess;
class TFNew_Project;
class TFOpenConf;
class TFParGen;
class TFProfinetFileName;
class TFBACnetSlaveSetAccess;
class TFBACnet_Eng_Unit;
class TFMQTT_Set_Topic;
class TFReceiveCAN;
class TFSNMP_Trap_Access;
class TFSet_PDO_Access;
class TFSet_SDO_Client_Access;
class TFSet_SDO_Server_Access;
class TFTopicTemplate;
class TFTransmitCAN;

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

    TFNew_Project* FNew_Project = nullptr;
    TFOpenConf* FOpenConf = nullptr;
    TFAbout* FAbout = nullptr;
    TFSoftOptions* FSoftOptions = nullptr;
    TFParGen* FParGen = nullptr;
    TFEtherNetIP_Master_Access* FEtherNetIP_Master_Access = nullptr;
    TFProfinetFileName* FProfinetFileName = nullptr;
    TFBoot* FBoot = nullptr;
    TFSNMP_Trap_Access* FSNMP_Trap_Access = nullptr;
    TFReceiveCAN* FReceiveCAN = nullptr;
    TFTransmitCAN* FTransmitCAN = nullptr;
    TFKNXAccess* FKNXAccess = nullptr;
    TFBACnet_Eng_Unit* FBACnet_Eng_Unit = nullptr;
    TFBACnetSlaveSetAccess* FBACnetSlaveSetAccess = nullptr;
    TFMQTT_Set_Topic* FMQTT_Set_Topic = nullptr;
    TFTopicTemplate* FTopicTemplate = nullptr;
    TFSet_PDO_Access* FSet_PDO_Access = nullptr;
    TFSet_SDO_Client_Access* FSet_SDO_Client_Access = nullptr;
    TFSet_SDO_Server_Access* FSet_SDO_Server_Access = nullptr;
    TFEtherNEtIP_EDS* FEtherNEtIP_EDS = nullptr;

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
