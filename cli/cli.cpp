/*
 * Implements the command-line front end. run reads global options up to the command name, answers
 * --help, --version and help itself, and looks up any other command in the command table. It then
 * builds a Context with fresh state and data folders and hands it the remaining arguments. Each
 * result that has written to the output stream passes through finish, so a failed write turns into
 * a failure exit code.
 */
#include "cli/cli.h"

#include "cli/commands/arguments.h"

#include "core/project/version_check.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace mirvane::cli {
namespace {

// Printed after the command list when help asks for no single command.
constexpr const char* kGlobalOptions =
    "options:\n"
    "  --base-dir DIR  keep the settings file, MASTER, PROJECTS, LANGUAGE and the job file in DIR\n"
    "                  (default: the program's folder when writable, else ~/.config/mirvane and\n"
    "                  ~/.local/share/mirvane)\n"
    "  -h, --help      print this help; `help COMMAND` or `COMMAND --help` explains one command\n"
    "  --version       print the program's version\n"
    "\n"
    "An option's value may follow it or be joined with '=' (--base-dir=DIR); after \"--\" every\n"
    "argument is a file or folder. \"-\" as an output file is standard output, as an input file\n"
    "standard input.\n"
    "\n"
    "exit codes: 0 success, 1 a check or decode failed, 2 bad arguments or an unreadable file\n";

// Exact, case-sensitive match against the command table; the pointer stays valid because the table
// is a static object.
const Command* find_command(const std::string& name)
{
    for (const Command& c : commands())
        if (name == c.name) return &c;
    return nullptr;
}

// `help [COMMAND]`: always to standard output.
int run_help(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        print_usage(out);
        out << '\n' << kGlobalOptions;
        return kExitOk;
    }
    // Only a single known name prints its help; anything else, even a known name followed by more
    // words, ends as a usage error naming the first word.
    if (args.size() == 1 && print_command_help(out, args[0])) return kExitOk;
    err << "unknown command: " << args[0] << '\n';
    print_usage(err);
    return kExitUsage;
}

// A command's output that could not be written (closed or full standard
// output) fails the run, whatever the command found.
int finish(int exit_code, std::ostream& out, std::ostream& err)
{
    // Clearing errno first means the message shows only a cause set by this flush, not a stale
    // one.
    errno = 0;
    out.flush();
    // The stream's state is sticky, so a failure in any earlier write by the command also makes
    // this check fail.
    if (out) return exit_code;
    err << "mirvane-cli: cannot write to standard output" << (errno ? std::string(": ") + std::strerror(errno) : "")
        << '\n';
    return kExitFailed;
}

} // namespace

void print_usage(std::ostream& stream)
{
    // The list order is the table's order; the summary line is optional.
    stream << "usage: mirvane-cli [--base-dir DIR] COMMAND [ARGS]\n"
              "       mirvane-cli --help | --version | help [COMMAND]\n\ncommands:\n";
    for (const Command& c : commands()) {
        stream << "  " << c.name << ' ' << c.usage << '\n';
        if (c.summary != nullptr) stream << "      " << c.summary << '\n';
    }
}

bool print_command_help(std::ostream& stream, const std::string& name)
{
    const Command* command = find_command(name);
    if (command == nullptr) return false;
    stream << "usage: mirvane-cli [--base-dir DIR] " << command->name << ' ' << command->usage << '\n';
    if (command->summary != nullptr) stream << '\n' << command->summary << '\n';
    if (command->details != nullptr) stream << '\n' << command->details;
    return true;
}

int run(const std::vector<std::string>& argv, const std::string& program_dir, std::ostream& out, std::ostream& err,
        std::istream* in)
{
    std::string base_dir;
    std::size_t i = 0;
    // Global options are read only before the command name; the first word not starting with "-"
    // is taken as the command.
    while (i < argv.size() && argv[i].starts_with("-")) {
        const std::string& arg = argv[i];
        // --help wins at once, even if later global options are malformed.
        if (arg == "--help" || arg == "-h") return finish(run_help({}, out, err), out, err);
        if (arg == "--version") {
            out << "mirvane-cli " << kProgramVersion << '\n';
            return finish(kExitOk, out, err);
        }
        // A trailing "--base-dir" with no value, or "--base-dir=" with nothing after it, falls
        // through to the unknown-option error.
        if (arg == "--base-dir" && i + 1 < argv.size()) {
            base_dir = argv[i + 1];
            i += 2;
        } else if (arg.starts_with("--base-dir=") && arg.size() > std::strlen("--base-dir=")) {
            base_dir = arg.substr(std::strlen("--base-dir="));
            ++i;
        } else if (arg == "--") {
            ++i;
            break;
        } else {
            err << "unknown option: " << arg << '\n';
            print_usage(err);
            return kExitUsage;
        }
    }
    // With only options and no command, the usage goes to standard error and nothing passes
    // through finish.
    if (i >= argv.size()) {
        print_usage(err);
        return kExitUsage;
    }
    const std::string& name = argv[i];
    // The command receives the words after its name untouched; it handles its own options and
    // "--".
    const std::vector<std::string> args(argv.begin() + static_cast<long>(i) + 1, argv.end());
    if (name == "help") return finish(run_help(args, out, err), out, err);
    const Command* command = find_command(name);
    if (command == nullptr) {
        err << "unknown command: " << name << '\n';
        print_usage(err);
        return kExitUsage;
    }
    // A command's own --help is answered before any state or folders are set up.
    if (asks_for_help(args)) {
        print_command_help(out, name);
        return finish(kExitOk, out, err);
    }
    // The base folder stays empty unless given, and the folder choice then falls back on the
    // program's folder or the user's folders.
    Context ctx{AppState{}, out, err, in};
    ctx.state.paths.set_folders(choose_data_folders(
        std::filesystem::u8path(program_dir), std::filesystem::u8path(base_dir), user_folders_from_environment()));
    return finish(command->run(ctx, args), out, err);
}

} // namespace mirvane::cli
