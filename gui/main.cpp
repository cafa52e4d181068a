/*
 * Starts the program. A window-less QCoreApplication answers --help and --version first; then the
 * GUI application parses the launch options, picks the data folders and runs the main window with
 * Qt prompts and the desktop browser. The state, prompts and browser live on main's stack,
 * declared before the window, so they outlive it.
 */
#include "core/project/data_folders.h"
#include "gui/app/launch_options.h"
#include "gui/app/main_window.h"
#include "gui/widgets/browser.h"
#include "gui/widgets/gui_context.h"
#include "gui/widgets/prompts.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

// Prints what the command line asked for and gives the exit code; a failed
// write to standard output fails the run.
int answer(const mirvane::gui::LaunchOptions& options)
{
    // Success output goes to stdout, and the output of any non-zero exit code goes to stderr.
    std::FILE* stream = *options.exit_code == 0 ? stdout : stderr;
    const QByteArray text = options.output.toLocal8Bit();
    const bool written = std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream) ==
                             static_cast<std::size_t>(text.size()) &&
                         std::fflush(stream) == 0;
    // Only a failed stdout write changes the exit code, to 1; a failed stderr write is ignored.
    if (!written && stream == stdout) {
        std::perror("mirvane: cannot write to standard output");
        return 1;
    }
    return *options.exit_code;
}

} // namespace

int main(int argc, char** argv)
{
    mirvane::gui::set_application_identity();
    {
        // --help and --version need no window system.
        QCoreApplication probe(argc, argv);
        // The probe is destroyed at the closing brace, before QApplication is created, since Qt
        // allows one application object at a time.
        const auto early = mirvane::gui::answer_help_or_version(QCoreApplication::arguments());
        if (early.exit_code) return answer(early);
    }
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(app_icon); // the icon's resource lives in the static GUI library
    const auto options = mirvane::gui::parse_launch_options(QApplication::arguments());
    // Any other option answered on the command line, or a bad one, exits before a window is shown.
    if (options.exit_code) return answer(options);
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("example.talvenor.Mirvane"), QIcon(QStringLiteral(":/app/icon.svg"))));

    mirvane::AppState state;
    // The data folders are chosen from the executable's folder, options.base_dir and the user
    // folders given by the environment.
    state.paths.set_folders(mirvane::choose_data_folders(mirvane::gui::fspath(QApplication::applicationDirPath()),
                                                         mirvane::gui::fspath(options.base_dir),
                                                         mirvane::user_folders_from_environment()));
    state.web_base = options.web_base.toStdString();
    mirvane::gui::QtPrompts prompts;
    mirvane::gui::DesktopBrowser browser;

    mirvane::gui::MainWindow window(state, prompts, browser);
    window.show();
    // The event loop runs until the main window closes, and its result is the exit code.
    return app.exec();
}
