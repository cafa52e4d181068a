#include "cli/commands/open_project.h"

#include "core/base/atomic_file.h"
#include "core/lang/language_file.h"
#include "core/project/settings_file.h"

#include <ostream>

namespace mirvane::cli {

bool open_project_folder(Context& ctx, const std::string& project_text)
{
    AppState& state = ctx.state;
    state.Project_Dir = std::filesystem::u8path(project_text);
    std::error_code ec;
    if (!std::filesystem::is_directory(state.Project_Dir, ec)) {
        ctx.err << "The project folder " << path_text(state.Project_Dir) << " does not exist.\n";
        return false;
    }
    state.refresh_files();
    state.settings = read_settings(state.Settings_Dir);
    Load_Language(state.Lang_List, state.language_dirs(), state.settings.Language_Name);
    return true;
}

} // namespace mirvane::cli
