#include "cli/commands/commands.h"

#include "core/lang/language_file.h"

#include <ostream>

namespace mirvane::cli {

int run_messages(Context& ctx, const std::vector<std::string>& args)
{
    std::string language;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--language" && i + 1 < args.size()) {
            language = args[++i];
        } else {
            ctx.err << "usage: mirvane-cli [--base-dir DIR] messages [--language NAME]\n";
            return kExitUsage;
        }
    }
    MessageTable& table = ctx.state.Lang_List;
    if (language.empty()) {
        table.fill_english();
    } else {
        if (const Status loaded = Load_Language(table, ctx.state.Language_Dir, language); !loaded) {
            ctx.err << loaded.message << '\n';
            return kExitUsage;
        }
    }
    ctx.out << format_language_file(table);
    return kExitOk;
}

} // namespace mirvane::cli
