#include "core/project/app_state.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// A remembered name that would lead out of PROJECTS opens nothing, even when
// the folder it names exists; the name itself is kept for the settings file.
TEST(RememberedProject, NeverOpensAFolderOutsideProjects)
{
    test::TempDir dir;
    AppState state;
    state.paths.set_base_dir(dir.path());
    state.paths.create_folders();
    std::filesystem::create_directories(state.paths.projects_dir / "Plant" / "Sub");

    const std::string outside = (dir.path() / "MASTER").string();
    for (const std::string& name :
         {std::string(".."), std::string("../MASTER"), std::string("Plant/Sub"), std::string("."), outside}) {
        SCOPED_TRACE(name);
        state.settings.project_name = name;
        state.open_remembered_project();
        EXPECT_FALSE(state.project.is_open());
        EXPECT_EQ(state.settings.project_name, name);
    }
}

} // namespace
