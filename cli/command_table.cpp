#include "cli.h"
#include "commands/commands.h"

namespace mirvane::cli {

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"messages", "[--language NAME]", run_messages},
        {"check", "PROJECT_DIR", run_check},
        {"eds-connections", "FILE.eds", run_eds_connections},
    };
    return table;
}

} // namespace mirvane::cli
