#include "gui/widgets/icons/app_icons.h"

#include <QHash>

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
    // One icon per name for the whole run: parsing an SVG costs more than
    // anything else the main window does at start, and many buttons share one.
    static QHash<QString, QIcon> loaded;
    const QString key = QLatin1String(name);
    auto it = loaded.find(key);
    if (it == loaded.end()) it = loaded.insert(key, QIcon(QStringLiteral(":/icons/%1.svg").arg(key)));
    return *it;
}

} // namespace mirvane::gui
