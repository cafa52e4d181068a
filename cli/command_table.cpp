#include "cli.h"
#include "commands/commands.h"

namespace mirvane::cli {

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"messages", "[--language NAME]", run_messages},
        {"check", "PROJECT_DIR", run_check},
        {"eds-connections", "FILE.eds", run_eds_connections},
        {"generate", "mib|gsdml|gsd|canopen-eds PROJECT_DIR -o FILE [--now \"YYYY-MM-DD HH:MM\"] [--user-part TEXT]",
         run_generate},
    };
    return table;
}

} // namespace mirvane::cli
