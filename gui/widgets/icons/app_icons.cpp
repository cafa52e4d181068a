#include "gui/widgets/icons/app_icons.h"

#include "gui/widgets/icons/png_icon_engine.h"

#include <QDir>
#include <QHash>

#include <map>

// The icons live in a static library, so their resource must be registered by
// hand before the first use (outside any namespace, as Qt requires).
static void register_icon_resource()
{
    Q_INIT_RESOURCE(icons);
}

namespace mirvane::gui {
namespace {

// The files of each icon, <stem>-<width>.png, by stem and width. The folder
// is listed once: a filtered listing per icon costs as much as a window.
std::map<int, QString> icon_files(const QString& stem)
{
    static const QHash<QString, std::map<int, QString>> all = [] {
        QHash<QString, std::map<int, QString>> found;
        const QDir folder(QStringLiteral(":/icons"));
        for (const QString& file : folder.entryList(QDir::Files)) {
            const qsizetype dash = file.lastIndexOf(QLatin1Char('-'));
            if (dash < 0 || !file.endsWith(QStringLiteral(".png"))) continue;
            const int width = QStringView(file).sliced(dash + 1).chopped(4).toInt();
            found[file.left(dash)].emplace(width, folder.filePath(file));
        }
        return found;
    }();
    return all.value(stem);
}

} // namespace

QIcon app_icon(const char* name)
{
    static const bool registered = (register_icon_resource(), true);
    (void)registered;
    // One icon per name for the whole run, many buttons share one. Each icon
    // is a set of PNG files rendered from its SVG at the sizes it is drawn at
    // (drawing an SVG at start-up would cost more than the rest of the main
    // window), decoded only when drawn.
    static QHash<QString, QIcon> loaded;
    const QString key = QLatin1String(name);
    auto it = loaded.find(key);
    if (it != loaded.end()) return *it;
    return *loaded.insert(key, QIcon(new PngIconEngine(icon_files(key))));
}

} // namespace mirvane::gui
