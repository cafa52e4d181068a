#include "cli/commands/commands.h"
#include "cli/commands/open_project.h"

#include "core/base/atomic_file.h"
#include "core/report/project_report.h"

#include <ostream>

namespace mirvane::cli {

// Writes the project report as one self-contained HTML file.
int run_report(Context& ctx, const std::vector<std::string>& args)
{
    std::string project_text;
    std::string output_text;
    bool usable = true;
    for (std::size_t i = 0; i < args.size() && usable; ++i) {
        if (args[i] == "-o" && i + 1 < args.size() && output_text.empty())
            output_text = args[++i];
        else if (project_text.empty() && !args[i].starts_with("-"))
            project_text = args[i];
        else
            usable = false;
    }
    if (!usable || project_text.empty() || output_text.empty()) {
        ctx.err << "usage: mirvane-cli [--base-dir DIR] report PROJECT_DIR -o FILE.html\n";
        return kExitUsage;
    }
    if (!open_project_folder(ctx, project_text)) return kExitUsage;

    ProjectReport report;
    if (const Status read = load_project_report(ctx.state.Project_Dir, ctx.state.Lang_List, report); !read) {
        ctx.err << read.message << '\n';
        return kExitUsage;
    }
    const auto output = std::filesystem::u8path(output_text);
    if (const Status written = write_file_atomically(output, project_report_html(report, ctx.state.Lang_List));
        !written) {
        ctx.err << written.message << '\n';
        return kExitUsage;
    }
    ctx.out << "wrote " << path_text(output) << '\n';
    return kExitOk;
}

} // namespace mirvane::cli
