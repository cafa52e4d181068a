#pragma once

#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/widgets/config_dialog.h"

#include <QApplication>
#include <QTimer>

namespace mirvane::test {

// The main window and every dialog, each shown once; `check` sees each on
// screen. Each dialog is opened as the program opens it, so what it does
// before showing runs too.
template <typename Check> void show_every_form(gui::MainWindow& window, Check check)
{
    window.show();
    QApplication::processEvents();
    check(static_cast<QWidget*>(&window));
    window.dialogs().build_all();
    for (gui::ConfigDialog* dialog : window.dialogs().built()) {
        QTimer::singleShot(0, dialog, [dialog, &check] {
            QApplication::processEvents();
            check(static_cast<QWidget*>(dialog));
            dialog->reject();
        });
        dialog->exec();
    }
}

} // namespace mirvane::test
