/*
 * Writes one generated file for a project: a MIB, a GSDML, a GSD or a CANopen EDS. parse fills
 * GenerateArgs and returns an exit code only when the arguments are unusable. run_generate then
 * picks the generator by kind, which yields bytes and a status, and writes the bytes either
 * atomically to a file or, for "-", to standard output. Generator and file-write problems are exit
 * 2. A missing ParGen.xml, a failed GSD length check or a failed write to standard output is exit
 * 1.
 */
#include "cli/commands/commands.h"

#include "cli/commands/arguments.h"
#include "cli/commands/standard_streams.h"

#include "core/base/atomic_file.h"
#include "core/generators/canopen_eds_generator.h"
#include "core/generators/gsd_generator.h"
#include "core/generators/gsdml_generator.h"
#include "core/generators/mib_generator.h"

#include <optional>
#include <ostream>

namespace mirvane::cli {
namespace {

constexpr int kMsgNoParGenForGsd = 1104;

struct GenerateArgs {
    std::string kind;
    std::filesystem::path project_dir;
    std::string output; // a file, a folder (gsdml) or "-" for standard output
    std::string user_part;
    // Defaults to the current local time when the struct is built. --now overwrites it, and the
    // value feeds the GSDML file name and the CANopen EDS.
    generators::LocalDateTime now = generators::current_local_time();
};

int usage(Context& ctx, const std::string& problem)
{
    if (!problem.empty()) ctx.err << problem << '\n';
    ctx.err << "usage: mirvane-cli [--base-dir DIR] generate mib|gsdml|gsd|canopen-eds PROJECT_DIR -o FILE "
               "[--now \"YYYY-MM-DD HH:MM\"] [--user-part TEXT]\n";
    return kExitUsage;
}

// Parses the arguments; returns an exit code when they are unusable.
std::optional<int> parse(Context& ctx, const std::vector<std::string>& args, GenerateArgs& out)
{
    const ParsedArguments parsed =
        parse_arguments(args, {{"-o", true, true}, {"--now", true, true}, {"--user-part", true, true}});
    if (!parsed.ok()) return usage(ctx, parsed.error);
    // --now is validated before the positional count, so a bad date is named even when other
    // arguments are also wrong.
    if (parsed.has("--now") && !generators::parse_date_time(parsed.value("--now"), out.now))
        return usage(ctx, "--now must be \"YYYY-MM-DD HH:MM\": " + parsed.value("--now"));
    out.user_part = parsed.value("--user-part");
    out.output = parsed.value("-o");
    const std::vector<std::string>& positional = parsed.positional;
    // A missing -o or a wrong number of positionals prints only the usage line, with no problem
    // text above it.
    if (positional.size() != 2 || !parsed.has("-o")) return usage(ctx, {});
    out.kind = positional[0];
    if (out.kind != "mib" && out.kind != "gsdml" && out.kind != "gsd" && out.kind != "canopen-eds")
        return usage(ctx, "unknown kind: " + out.kind);
    out.project_dir = std::filesystem::u8path(positional[1]);
    std::error_code ec;
    // The error_code form keeps a failing check from throwing; the path is then treated as no
    // folder.
    if (!std::filesystem::is_directory(out.project_dir, ec)) {
        ctx.err << "The project folder " << path_text(out.project_dir) << " does not exist.\n";
        return kExitUsage;
    }
    return std::nullopt;
}

} // namespace

int run_generate(Context& ctx, const std::vector<std::string>& args)
{
    GenerateArgs a;
    if (const auto exit_code = parse(ctx, args, a)) return *exit_code;
    const ProjectFiles files = project_files_in(a.project_dir);

    generators::GeneratedFile generated;
    std::filesystem::path target = std::filesystem::u8path(a.output);
    if (a.kind == "mib") {
        generated = generators::make_mib(files);
    } else if (a.kind == "gsdml") {
        // The user part is checked only for gsdml, the one kind whose output file name is built
        // from it.
        if (!generators::is_valid_gsdml_user_part(a.user_part)) {
            ctx.err << ctx.state.msg(generators::kMsgInvalidGsdmlUserPart) << '\n';
            return kExitUsage;
        }
        generated = generators::make_gsdml(files);
        std::error_code ec;
        // When -o names an existing folder, the file name is built from the user part and the time
        // and appended to it. Any other value is taken as the file itself.
        if (!is_standard_stream(a.output) && std::filesystem::is_directory(target, ec))
            target /= std::filesystem::u8path(generators::gsdml_file_name(a.user_part, a.now));
    } else if (a.kind == "gsd") {
        std::error_code ec;
        // Only a missing file is "no ParGen.xml"; anything else there is read and its problem reported.
        if (!std::filesystem::exists(std::filesystem::symlink_status(files.par_gen_file, ec))) {
            ctx.err << ctx.state.msg(kMsgNoParGenForGsd) << '\n';
            return kExitFailed;
        }
        generators::GsdLengths lengths;
        // A read failure here leaves the status false and reaches the exit 2 path below. Only a
        // failed length check exits 1 directly.
        generated.status = generators::read_gsd_lengths(files.par_gen_file, lengths);
        if (generated.status) {
            if (const Status checked = generators::check_gsd_lengths(lengths, files.par_gen_file); !checked) {
                ctx.err << checked.message << '\n';
                return kExitFailed;
            }
            generated.bytes = generators::gsd_text(lengths);
        }
    } else {
        generated = generators::make_canopen_eds(files, a.now);
    }
    if (!generated.status) {
        ctx.err << generated.status.message << '\n';
        return kExitUsage;
    }
    if (is_standard_stream(a.output)) {
        if (Status written = write_output(ctx, a.output, generated.bytes); !written) {
            ctx.err << written.message << '\n';
            return kExitFailed;
        }
        return kExitOk;
    }
    if (Status written = write_file_atomically(target, generated.bytes); !written) {
        ctx.err << written.message << '\n';
        return kExitUsage;
    }
    // The written path is printed only for files, so with "-" standard output carries nothing but
    // the generated bytes.
    ctx.out << path_text(target) << '\n';
    return kExitOk;
}

} // namespace mirvane::cli
