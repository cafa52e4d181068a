#include "cli/commands/commands.h"

#include "core/lang/language_file.h"

#include <ostream>

namespace mirvane::cli {

int run_messages(Context& ctx, const std::vector<std::string>& args)
{
    std::string language;
    bool template_only = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--language" && i + 1 < args.size()) {
            language = args[++i];
        } else if (args[i] == "--template") {
            template_only = true;
        } else {
            ctx.err << "usage: mirvane-cli [--base-dir DIR] messages [--template] [--language NAME]\n";
            return kExitUsage;
        }
    }
    MessageTable& table = ctx.state.Lang_List;
    if (language.empty()) {
        table.fill_english();
    } else {
        Load_Language(table, ctx.state.Language_Dir, language);
    }
    ctx.out << (template_only ? format_language_template(table) : format_language_file(table));
    return kExitOk;
}

} // namespace mirvane::cli
