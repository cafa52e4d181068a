#include "cli/commands/commands.h"

#include "core/base/atomic_file.h"
#include "core/slaves/eds_import.h"
#include "core/slaves/eds_reader.h"

#include <ostream>

namespace mirvane::cli {

// Prints each decoded connection as the chooser shows it: nine tab-separated cells.
int run_eds_connections(Context& ctx, const std::vector<std::string>& args)
{
    if (args.size() != 1 || args[0].starts_with("--")) {
        ctx.err << "usage: mirvane-cli [--base-dir DIR] eds-connections FILE.eds\n";
        return kExitUsage;
    }
    const auto file = std::filesystem::u8path(args[0]);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        ctx.err << "The file " << path_text(file) << " does not exist.\n";
        return kExitUsage;
    }
    const EdsFileConnections read = read_eds_connections(file);
    if (!read.status) {
        ctx.err << read.status.message << '\n';
        return kExitUsage;
    }
    if (read.List_Conn.empty()) {
        ctx.err << ctx.state.msg(2315) << '\n';
        return kExitFailed;
    }
    for (const TConnData& conn : read.List_Conn) {
        const EdsConnectionRow cells = connection_row_cells(conn);
        for (std::size_t i = 0; i < cells.size(); ++i)
            ctx.out << (i ? "\t" : "") << cells[i];
        ctx.out << '\n';
    }
    return kExitOk;
}

} // namespace mirvane::cli
