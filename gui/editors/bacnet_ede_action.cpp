/*
 * Exports the open project's BACnet objects as an EDE CSV file chosen by the user. Work starts
 * only if a project is open and a file name is given. Replacing an existing file needs a Yes
 * answer. Generation happens fully in memory, so nothing is written when it fails.
 */
#include "gui/editors/bacnet_ede_action.h"

#include "core/base/atomic_file.h"
#include "core/editors/bacnet_ede.h"

namespace mirvane::gui {

namespace {
constexpr int kMsgOverwrite = 70;
}

void generate_bacnet_ede(GuiContext& ctx, QWidget* parent, const generators::LocalDateTime& now)
{
    if (!ctx.project().is_open()) return;
    const QString chosen = ctx.prompts.save_file(parent, QString(), qpath(ctx.project().dir),
                                                 QStringLiteral("CSV (MS-DOS) (*.csv)"), QString());
    if (chosen.isEmpty()) return;
    const std::filesystem::path path = fspath(qstr(ede_file_name(sstr(chosen))));
    std::error_code ec;
    // When the existence check itself errors, the file counts as absent and no question is asked.
    // Only Yes goes on; No and Cancel both stop.
    if (std::filesystem::exists(path, ec) &&
        ctx.prompts.question(parent, ctx.msg(kMsgOverwrite), true) != Prompts::Answer::Yes)
        return;
    const generators::GeneratedFile file = make_bacnet_ede(ctx.project().files, ctx.settings().project_name, now);
    if (!file.status) {
        ctx.prompts.error(parent, ctx.text(file.status));
        return;
    }
    // The atomic write leaves any existing file as it was if writing fails.
    if (const Status written = write_file_atomically(path, file.bytes); !written)
        ctx.prompts.error(parent, ctx.text(written));
}

} // namespace mirvane::gui
