#include "cli/commands/commands.h"

#include "core/base/atomic_file.h"
#include "core/lang/language_file.h"
#include "core/params/par_gen_check.h"
#include "core/params/par_gen_file.h"
#include "core/project/settings_file.h"
#include "core/registry/table_editors.h"
#include "core/tables/editor_session.h"

#include <ostream>

namespace mirvane::cli {
namespace {

enum class Outcome { Passed, Failed, Unreadable };

struct StepResult {
    Outcome outcome = Outcome::Passed;
    std::string message; // the dialog's message, or the reader's error
};

StepResult from_check(const Status& check)
{
    return check ? StepResult{} : StepResult{Outcome::Failed, check.message};
}

StepResult check_communication_parameters(const AppState& state)
{
    ParGenValues values;
    if (Status read = read_par_gen(state.files.ParGen_File, values); !read) return {Outcome::Unreadable, read.message};
    return from_check(check_parameters(values, state.Lang_List));
}

bool file_present(const std::filesystem::path& file)
{
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

// A table editor's file opened as its dialog opens it, then its check; a
// hidden editor's file only when the project holds it.
StepResult check_table_editor(const RegisteredEditor& entry, const AppState& state)
{
    EditorSession session(entry.spec());
    if (entry.hidden && !file_present(state.files.*session.spec().file_path)) return {};
    if (Status read = session.open(state.files); !read) return {Outcome::Unreadable, read.message};
    return from_check(session.check(state.Lang_List));
}

// The steps in the order of the main window's: the communication parameters,
// then every table editor in the registry's order. The first that does not
// pass ends the check.
StepResult first_failure(const AppState& state)
{
    if (StepResult result = check_communication_parameters(state); result.outcome != Outcome::Passed) return result;
    for (const RegisteredEditor& entry : table_editors())
        if (StepResult result = check_table_editor(entry, state); result.outcome != Outcome::Passed) return result;
    return {};
}

} // namespace

int run_check(Context& ctx, const std::vector<std::string>& args)
{
    if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
        ctx.err << "usage: mirvane-cli [--base-dir DIR] check PROJECT_DIR\n";
        return kExitUsage;
    }
    AppState& state = ctx.state;
    state.Project_Dir = std::filesystem::u8path(args[0]);
    std::error_code ec;
    if (!std::filesystem::is_directory(state.Project_Dir, ec)) {
        ctx.err << "The project folder " << path_text(state.Project_Dir) << " does not exist.\n";
        return kExitUsage;
    }
    state.refresh_files();
    // The messages in the language the program would show them in.
    state.settings = read_settings(state.Exe_Dir);
    Load_Language(state.Lang_List, state.Language_Dir, state.settings.Language_Name);

    const StepResult result = first_failure(state);
    if (result.outcome == Outcome::Unreadable) {
        ctx.err << result.message << '\n';
        return kExitUsage;
    }
    if (result.outcome == Outcome::Failed) {
        ctx.out << result.message << '\n';
        return kExitFailed;
    }
    ctx.out << "OK\n";
    return kExitOk;
}

} // namespace mirvane::cli
