#include "cli/cli.h"

#include <ostream>

namespace mirvane::cli {

void print_usage(std::ostream& err)
{
    err << "usage: mirvane-cli [--base-dir DIR] COMMAND [ARGS]\n\ncommands:\n";
    for (const Command& c : commands())
        err << "  " << c.name << ' ' << c.usage << '\n';
}

int run(const std::vector<std::string>& argv, const std::string& exe_dir, std::ostream& out, std::ostream& err)
{
    std::string base_dir = exe_dir;
    std::size_t i = 0;
    while (i < argv.size() && argv[i].rfind("--", 0) == 0) {
        if (argv[i] == "--base-dir" && i + 1 < argv.size()) {
            base_dir = argv[i + 1];
            i += 2;
        } else {
            err << "unknown option: " << argv[i] << '\n';
            print_usage(err);
            return kExitUsage;
        }
    }
    if (i >= argv.size()) {
        print_usage(err);
        return kExitUsage;
    }
    const std::string& name = argv[i];
    for (const Command& c : commands()) {
        if (name != c.name) continue;
        Context ctx{AppState{}, out, err};
        ctx.state.set_base_dir(std::filesystem::u8path(base_dir));
        const std::vector<std::string> args(argv.begin() + static_cast<long>(i) + 1, argv.end());
        return c.run(ctx, args);
    }
    err << "unknown command: " << name << '\n';
    print_usage(err);
    return kExitUsage;
}

} // namespace mirvane::cli
