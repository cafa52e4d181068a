#include "gui/update/update_device.h"

#include "core/update/bank_image.h"
#include "gui/update/update_device_dialog.h"

namespace mirvane::gui {

void Update_Device(GuiContext& ctx, UpdateDeviceDialog& boot, QWidget* parent)
{
    const AppState& s = ctx.state;
    if (!s.project_open()) return;
    const BankImageBuild build = Build_Bank_Image(s.files.ParGen_File, s.files.EtherNetIP_Master_Rules_File);
    if (!build.status) {
        ctx.prompts.error(parent, ctx.text(build.status));
        return;
    }
    const Status saved = Save_Bank_File(bank_file_path(s.Project_Dir), build.image);
    if (!saved) {
        ctx.prompts.error(parent, ctx.text(saved));
        return;
    }
    boot.set_transport(UpdateDeviceDialog::Transport::Ethernet);
    boot.exec();
}

} // namespace mirvane::gui
