/*
 * Checks the write-job arguments and fills an UpdateJob with the target address, the update
 * option, the read-back flag, the project folder and the firmware master folder. It then writes
 * the job file into the base folder. Every failure is exit 2: bad arguments, a wrong address, a
 * missing project folder or a failed write.
 */
#include "cli/commands/commands.h"

#include "cli/commands/arguments.h"

#include "core/base/atomic_file.h"
#include "core/update/echo_client.h"
#include "core/update/installed_files.h"
#include "core/update/job_file.h"

#include <ostream>

namespace mirvane::cli {

// Writes Ethernet_Update.xml into the base folder as the update dialog does
// after the device has answered.
int run_write_job(Context& ctx, const std::vector<std::string>& args)
{
    UpdateJob job;
    const ParsedArguments parsed =
        parse_arguments(args, {{"--ip", true, true}, {"--option", true, true}, {"--read-back", true, true}});
    // Only the exact texts 0, 1, 2 for the option and 0, 1 for read-back pass the check below, so
    // option[0] - '0' is always 0, 1 or 2.
    const std::string option = parsed.value("--option", "0");
    const std::string read_back = parsed.value("--read-back", "1");
    job.ip_address = parsed.value("--ip");
    if (!parsed.ok() || parsed.positional.size() != 1 || job.ip_address.empty() ||
        (option != "0" && option != "1" && option != "2") || (read_back != "0" && read_back != "1")) {
        if (!parsed.ok()) ctx.err << parsed.error << '\n';
        ctx.err << "usage: mirvane-cli [--base-dir DIR] write-job PROJECT_DIR --ip A.B.C.D [--option 0|1|2] "
                   "[--read-back 0|1]\n";
        return kExitUsage;
    }
    job.update_option = option[0] - '0';
    job.read_back = read_back == "1";
    const std::string& project_text = parsed.positional[0];
    // The non-empty check above only catches a missing --ip; the address form is checked here.
    if (!parse_dotted_ipv4(job.ip_address)) {
        ctx.err << "\"" << job.ip_address << "\" is not an IPv4 address (A.B.C.D).\n";
        return kExitUsage;
    }
    job.project_dir = std::filesystem::u8path(project_text);
    std::error_code ec;
    if (!std::filesystem::is_directory(job.project_dir, ec)) {
        ctx.err << "The project folder " << path_text(job.project_dir) << " does not exist.\n";
        return kExitUsage;
    }
    job.master_dir = firmware_master_dir(ctx.state.paths);
    // The error_code form keeps a failure from throwing; the outcome of the write comes back in
    // write_job_file's status.
    std::filesystem::create_directories(ctx.state.paths.base_dir, ec); // the user's data folder on a first run
    if (const Status written = write_job_file(job, ctx.state.paths.base_dir); !written) {
        ctx.err << written.message << '\n';
        return kExitUsage;
    }
    ctx.out << "wrote " << path_text(ctx.state.paths.base_dir / kJobFileName) << '\n';
    return kExitOk;
}

} // namespace mirvane::cli
