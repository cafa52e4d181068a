#include "cli.h"
#include "commands/commands.h"

namespace mirvane::cli {

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"messages", "[--language NAME]", run_messages},
        {"eds-connections", "FILE.eds", run_eds_connections},
    };
    return table;
}

} // namespace mirvane::cli
