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
    std::string project_text;
    std::string format_text = "tsv";
    bool usable = !args.empty();
    for (std::size_t i = 0; i < args.size() && usable; ++i) {
        if (args[i] == "--format" && i + 1 < args.size())
            format_text = args[++i];
        else if (project_text.empty() && !args[i].starts_with("-"))
            project_text = args[i];
        else
            usable = false;
    }
    if (!usable || project_text.empty() || (format_text != "tsv" && format_text != "csv")) {
        ctx.err << "usage: mirvane-cli [--base-dir DIR] map PROJECT_DIR [--format tsv|csv]\n";
        return kExitUsage;
    }
    if (!open_project_folder(ctx, project_text)) return kExitUsage;

    SlaveIoMap checked;
    if (const Status read = load_slave_io_map(ctx.state.files, ctx.state.Lang_List, checked); !read) {
        ctx.err << read.message << '\n';
        return kExitUsage;
    }
    ctx.out << io_list_text(checked.map, format_text == "csv" ? IoListFormat::Csv : IoListFormat::Tsv);
    int exit_code = kExitOk;
    for (const bool inputs : {true, false}) {
        if (const std::string complaint = total_complaint(checked.map, inputs, ctx.state.Lang_List);
            !complaint.empty()) {
            ctx.err << complaint << '\n';
            exit_code = kExitFailed;
        }
    }
    return exit_code;
}

} // namespace mirvane::cli
