#include "gui/app/launch_options.h"

#include "core/project/app_state.h"

namespace mirvane::gui {

LaunchOptions parse_launch_options(const QStringList& arguments, const QString& application_dir)
{
    LaunchOptions options;
    options.base_dir = application_dir;
    options.web_base = qEnvironmentVariable("MIRVANE_WEB_BASE", QString::fromLatin1(Default_Web_Base));
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--base-dir"))
            options.base_dir = arguments[++i];
        else if (arguments[i] == QLatin1String("--web-base"))
            options.web_base = arguments[++i];
    }
    return options;
}

} // namespace mirvane::gui
