#pragma once

#include "core/project/app_state.h"
#include "gui/widgets/gui_context.h"
#include "tests/gui/support/fake_prompts.h"
#include "tests/support/temp_dir.h"

#include <QWidget>

namespace mirvane::test {

// A fresh base folder, the program state over it and fake services: enough
// to build any dialog alone.
struct GuiFixture {
    TempDir base;
    AppState state;
    FakePrompts prompts;
    FakeBrowser browser;
    gui::GuiContext ctx{state, prompts, browser};

    GuiFixture()
    {
        state.paths.set_base_dir(base.path());
        state.paths.create_folders();
        state.web_base = "http://127.0.0.1:9";
    }

    // Creates and opens project `name` (folder and bin).
    void open_project(const std::string& name)
    {
        state.settings.project_name = name;
        std::filesystem::create_directories(state.paths.projects_dir / name / "bin");
        state.project.dir = state.paths.projects_dir / name;
        state.project.refresh_files();
    }
};

template <typename T> T* child(QObject* parent, const char* object_name)
{
    return parent->findChild<T*>(QString::fromLatin1(object_name));
}

} // namespace mirvane::test
