#include "cli/commands/commands.h"

#include "core/base/atomic_file.h"
#include "core/update/echo_client.h"
#include "core/update/job_file.h"

#include <ostream>

namespace mirvane::cli {

// Writes Ethernet_Update.xml into the base folder as the update dialog does
// after the device has answered.
int run_write_job(Context& ctx, const std::vector<std::string>& args)
{
    UpdateJob job;
    std::string project_text;
    bool usage_ok = true;
    for (std::size_t i = 0; i < args.size() && usage_ok; ++i) {
        const bool has_value = i + 1 < args.size();
        if (args[i] == "--ip" && has_value) {
            job.ip_address = args[++i];
        } else if (args[i] == "--option" && has_value) {
            const std::string& v = args[++i];
            usage_ok = v == "0" || v == "1" || v == "2";
            job.update_option = usage_ok ? v[0] - '0' : 0;
        } else if (args[i] == "--read-back" && has_value) {
            const std::string& v = args[++i];
            usage_ok = v == "0" || v == "1";
            job.read_back = v == "1";
        } else if (project_text.empty() && !args[i].starts_with("-")) {
            project_text = args[i];
        } else {
            usage_ok = false;
        }
    }
    if (!usage_ok || project_text.empty() || job.ip_address.empty()) {
        ctx.err << "usage: mirvane-cli [--base-dir DIR] write-job PROJECT_DIR --ip A.B.C.D [--option 0|1|2] "
                   "[--read-back 0|1]\n";
        return kExitUsage;
    }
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
    job.master_dir = ctx.state.Master_Dir;
    if (const Status written = Compile_XML_Parameter(job, ctx.state.Exe_Dir); !written) {
        ctx.err << written.message << '\n';
        return kExitUsage;
    }
    ctx.out << "wrote " << path_text(ctx.state.Exe_Dir / kJobFileName) << '\n';
    return kExitOk;
}

} // namespace mirvane::cli
