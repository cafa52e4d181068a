/*
 * Hands a web address to the desktop's default URL handler.
 */
#include "gui/widgets/browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace mirvane::gui {

void DesktopBrowser::open(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace mirvane::gui
