#pragma once

#include "core/project/settings_file.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace mirvane::test {

// A fresh base folder and the main window started over it. Settings written
// with remember() before start() are what the window reads.
struct MainWindowHarness : GuiFixture {
    std::unique_ptr<gui::MainWindow> window;

    void remember(const Settings& settings) { write_settings(settings, state.paths.base_dir); }

    gui::MainWindow& start()
    {
        window = std::make_unique<gui::MainWindow>(state, prompts, browser);
        return *window;
    }

    gui::FlatButton* button(const char* name) { return child<gui::FlatButton>(window.get(), name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Clicks `name` (hidden or not) and cancels every modal dialog that opens meanwhile.
    void click_cancelling_dialogs(const char* name)
    {
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        closer.start();
        button(name)->click();
    }
    QString line(int number) const
    {
        return (number == 1 ? test::child<QLabel>(window.get(), "L_Name_Conf")
                            : test::child<QLabel>(window.get(), "L_Name_Conf_L2"))
            ->text();
    }
    QString msg(int index) const { return ctx.msg(index); }
    std::string settings_file() const { return read_text(base / kSettingsFileName); }
};

// Runs `act` inside the next modal run of `dialog` (after its exec() has
// shown it), then cancels the dialog if `act` left it open.
template <typename Act> void while_shown(QDialog* dialog, Act act)
{
    QTimer::singleShot(0, dialog, [dialog, act] {
        act();
        if (dialog->isVisible()) dialog->reject();
    });
}

} // namespace mirvane::test
