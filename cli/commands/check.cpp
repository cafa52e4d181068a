#include "cli/commands/commands.h"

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

bool file_present(const std::filesystem::path& file)
{
    std::error_code ec;
    return std::filesystem::exists(file, ec);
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

const std::vector<CheckStep>& check_steps()
{
    static const std::vector<CheckStep> steps = {
        check_communication_parameters,
        check_slave_table,
        // The hidden editors, in the order of the main window's buttons.
        check_snmp_trap,
        check_mqtt_topics,
        check_receive_can,
        check_transmit_can,
        check_knx_access,
        check_bacnet_access,
        check_sdo_server,
        check_sdo_client,
        check_pdo,
    };
    return steps;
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

    for (const CheckStep step : check_steps()) {
        const StepResult result = step(state);
        if (result.outcome == Outcome::Unreadable) {
            ctx.err << result.message << '\n';
            return kExitUsage;
        }
        if (result.outcome == Outcome::Failed) {
            ctx.out << result.message << '\n';
            return kExitFailed;
        }
    }
    ctx.out << "OK\n";
    return kExitOk;
}

} // namespace mirvane::cli
