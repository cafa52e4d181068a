#include "cli/cli.h"
#include "cli/commands/commands.h"

namespace mirvane::cli {

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"messages", "[--template] [--language NAME]", run_messages},
        {"check", "PROJECT_DIR", run_check},
        {"eds-connections", "FILE.eds", run_eds_connections},
        {"generate", "mib|gsdml|gsd|canopen-eds PROJECT_DIR -o FILE [--now \"YYYY-MM-DD HH:MM\"] [--user-part TEXT]",
         run_generate},
        {"build-image", "PROJECT_DIR [-o FILE]", run_build_image},
        {"dump-image", "FILE", run_dump_image},
        {"write-job", "PROJECT_DIR --ip A.B.C.D [--option 0|1|2] [--read-back 0|1]", run_write_job},
    };
    return table;
}

} // namespace mirvane::cli
