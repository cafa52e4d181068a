/*
 * Points ctx.state at a project folder and prepares what later commands read from it. The file
 * list is refreshed only after the folder is found. Settings are read before the language because
 * the language name comes from them.
 */
#include "cli/commands/open_project.h"

#include "core/base/atomic_file.h"
#include "core/lang/language_file.h"
#include "core/project/settings_file.h"

#include <ostream>

namespace mirvane::cli {

bool open_project_folder(Context& ctx, const std::string& project_text)
{
    AppState& state = ctx.state;
    state.project.dir = std::filesystem::u8path(project_text);
    std::error_code ec;
    if (!std::filesystem::is_directory(state.project.dir, ec)) {
        ctx.err << "The project folder " << path_text(state.project.dir) << " does not exist.\n";
        return false;
    }
    state.project.refresh_files();
    state.settings = read_settings(state.paths.settings_dir);
    load_language(state.messages, state.paths.language_dirs(), state.settings.language_name);
    return true;
}

} // namespace mirvane::cli
