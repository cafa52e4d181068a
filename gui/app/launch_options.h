#pragma once

#include <QString>
#include <QStringList>

namespace mirvane::gui {

// Command-line options of the configurator.
struct LaunchOptions {
    QString base_dir; // --base-dir DIR, else the executable's folder
    QString web_base; // --web-base URL, else MIRVANE_WEB_BASE, else the built-in address
};

LaunchOptions parse_launch_options(const QStringList& arguments, const QString& application_dir);

} // namespace mirvane::gui
