/*
 * Lists the connections an EDS file describes, one line each, with the same cells the connection
 * chooser shows. Standard input is read up to kEdsFileLimit and decoded to text here, while a
 * named file goes through read_eds_connections. Read failures are exit 2, and a file that yields
 * no connections is exit 1.
 */
#include "cli/commands/commands.h"

#include "cli/commands/arguments.h"
#include "cli/commands/standard_streams.h"

#include "core/base/atomic_file.h"
#include "core/base/bounded_file.h"
#include "core/base/text_codec.h"
#include "core/slaves/eds_import.h"
#include "core/slaves/eds_reader.h"

#include <ostream>

namespace mirvane::cli {

// Prints each decoded connection as the chooser shows it: nine tab-separated cells.
int run_eds_connections(Context& ctx, const std::vector<std::string>& args)
{
    const ParsedArguments parsed = parse_arguments(args, {});
    if (!parsed.ok() || parsed.positional.size() != 1) {
        if (!parsed.ok()) ctx.err << parsed.error << '\n';
        ctx.err << "usage: mirvane-cli [--base-dir DIR] eds-connections FILE.eds\n";
        return kExitUsage;
    }
    EdsFileConnections read;
    if (is_standard_stream(parsed.positional[0])) {
        std::string bytes;
        read.status = read_input(ctx, parsed.positional[0], bytes, kEdsFileLimit);
        if (read.status) read.connections = decode_eds_connections(decode_text_file(bytes));
    } else {
        const auto file = std::filesystem::u8path(parsed.positional[0]);
        std::error_code ec;
        // symlink_status is used so that a link pointing nowhere still counts as present and is
        // passed on to read_eds_connections.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
            ctx.err << "The file " << path_text(file) << " does not exist.\n";
            return kExitUsage;
        }
        read = read_eds_connections(file);
    }
    if (!read.status) {
        ctx.err << read.status.message << '\n';
        return kExitUsage;
    }
    if (read.connections.empty()) {
        ctx.err << ctx.state.msg(2315) << '\n';
        return kExitFailed;
    }
    for (const EdsConnection& conn : read.connections) {
        const EdsConnectionRow cells = connection_row_cells(conn);
        for (std::size_t i = 0; i < cells.size(); ++i)
            ctx.out << (i ? "\t" : "") << cells[i];
        ctx.out << '\n';
    }
    return kExitOk;
}

} // namespace mirvane::cli
