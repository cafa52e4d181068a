// Renders the main window and every dialog of the configurator to
// DIR/<objectName>.png, in a throw-away base folder with two sample projects;
// with LANGUAGE_DIR and NAME, in that language (its files copied in first).

#include "core/project/settings_file.h"
#include "core/slaves/ethernetip_rules.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/slaves/io_map_window.h"
#include "gui/widgets/browser.h"
#include "gui/widgets/config_dialog.h"
#include "gui/widgets/prompts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Screenshots never open a web page.
class NoBrowser final : public mirvane::gui::Browser {
public:
    void open(const QString&) override {}
};

// Showing the window and processing pending events lets layout and painting happen before grab()
// copies its pixels. The file name comes from objectName, so two windows with the same name
// overwrite one picture. Prints wrote or FAILED for each file and returns whether saving worked.
bool save_picture(QWidget* window, const QDir& out)
{
    window->show();
    QApplication::processEvents();
    const QString file = out.filePath(window->objectName() + QStringLiteral(".png"));
    const bool saved = window->grab().save(file);
    window->hide();
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}

// The I/O map window over a sample slave table (docs/io-map.png comes from here).
bool save_io_map_picture(mirvane::gui::GuiContext& ctx, const QDir& out)
{
    // The loop below fills rows 1 to 5 and columns 1 to 14, both counted from 1.
    mirvane::RuleTable table(mirvane::ethernetip_rules_table_spec());
    table.reset();
    const char* const rows[][5] = {{"10.0.0.11", "16", "8", "Conveyor", "Y"},
                                   {"10.0.0.12", "12", "4", "Press", "Y"},
                                   {"10.0.0.13", "24", "0", "Valve bank", "Y"},
                                   {"10.0.0.14", "8", "8", "Spare", "N"},
                                   {"10.0.0.15", "6", "12", "Robot cell", "Y"}};
    int r = 1;
    for (const auto& row : rows) {
        const std::vector<std::string> values = {row[4], row[0], "0", row[1], "0",       row[2],    "100",
                                                 "1",    "100",  "1", "101",  "Default", "Default", row[3]};
        // values is indexed from 0 while columns count from 1, hence c - 1.
        for (int c = 1; c <= 14; ++c)
            table.set_cell(r, c, values[static_cast<std::size_t>(c - 1)]);
        ++r;
    }
    const mirvane::SlaveLimits limits{64, 32};
    mirvane::gui::IoMapWindow window(ctx, table, limits, nullptr);
    return save_picture(&window, out);
}

} // namespace

int main(int argc, char** argv)
{
    // Unless the caller already chose a Qt platform, offscreen rendering is used so pictures can
    // be made without a display; this has to be set before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: mirvane-screenshots DIR [LANGUAGE_DIR NAME]\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // QTemporaryDir removes the base folder and everything written into it when main returns.
    QTemporaryDir base;
    if (!out.mkpath(QStringLiteral(".")) || !base.isValid()) {
        std::fprintf(stderr, "cannot create %s or a temporary folder\n", argv[1]);
        return 2;
    }

    mirvane::AppState state;
    state.paths.set_base_dir(mirvane::gui::fspath(base.path()));
    // Folders, sample projects and settings are all prepared before MainWindow is constructed
    // below.
    state.paths.create_folders();
    for (const char* name : {"Plant_North", "Plant_South"})
        std::filesystem::create_directories(state.paths.projects_dir / name / "bin");
    mirvane::Settings remembered;
    remembered.project_name = "Plant_North";
    // The language folder is copied recursively over language_dir; a copy error lands in ec and is
    // ignored.
    if (argc == 4) {
        std::error_code ec;
        std::filesystem::copy(
            mirvane::gui::fspath(QString::fromLocal8Bit(argv[2])), state.paths.language_dir,
            std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive, ec);
        remembered.language_name = QString::fromLocal8Bit(argv[3]).toStdString();
    }
    mirvane::write_settings(remembered, state.paths.base_dir);

    mirvane::gui::QtPrompts prompts;
    NoBrowser browser;
    mirvane::gui::MainWindow window(state, prompts, browser);

    bool ok = save_picture(&window, out);
    window.dialogs().build_all();
    // build_all creates every dialog so built() lists them all; save_picture sits left of && in
    // each update, so a failed save never skips later pictures, and the exit code is 1 if any one
    // failed.
    for (mirvane::gui::ConfigDialog* dialog : window.dialogs().built())
        ok = save_picture(dialog, out) && ok;
    // A separate GuiContext over the same state, prompts and browser feeds the I/O map window.
    mirvane::gui::GuiContext ctx{state, prompts, browser};
    ok = save_io_map_picture(ctx, out) && ok;
    return ok ? 0 : 1;
}
