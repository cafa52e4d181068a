/*
 * Runs the built CLI through the shell with std::system. Standard input comes from a file in a
 * temporary folder, and standard output and standard error go to files there, which are then read
 * back into a CliResult. Every argument, environment value and path is single-quoted so the shell
 * passes it unchanged.
 */
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <sys/wait.h>

namespace mirvane::test {
namespace {

// Wraps the text in single quotes and turns each embedded quote into '\'' (close the quote, add an
// escaped quote, reopen). For example, it's becomes 'it'\''s'.
std::string quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

CliResult run_cli(const std::vector<std::string>& args)
{
    return run_cli(args, CliRun{});
}

CliResult run_cli(const std::vector<std::string>& args, const CliRun& how)
{
    TempDir capture;
    write_text(capture / "in", how.input);
    std::string command;
    for (const auto& [name, value] : how.env)
        command += name + "=" + quote(value) + " ";
    command += quote(how.program.empty() ? std::string(MIRVANE_CLI_PATH) : how.program);
    for (const auto& a : args)
        command += " " + quote(a);
    command += " <" + quote((capture / "in").string());
    // A custom redirect is passed to the shell as written, unquoted, so forms such as ">&-" act as
    // redirections.
    command += how.stdout_redirect.empty() ? " >" + quote((capture / "out").string()) : " " + how.stdout_redirect;
    command += " 2>" + quote((capture / "err").string());
    const int status = std::system(command.c_str());
    CliResult result;
    // The result is -1 when the process did not exit normally, for example when a signal killed
    // it.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::error_code ec;
    // The out file exists only when standard output was captured. With a custom redirect, `out`
    // stays empty, and the error_code overload keeps the existence test from throwing.
    if (std::filesystem::exists(capture / "out", ec)) result.out = read_text(capture / "out");
    result.err = read_text(capture / "err");
    return result;
}

} // namespace mirvane::test
