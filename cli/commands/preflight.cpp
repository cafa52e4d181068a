/*
 * Probes, over the network, each slave planned from the project's ParGen.xml and rules file, or
 * just one row of them, and prints one report per slave as a text block or a TSV line. parse turns
 * the arguments into PreflightArgs. The plan is built from the project files, narrowed by
 * keep_only_row and probed with run_slave_check. Only after that are the settings and language
 * loaded for the report texts. The exit code is 1 unless all_passed holds for the reports.
 */
#include "cli/commands/arguments.h"
#include "cli/commands/commands.h"

#include "core/base/atomic_file.h"
#include "core/base/parse_int.h"
#include "core/lang/language_file.h"
#include "core/preflight/preflight_run.h"
#include "core/preflight/report_text.h"
#include "core/project/project_files.h"
#include "core/project/settings_file.h"

#include <ostream>

namespace mirvane::cli {
namespace {

struct PreflightArgs {
    std::string project;
    // 0 when --row is not given; otherwise a value from 1 to 10.
    int row = 0;
    int timeout_ms = 3000;
    bool tsv = false;
};

bool parse_number(const std::string& text, int low, int high, int& value)
{
    // Text that does not parse falls back to low - 1, just outside the range, so it fails the same
    // test as an out-of-range number. "--row x" gives 0 and "--row 11" exceeds 10, and both are
    // refused.
    value = parse_int_or(text, low - 1);
    return value >= low && value <= high;
}

bool parse(const std::vector<std::string>& args, PreflightArgs& out)
{
    const ParsedArguments parsed =
        parse_arguments(args, {{"--row", true, true}, {"--timeout", true, true}, {"--format", true, true}});
    if (!parsed.ok() || parsed.positional.size() != 1) return false;
    if (parsed.has("--row") && !parse_number(parsed.value("--row"), 1, 10, out.row)) return false;
    // Timeouts run from 1 to 600000 ms; the default is 3000.
    if (parsed.has("--timeout") && !parse_number(parsed.value("--timeout"), 1, 600000, out.timeout_ms)) return false;
    const std::string format = parsed.value("--format", "text");
    if (format != "text" && format != "tsv") return false;
    out.tsv = format == "tsv";
    out.project = parsed.positional[0];
    return true;
}

} // namespace

// Checks each slave the configuration image would poll, over the network,
// and says in plain words what is wrong and what to change. Writes nothing.
int run_preflight(Context& ctx, const std::vector<std::string>& args)
{
    PreflightArgs a;
    if (!parse(args, a)) {
        ctx.err << "usage: mirvane-cli [--base-dir DIR] preflight PROJECT_DIR [--row N] [--timeout MS] "
                   "[--format text|tsv]\n";
        return kExitUsage;
    }
    const auto project_dir = std::filesystem::u8path(a.project);
    std::error_code ec;
    if (!std::filesystem::is_directory(project_dir, ec)) {
        ctx.err << "The project folder " << path_text(project_dir) << " does not exist.\n";
        return kExitUsage;
    }
    const ProjectFiles files = project_files_in(project_dir);
    SlavePlan plan = plan_from_files(files.par_gen_file, files.ethernetip_rules_file);
    if (!plan.status) {
        ctx.err << plan.status.message << '\n';
        return kExitUsage;
    }
    keep_only_row(plan, a.row);

    ProbeOptions options;
    options.timeout_ms = a.timeout_ms;
    // The converter found in the plan travels with the probe options, which the report formatting
    // also receives.
    options.converter = plan.converter;
    const auto network = make_system_eip_network();
    const std::vector<SlaveReport> reports = run_slave_check(*network, plan.rows, options);
    // The texts in the language the program would show them in.
    ctx.state.settings = read_settings(ctx.state.paths.settings_dir);
    load_language(ctx.state.messages, ctx.state.paths.language_dirs(), ctx.state.settings.language_name);
    const MessageTable& texts = ctx.state.messages;
    for (const SlaveReport& report : reports) {
        if (a.tsv)
            ctx.out << tsv_line(report, options, texts) << '\n';
        else
            ctx.out << text_block(report, options, texts) << '\n';
    }
    return all_passed(reports) ? kExitOk : kExitFailed;
}

} // namespace mirvane::cli
