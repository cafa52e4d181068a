#include "gui/widgets/icons/app_icons.h"

// The icons live in a static library, so their resource must be registered by
// hand before the first use (outside any namespace, as Qt requires).
static void register_icon_resource()
{
    Q_INIT_RESOURCE(icons);
}

namespace mirvane::gui {

QIcon app_icon(const char* name)
{
    static const bool registered = (register_icon_resource(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

} // namespace mirvane::gui
