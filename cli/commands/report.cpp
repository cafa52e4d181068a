/*
 * Opens the project, loads its report with the project's messages, and writes it as one HTML file
 * or, for "-o -", to standard output. A failed write to standard output is exit 1, and a failed
 * write to a file is exit 2.
 */
#include "cli/commands/arguments.h"
#include "cli/commands/commands.h"
#include "cli/commands/open_project.h"
#include "cli/commands/standard_streams.h"

#include "core/base/atomic_file.h"
#include "core/report/project_report.h"

#include <ostream>

namespace mirvane::cli {

// Writes the project report as one self-contained HTML file.
int run_report(Context& ctx, const std::vector<std::string>& args)
{
    const ParsedArguments parsed = parse_arguments(args, {{"-o", true}});
    const std::string output_text = parsed.value("-o");
    // An absent or empty -o value is treated like a missing argument.
    if (!parsed.ok() || parsed.positional.size() != 1 || output_text.empty()) {
        if (!parsed.ok()) ctx.err << parsed.error << '\n';
        ctx.err << "usage: mirvane-cli [--base-dir DIR] report PROJECT_DIR -o FILE.html\n";
        return kExitUsage;
    }
    const std::string& project_text = parsed.positional[0];
    if (!open_project_folder(ctx, project_text)) return kExitUsage;

    ProjectReport report;
    if (const Status read = load_project_report(ctx.state.project.dir, ctx.state.messages, report); !read) {
        ctx.err << read.message << '\n';
        return kExitUsage;
    }
    const bool to_stdout = is_standard_stream(output_text);
    if (const Status written = write_output(ctx, output_text, project_report_html(report, ctx.state.messages));
        !written) {
        ctx.err << written.message << '\n';
        return to_stdout ? kExitFailed : kExitUsage;
    }
    // The "wrote" line is skipped for standard output, so that stream holds only the HTML.
    if (!to_stdout) ctx.out << "wrote " << path_text(std::filesystem::u8path(output_text)) << '\n';
    return kExitOk;
}

} // namespace mirvane::cli
