/*
 * Works only on an open project. It builds the bank image from the project's parameter and rules
 * files and saves it to the project's bank file. Only when both steps succeed does it switch the
 * update dialog to Ethernet and run it modally; a failure shows the status text in an error box.
 */
#include "gui/update/update_device.h"

#include "core/update/bank_image.h"
#include "gui/update/update_device_dialog.h"

namespace mirvane::gui {

void update_device(GuiContext& ctx, UpdateDeviceDialog& boot, QWidget* parent)
{
    const AppState& s = ctx.state;
    if (!s.project.is_open()) return;
    const BankImageBuild build = build_bank_image(s.project.files.par_gen_file, s.project.files.ethernetip_rules_file);
    if (!build.status) {
        ctx.prompts.error(parent, ctx.text(build.status));
        return;
    }
    const Status saved = save_bank_file(bank_file_path(s.project.dir), build.image);
    if (!saved) {
        ctx.prompts.error(parent, ctx.text(saved));
        return;
    }
    boot.set_transport(UpdateDeviceDialog::Transport::Ethernet);
    boot.exec();
}

} // namespace mirvane::gui
