// One start-up for the start-up benchmark: builds either the configurator's
// main window (in a throw-away base folder) or a bare Qt Widgets window
// with one label,
// shows it, and at its first paint writes "painted" to standard output and
// quits. The benchmark times the whole process from outside.
#include "gui/app/main_window.h"
#include "gui/widgets/browser.h"
#include "gui/widgets/gui_context.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/prompts.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Reports the first paint of the watched window, then ends the event loop.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    QApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

class NoBrowser : public mirvane::gui::Browser {
public:
    void open(const QString&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    FirstPaint first_paint;

    if (bare) {
        // One line of text in the font every form of the program uses, so
        // both windows pay Qt's one-time font set-up for it.
        QWidget window;
        window.resize(700, 500);
        window.setFont(mirvane::gui::style::verdana(11));
        QLabel label(QStringLiteral("Converter"), &window);
        window.installEventFilter(&first_paint);
        window.show();
        return app.exec();
    }

    QTemporaryDir base;
    mirvane::AppState state;
    state.paths.set_base_dir(mirvane::gui::fspath(base.path()));
    state.web_base = "http://127.0.0.1:9"; // never the maker's site from a benchmark
    mirvane::gui::QtPrompts prompts;
    NoBrowser browser;
    mirvane::gui::MainWindow window(state, prompts, browser);
    window.installEventFilter(&first_paint);
    window.show();
    return app.exec();
}
