#include "cli/commands/commands.h"

#include "core/base/atomic_file.h"
#include "core/project/project_files.h"
#include "core/update/bank_image.h"

#include <ostream>

namespace mirvane::cli {

// Builds the project's bank.bin as Step 4 does and writes it.
int run_build_image(Context& ctx, const std::vector<std::string>& args)
{
    std::string project_text;
    std::string output_text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size() && output_text.empty()) {
            output_text = args[++i];
        } else if (project_text.empty() && !args[i].starts_with("-")) {
            project_text = args[i];
        } else {
            project_text.clear();
            break;
        }
    }
    if (project_text.empty()) {
        ctx.err << "usage: mirvane-cli [--base-dir DIR] build-image PROJECT_DIR [-o FILE]\n";
        return kExitUsage;
    }
    const auto project_dir = std::filesystem::u8path(project_text);
    std::error_code ec;
    if (!std::filesystem::is_directory(project_dir, ec)) {
        ctx.err << "The project folder " << path_text(project_dir) << " does not exist.\n";
        return kExitUsage;
    }
    const ProjectFiles files = Set_Files(project_dir);
    const BankImageBuild build = Build_Bank_Image(files.ParGen_File, files.EtherNetIP_Master_Rules_File);
    if (!build.status) {
        ctx.err << build.status.message << '\n';
        return kExitUsage;
    }
    const auto output = output_text.empty() ? bank_file_path(project_dir) : std::filesystem::u8path(output_text);
    if (const Status saved = Save_Bank_File(output, build.image); !saved) {
        ctx.err << saved.message << '\n';
        return kExitUsage;
    }
    ctx.out << "wrote " << path_text(output) << " (" << build.image.size() << " bytes)\n";
    return kExitOk;
}

} // namespace mirvane::cli
