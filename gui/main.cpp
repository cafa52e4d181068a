#include "gui/app/launch_options.h"
#include "gui/app/main_window.h"
#include "gui/widgets/browser.h"
#include "gui/widgets/gui_context.h"
#include "gui/widgets/prompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const auto options = mirvane::gui::parse_launch_options(app.arguments(), QApplication::applicationDirPath());

    mirvane::AppState state;
    state.set_base_dir(mirvane::gui::fspath(options.base_dir));
    state.Web_Base = options.web_base.toStdString();
    mirvane::gui::QtPrompts prompts;
    mirvane::gui::DesktopBrowser browser;

    mirvane::gui::MainWindow window(state, prompts, browser);
    window.show();
    return app.exec();
}
