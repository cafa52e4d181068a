#include "cli/commands/commands.h"

#include "cli/commands/arguments.h"
#include "cli/commands/junit_report.h"
#include "cli/commands/standard_streams.h"

#include "core/base/atomic_file.h"
#include "core/editors/bacnet_access.h"
#include "core/editors/can_frames.h"
#include "core/editors/canopen_pdo.h"
#include "core/editors/canopen_sdo.h"
#include "core/editors/knx_access.h"
#include "core/editors/mqtt_topics.h"
#include "core/editors/snmp_trap_access.h"
#include "core/lang/language_file.h"
#include "core/params/par_gen_check.h"
#include "core/params/par_gen_file.h"
#include "core/project/settings_file.h"
#include "core/slaves/ethernetip_rules.h"
#include "core/slaves/slave_check.h"
#include "core/tables/rule_editor.h"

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

// One step per project file, in the order of the main window's steps: load the
// file as its dialog does, then run the dialog's check.
using CheckStep = StepResult (*)(const AppState& state);

StepResult check_communication_parameters(const AppState& state)
{
    ParGenValues values;
    if (Status read = read_par_gen(state.files.ParGen_File, values); !read) return {Outcome::Unreadable, read.message};
    return from_check(check_parameters(values, state.Lang_List));
}

StepResult check_slave_table(const AppState& state)
{
    SlaveLimits limits;
    if (Status read = read_slave_limits(state.files.ParGen_File, limits); !read)
        return {Outcome::Unreadable, read.message};
    RuleTable table(ethernetip_rules_table_spec());
    if (Status read = read_ethernetip_rules(state.files.EtherNetIP_Master_Rules_File, table); !read)
        return {Outcome::Unreadable, read.message};
    return from_check(check_slave_table(table, limits, state.Lang_List));
}

// A hidden editor's file, checked only when the project holds it.
StepResult check_rule_editor(const RuleEditorSpec& shape, const AppState& state)
{
    const RuleEditorFileCheck result = check_rule_editor_file(shape, state.files, state.Lang_List);
    if (!result.read) return {Outcome::Unreadable, result.read.message};
    return from_check(result.check);
}

StepResult check_snmp_trap(const AppState& state)
{
    return check_rule_editor(snmp_trap::editor_spec(), state);
}
StepResult check_receive_can(const AppState& state)
{
    return check_rule_editor(receive_can::editor_spec(), state);
}
StepResult check_transmit_can(const AppState& state)
{
    return check_rule_editor(transmit_can::editor_spec(), state);
}
StepResult check_knx_access(const AppState& state)
{
    return check_rule_editor(knx::editor_spec(), state);
}

// Anything at that path, even a dangling symlink, is present: its reader then says what is wrong with it.
bool file_present(const std::filesystem::path& file)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// The two-table editors (MQTT, CANopen PDO and SDO): their file, when present.
StepResult check_two_table_editor(const AppState& state, const TwoTableEditor& editor)
{
    if (!file_present(state.files.*editor.project_file)) return {};
    bool unreadable = false;
    const Status check = check_two_table_file(editor, state.files, state.Lang_List, unreadable);
    return unreadable ? StepResult{Outcome::Unreadable, check.message} : from_check(check);
}

StepResult check_mqtt_topics(const AppState& state)
{
    return check_two_table_editor(state, mqtt_editor());
}

StepResult check_bacnet_access(const AppState& state)
{
    const auto& file = state.files.BACnet_Slave_SetAccess_File;
    if (!file_present(file)) return {};
    RuleTable table(bacnet_table_spec());
    if (Status read = read_bacnet_objects(file, table); !read) return {Outcome::Unreadable, read.message};
    return from_check(BACnet_Controllo_dati(table, state.Lang_List));
}

StepResult check_sdo_server(const AppState& state)
{
    return check_two_table_editor(state, sdo_server_editor());
}

StepResult check_sdo_client(const AppState& state)
{
    return check_two_table_editor(state, sdo_client_editor());
}

StepResult check_pdo(const AppState& state)
{
    return check_two_table_editor(state, pdo_editor());
}

// A step checks one file; the hidden editors' steps only when the project
// holds their file.
struct FileCheck {
    std::filesystem::path ProjectFiles::*file;
    CheckStep run;
    bool always;
};

const std::vector<FileCheck>& check_steps()
{
    static const std::vector<FileCheck> steps = {
        {&ProjectFiles::ParGen_File, check_communication_parameters, true},
        {&ProjectFiles::EtherNetIP_Master_Rules_File, check_slave_table, true},
        // The hidden editors, in the order of the main window's buttons.
        {&ProjectFiles::SNMP_Trap_File, check_snmp_trap, false},
        {&ProjectFiles::MQTT_Set_Topic_File, check_mqtt_topics, false},
        {&ProjectFiles::CAN_Rec_Frames_File, check_receive_can, false},
        {&ProjectFiles::CAN_Send_Frames_File, check_transmit_can, false},
        {&ProjectFiles::KNX_SetAccess_File, check_knx_access, false},
        {&ProjectFiles::BACnet_Slave_SetAccess_File, check_bacnet_access, false},
        {&ProjectFiles::SDO_Server_CANopen_File, check_sdo_server, false},
        {&ProjectFiles::SDO_Client_CANopen_File, check_sdo_client, false},
        {&ProjectFiles::PDO_CANopen_File, check_pdo, false},
    };
    return steps;
}

struct FileOutcome {
    std::string file_name;
    StepResult result;
};

// The files of one project, checked in the dialogs' order. `all` goes on
// after a failure (for the report of every file); otherwise the first
// failure ends the check, as the dialogs would stop the user there.
std::vector<FileOutcome> check_project(AppState& state, const std::filesystem::path& project_dir, bool all)
{
    state.Project_Dir = project_dir;
    state.refresh_files();
    std::vector<FileOutcome> outcomes;
    for (const FileCheck& step : check_steps()) {
        const std::filesystem::path& file = state.files.*step.file;
        if (!step.always && !file_present(file)) continue;
        outcomes.push_back({path_text(file.filename()), step.run(state)});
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
    state.settings = read_settings(state.Settings_Dir);
    if (const Status language = Load_Language(state.Lang_List, state.language_dirs(), state.settings.Language_Name);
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
        const std::vector<FileOutcome> outcomes = check_project(state, project_dir, junit);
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
