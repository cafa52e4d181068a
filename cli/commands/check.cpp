#include "cli/commands/commands.h"

#include "cli/commands/arguments.h"
#include "cli/commands/junit_report.h"
#include "cli/commands/standard_streams.h"

#include "core/base/atomic_file.h"
#include "core/lang/language_file.h"
#include "core/params/par_gen_check.h"
#include "core/params/par_gen_file.h"
#include "core/project/project_files.h"
#include "core/project/settings_file.h"
#include "core/registry/table_editors.h"
#include "core/tables/editor_session.h"

#include <algorithm>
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

StepResult check_communication_parameters(const ProjectFiles& files, const MessageTable& messages)
{
    ParGenValues values;
    if (Status read = read_par_gen(files.par_gen_file, values); !read) return {Outcome::Unreadable, read.message};
    return from_check(check_parameters(values, messages));
}

// Anything at that path, even a dangling symlink, is present: its reader then says what is wrong with it.
bool file_present(const std::filesystem::path& file)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// A table editor's file opened as its dialog opens it, then its check.
StepResult check_table_editor(const TableEditorSpec& spec, const ProjectFiles& files, const MessageTable& messages)
{
    EditorSession session(spec);
    if (Status read = session.open(files); !read) return {Outcome::Unreadable, read.message};
    return from_check(session.check(messages));
}

struct FileOutcome {
    std::string file_name;
    StepResult result;
};

// The files of one project, checked in the dialogs' order: the communication
// parameters first. `all` goes on
// after a failure (for the report of every file); otherwise the first
// failure ends the check, as the dialogs would stop the user there.
std::vector<FileOutcome> check_project(const std::filesystem::path& project_dir, const MessageTable& messages, bool all)
{
    const ProjectFiles files = project_files_in(project_dir);
    std::vector<FileOutcome> outcomes;
    outcomes.push_back({path_text(files.par_gen_file.filename()), check_communication_parameters(files, messages)});
    if (!all && outcomes.back().result.outcome != Outcome::Passed) return outcomes;
    // Then every table editor in the registry's order; a hidden editor's file
    // only when the project holds it.
    for (const RegisteredEditor& entry : table_editors()) {
        const TableEditorSpec spec = entry.spec();
        const std::filesystem::path& file = files.*spec.file_path;
        if (entry.hidden && !file_present(file)) continue;
        outcomes.push_back({path_text(file.filename()), check_table_editor(spec, files, messages)});
        if (!all && outcomes.back().result.outcome != Outcome::Passed) break;
    }
    return outcomes;
}

int exit_code_of(const std::vector<FileOutcome>& outcomes)
{
    int code = kExitOk;
    for (const FileOutcome& o : outcomes) {
        if (o.result.outcome == Outcome::Unreadable) return kExitUsage;
        if (o.result.outcome == Outcome::Failed) code = kExitFailed;
    }
    return code;
}

JunitSuite junit_suite(const std::string& project, const std::vector<FileOutcome>& outcomes)
{
    JunitSuite suite{project, {}};
    for (const FileOutcome& o : outcomes) {
        JunitCase test{o.file_name, JunitCase::Result::Passed, o.result.message};
        if (o.result.outcome == Outcome::Failed) test.result = JunitCase::Result::Failed;
        if (o.result.outcome == Outcome::Unreadable) test.result = JunitCase::Result::Error;
        suite.cases.push_back(std::move(test));
    }
    return suite;
}

// The text report of one project: the first failure's message on standard
// output, an unreadable file's on standard error, else "OK". With several
// projects each line begins with the project folder.
void print_text(Context& ctx, const std::string& prefix, const std::vector<FileOutcome>& outcomes)
{
    for (const FileOutcome& o : outcomes) {
        if (o.result.outcome == Outcome::Unreadable) {
            ctx.err << prefix << o.result.message << '\n';
            return;
        }
        if (o.result.outcome == Outcome::Failed) {
            ctx.out << prefix << o.result.message << '\n';
            return;
        }
    }
    ctx.out << prefix << "OK\n";
}

} // namespace

int run_check(Context& ctx, const std::vector<std::string>& args)
{
    const ParsedArguments parsed = parse_arguments(args, {{"--format", true}});
    const std::string format = parsed.value("--format", "text");
    if (!parsed.ok() || parsed.positional.empty() || (format != "text" && format != "junit")) {
        if (!parsed.ok()) ctx.err << parsed.error << '\n';
        ctx.err << "usage: mirvane-cli [--base-dir DIR] check [--format text|junit] PROJECT_DIR...\n";
        return kExitUsage;
    }
    const bool junit = format == "junit";
    const bool several = parsed.positional.size() > 1;
    AppState& state = ctx.state;
    // The messages in the language the program would show them in.
    state.settings = read_settings(state.paths.settings_dir);
    if (const Status language =
            load_language(state.messages, state.paths.language_dirs(), state.settings.language_name);
        !language) {
        ctx.err << language.message << '\n';
        return kExitUsage;
    }

    int exit_code = kExitOk;
    std::vector<JunitSuite> suites;
    for (const std::string& project : parsed.positional) {
        const auto project_dir = std::filesystem::u8path(project);
        std::error_code ec;
        if (!std::filesystem::is_directory(project_dir, ec)) {
            const std::string missing = "The project folder " + path_text(project_dir) + " does not exist.";
            ctx.err << missing << '\n';
            if (junit) suites.push_back({project, {{"project folder", JunitCase::Result::Error, missing}}});
            exit_code = kExitUsage;
            continue;
        }
        const std::vector<FileOutcome> outcomes = check_project(project_dir, state.messages, junit);
        if (junit)
            suites.push_back(junit_suite(project, outcomes));
        else
            print_text(ctx, several ? project + ": " : std::string(), outcomes);
        exit_code = std::max(exit_code, exit_code_of(outcomes));
    }
    if (junit) {
        if (const Status written = write_output(ctx, "-", junit_report("mirvane-cli check", suites)); !written) {
            ctx.err << written.message << '\n';
            return kExitFailed;
        }
    }
    return exit_code;
}

} // namespace mirvane::cli
