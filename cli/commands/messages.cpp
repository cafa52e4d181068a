/*
 * Prints the whole message table as a language file, or as a template with --template. Without
 * --language the built-in English texts fill the table. With it, the named language is loaded from
 * the language folders, and a failed load is exit 2 before anything is printed. The settings'
 * language is not consulted here.
 */
#include "cli/commands/commands.h"

#include "cli/commands/arguments.h"

#include "core/lang/language_file.h"

#include <ostream>

namespace mirvane::cli {

int run_messages(Context& ctx, const std::vector<std::string>& args)
{
    const ParsedArguments parsed = parse_arguments(args, {{"--language", true, true}, {"--template", false}});
    if (!parsed.ok() || !parsed.positional.empty()) {
        if (!parsed.ok()) ctx.err << parsed.error << '\n';
        ctx.err << "usage: mirvane-cli [--base-dir DIR] messages [--template] [--language NAME]\n";
        return kExitUsage;
    }
    std::string language = parsed.value("--language");
    MessageTable& table = ctx.state.messages;
    if (language.empty()) {
        table.fill_english();
    } else {
        if (const Status loaded = load_language(table, ctx.state.paths.language_dirs(), language); !loaded) {
            ctx.err << loaded.message << '\n';
            return kExitUsage;
        }
    }
    ctx.out << (parsed.has("--template") ? format_language_template(table) : format_language_file(table));
    return kExitOk;
}

} // namespace mirvane::cli
