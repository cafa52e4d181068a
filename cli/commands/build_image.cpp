/*
 * Implements the build-image command. It checks the arguments, builds the configuration image from
 * the project's parameter and rules files, and writes it to the default bank file, a named file or
 * standard output. With --format junit, standard output carries a JUnit report instead: one suite
 * for the project with a single case for the image. Every failure passes through one helper that
 * prints the message and, in JUnit mode, also reports the case as an error.
 */
#include "cli/commands/commands.h"

#include "cli/commands/arguments.h"
#include "cli/commands/junit_report.h"
#include "cli/commands/standard_streams.h"

#include "core/base/atomic_file.h"
#include "core/project/project_files.h"
#include "core/update/bank_image.h"

#include <ostream>

namespace mirvane::cli {

namespace {

constexpr const char* kUsage =
    "usage: mirvane-cli [--base-dir DIR] build-image [--format text|junit] PROJECT_DIR [-o FILE]\n";

// The JUnit report of one build: one case, the image.
int report_junit(Context& ctx, const std::string& project, JunitCase::Result result, const std::string& message,
                 int exit_code)
{
    // One suite named after the project, with one case named "bank.bin".
    const std::string report = junit_report("mirvane-cli build-image", {{project, {{"bank.bin", result, message}}}});
    // The report always goes to standard output; if it cannot be written, the exit is a failure
    // whatever the build found.
    if (const Status written = write_output(ctx, "-", report); !written) {
        ctx.err << written.message << '\n';
        return kExitFailed;
    }
    return exit_code;
}

} // namespace

// Builds the project's bank.bin as Step 4 does and writes it.
int run_build_image(Context& ctx, const std::vector<std::string>& args)
{
    const ParsedArguments parsed = parse_arguments(args, {{"-o", true}, {"--format", true}});
    const std::string format = parsed.value("--format", "text");
    const std::string output_text = parsed.value("-o");
    const bool junit = format == "junit";
    // In JUnit mode the image cannot go to standard output too, because the report already uses
    // it.
    if (!parsed.ok() || parsed.positional.size() != 1 || (format != "text" && !junit) ||
        (junit && is_standard_stream(output_text))) {
        if (!parsed.ok()) ctx.err << parsed.error << '\n';
        if (junit && is_standard_stream(output_text)) ctx.err << "the JUnit report already takes standard output\n";
        ctx.err << kUsage;
        return kExitUsage;
    }
    const std::string& project_text = parsed.positional[0];
    // Prints the message on standard error and returns the given code; in JUnit mode it also
    // writes the error case first.
    const auto fail = [&](const std::string& message, int exit_code) {
        ctx.err << message << '\n';
        return junit ? report_junit(ctx, project_text, JunitCase::Result::Error, message, exit_code) : exit_code;
    };
    const auto project_dir = std::filesystem::u8path(project_text);
    std::error_code ec;
    // The error_code overload makes a folder that cannot be checked count as missing instead of
    // throwing.
    if (!std::filesystem::is_directory(project_dir, ec))
        return fail("The project folder " + path_text(project_dir) + " does not exist.", kExitUsage);
    const ProjectFiles files = project_files_in(project_dir);
    const BankImageBuild build = build_bank_image(files.par_gen_file, files.ethernetip_rules_file);
    // A project file that is not well-formed ends the run before anything is written.
    if (!build.status) return fail(build.status.message, kExitUsage);
    const bool to_stdout = is_standard_stream(output_text);
    // With no -o the image goes to the project's default bank file.
    const auto output = output_text.empty() ? bank_file_path(project_dir) : std::filesystem::u8path(output_text);
    const std::string_view bytes(reinterpret_cast<const char*>(build.image.data()), build.image.size());
    // Standard output gets the raw bytes through the shared writer; a file goes through the bank
    // file saver.
    const Status saved = to_stdout ? write_output(ctx, output_text, bytes) : save_bank_file(output, build.image);
    if (!saved) return fail(saved.message, kExitUsage);
    if (junit) return report_junit(ctx, project_text, JunitCase::Result::Passed, {}, kExitOk);
    // With the image on standard output, the note goes to standard error.
    (to_stdout ? ctx.err : ctx.out) << "wrote " << (to_stdout ? "standard output" : path_text(output)) << " ("
                                    << build.image.size() << " bytes)\n";
    return kExitOk;
}

} // namespace mirvane::cli
