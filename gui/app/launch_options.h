#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace mirvane::gui {

// Command-line options of the configurator.
struct LaunchOptions {
    QString base_dir; // --base-dir DIR; empty: the program's folder when writable, else the user's folders
    QString web_base; // --web-base URL, else MIRVANE_WEB_BASE, else the built-in address
    // Set when the program ends before any window: --help, --version or bad
    // arguments. `output` goes to standard output on success, else to
    // standard error.
    std::optional<int> exit_code;
    QString output;
};

// Name, version, organisation domain and desktop file name of the
// application; static, so it works before the application object exists.
void set_application_identity();

// Parses the arguments (the program's name first) with QCommandLineParser:
// "--opt=value", "--" and the standard --help/-h and --version.
LaunchOptions parse_launch_options(const QStringList& arguments);

// Only --help and --version, before the window system is needed; other
// arguments (Qt's own among them) are left for the full parse.
LaunchOptions answer_help_or_version(const QStringList& arguments);

} // namespace mirvane::gui
