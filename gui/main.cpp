#include "app/launch_options.h"
#include "app/main_window.h"
#include "common/browser.h"
#include "common/gui_context.h"
#include "common/prompts.h"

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

    mirvane::gui::TFMirvaneFirmWare window(state, prompts, browser);
    window.show();
    return app.exec();
}
