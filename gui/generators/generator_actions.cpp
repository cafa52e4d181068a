/*
 * Implements the generator actions on top of GuiContext's prompts. Each generate_ action returns
 * at once without an open project, asks for a target through the save-file prompt, confirms an
 * overwrite where its format asks, then builds the file in core and writes it. Build and write
 * failures become error boxes, and cancelling a prompt ends the action without a message.
 */
#include "gui/generators/generator_actions.h"

#include "core/base/atomic_file.h"
#include "core/generators/canopen_eds_generator.h"
#include "core/generators/gsd_generator.h"
#include "core/generators/gsdml_generator.h"
#include "core/generators/mib_generator.h"
#include "gui/generators/gsdml_file_name_dialog.h"

#include <QFileInfo>

namespace mirvane::gui {
namespace {

// Message numbers of the two overwrite questions and of the missing-ParGen error.
constexpr int kMsgGsdmlExists = 911;
constexpr int kMsgFileExists = 1103;
constexpr int kMsgNoParGenForGsd = 1104;

bool file_exists(const std::filesystem::path& path)
{
    std::error_code ec;
    // The error_code overload does not throw; a path whose state cannot be read counts as missing,
    // so no overwrite question is asked.
    return std::filesystem::exists(path, ec);
}

// True when the file may be written: it does not exist yet, or the user said Yes.
bool may_overwrite(GuiContext& ctx, QWidget* parent, const std::filesystem::path& path, int question)
{
    // An absent file is written without asking; for an existing one only a Yes allows the write.
    return !file_exists(path) || ctx.prompts.question(parent, ctx.msg(question)) == Prompts::Answer::Yes;
}

// Writes a generated file, or shows why it could not be built or written.
void write_generated(GuiContext& ctx, QWidget* parent, const generators::GeneratedFile& file,
                     const std::filesystem::path& path)
{
    // A failed build leaves nothing to write: only its status text is shown, and the write is
    // skipped.
    if (!file.status) {
        ctx.prompts.error(parent, ctx.text(file.status));
        return;
    }
    if (const Status written = write_file_atomically(path, file.bytes); !written)
        ctx.prompts.error(parent, ctx.text(written));
}

QString ask_save_name(GuiContext& ctx, QWidget* parent, const QString& filter, const QString& suffix,
                      const std::filesystem::path& start = {})
{
    // The prompt opens in the project folder unless a start path is given, and its title is left
    // empty.
    return ctx.prompts.save_file(parent, QString(), qpath(start.empty() ? ctx.project().dir : start), filter, suffix);
}

} // namespace

void generate_mib(GuiContext& ctx, QWidget* parent)
{
    if (!ctx.project().is_open()) return;
    const QString chosen =
        ask_save_name(ctx, parent, QStringLiteral("Management Information Base (*.mib)"), QStringLiteral("mib"));
    // An empty name means the user cancelled the file prompt.
    if (chosen.isEmpty()) return;
    const std::filesystem::path path = fspath(chosen);
    // Message 1103 asks the question here.
    if (!may_overwrite(ctx, parent, path, kMsgFileExists)) return;
    write_generated(ctx, parent, generators::make_mib(ctx.project().files), path);
}

void generate_gsdml(GuiContext& ctx, QWidget* parent, GsdmlFileNameDialog& file_name_dialog)
{
    if (!ctx.project().is_open()) return;
    if (file_name_dialog.exec() != QDialog::Accepted) return;
    save_gsdml_file(ctx, parent, file_name_dialog.composed_name);
}

// Unlike the generate_ actions, this does not check for an open project itself.
void save_gsdml_file(GuiContext& ctx, QWidget* parent, const QString& name)
{
    // The name itself is the filter and the proposal; only the chosen folder counts.
    const QString chosen = ask_save_name(ctx, parent, QStringLiteral("PROFINET XML (%1)").arg(name), QString(),
                                         ctx.project().dir / fspath(name));
    if (chosen.isEmpty()) return;
    // Only the folder of the chosen path is kept and the composed name is appended: choosing
    // /x/renamed.xml for the name N writes /x/N.
    const std::filesystem::path path = fspath(QFileInfo(chosen).absolutePath()) / fspath(name);
    if (!may_overwrite(ctx, parent, path, kMsgGsdmlExists)) return;
    write_generated(ctx, parent, generators::make_gsdml(ctx.project().files), path);
}

void generate_gsd(GuiContext& ctx, QWidget* parent)
{
    if (!ctx.project().is_open()) return;
    // GSD needs the lengths from the ParGen file, so a missing file stops the action before any
    // prompt appears.
    if (!file_exists(ctx.project().files.par_gen_file)) {
        ctx.prompts.error(parent, ctx.msg(kMsgNoParGenForGsd));
        return;
    }
    generators::GsdLengths lengths;
    Status read = generators::read_gsd_lengths(ctx.project().files.par_gen_file, lengths);
    // The lengths are checked only once they have been read; either failure is shown, and nothing
    // is asked or written.
    if (read) read = generators::check_gsd_lengths(lengths, ctx.project().files.par_gen_file);
    if (!read) {
        ctx.prompts.error(parent, ctx.text(read));
        return;
    }
    const QString chosen = ask_save_name(ctx, parent, QStringLiteral("Generic Station Description (*.gsd)"), QString());
    if (chosen.isEmpty()) return;
    // The prompt gets no default suffix, so gsd_file_name adds the extension before the existence
    // check; the overwrite question therefore concerns the file that is actually written.
    const std::filesystem::path path = fspath(qstr(generators::gsd_file_name(sstr(chosen))));
    if (!may_overwrite(ctx, parent, path, kMsgFileExists)) return;
    // The GSD text is built here from the checked lengths and wrapped in a success status, so it
    // goes through the same write path.
    write_generated(ctx, parent, {Status::success(), generators::gsd_text(lengths)}, path);
}

void generate_canopen_eds(GuiContext& ctx, QWidget* parent, const generators::LocalDateTime& now)
{
    if (!ctx.project().is_open()) return;
    const QString chosen =
        ask_save_name(ctx, parent, QStringLiteral("Electronic Data Sheet (*.eds)"), QStringLiteral("eds"));
    if (chosen.isEmpty()) return;
    // The EDS timestamp comes from now, which defaults to the current local time.
    write_generated(ctx, parent, generators::make_canopen_eds(ctx.project().files, now), fspath(chosen));
}

} // namespace mirvane::gui
