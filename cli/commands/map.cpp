/*
 * Opens the project, loads the slave I/O map with the project's messages, and prints it as TSV or
 * CSV. The input and output totals are then checked one after the other, so both complaints can
 * appear. The listing is already printed by the time either complaint turns the exit code into 1.
 */
#include "cli/commands/arguments.h"
#include "cli/commands/commands.h"
#include "cli/commands/open_project.h"

#include "core/report/io_list.h"
#include "core/report/slave_io_map.h"

#include <ostream>

namespace mirvane::cli {

// Prints where each used slave's bytes lie in the DeviceNet data; a total
// above its limit gives the slave table check's message and exit 1.
int run_map(Context& ctx, const std::vector<std::string>& args)
{
    const ParsedArguments parsed = parse_arguments(args, {{"--format", true, true}});
    const std::string format_text = parsed.value("--format", "tsv");
    // An unknown --format value gets only the usage line, because parsing itself succeeded.
    if (!parsed.ok() || parsed.positional.size() != 1 || (format_text != "tsv" && format_text != "csv")) {
        if (!parsed.ok()) ctx.err << parsed.error << '\n';
        ctx.err << "usage: mirvane-cli [--base-dir DIR] map PROJECT_DIR [--format tsv|csv]\n";
        return kExitUsage;
    }
    const std::string& project_text = parsed.positional[0];
    // open_project_folder has already printed the reason, so only the exit code is set here.
    if (!open_project_folder(ctx, project_text)) return kExitUsage;

    SlaveIoMap checked;
    if (const Status read = load_slave_io_map(ctx.state.project.files, ctx.state.messages, checked); !read) {
        ctx.err << read.message << '\n';
        return kExitUsage;
    }
    ctx.out << io_list_text(checked.map, format_text == "csv" ? IoListFormat::Csv : IoListFormat::Tsv);
    int exit_code = kExitOk;
    for (const bool inputs : {true, false}) {
        if (const std::string complaint = total_complaint(checked.map, inputs, ctx.state.messages);
            !complaint.empty()) {
            ctx.err << complaint << '\n';
            exit_code = kExitFailed;
        }
    }
    return exit_code;
}

} // namespace mirvane::cli
