#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <sys/wait.h>

namespace mirvane::test {
namespace {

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
    TempDir capture;
    std::string command = quote(MIRVANE_CLI_PATH);
    for (const auto& a : args)
        command += " " + quote(a);
    command += " </dev/null >" + quote((capture / "out").string()) + " 2>" + quote((capture / "err").string());
    const int status = std::system(command.c_str());
    CliResult result;
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read_text(capture / "out");
    result.err = read_text(capture / "err");
    return result;
}

} // namespace mirvane::test
