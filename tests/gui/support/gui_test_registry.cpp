#include "tests/gui/support/gui_test_registry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace mirvane::test {

namespace {

// Built on first use: registrations run during static initialisation, in no
// fixed order across files.
std::map<std::string, GuiTestRunner>& registry()
{
    static std::map<std::string, GuiTestRunner> runners;
    return runners;
}

} // namespace

bool register_gui_test(const char* source_file, GuiTestRunner runner)
{
    const std::string name = std::filesystem::path(source_file).stem().string();
    if (!registry().emplace(name, runner).second) {
        std::fprintf(stderr, "two GUI tests are named %s\n", name.c_str());
        std::abort();
    }
    return true;
}

int run_named_gui_test(int argc, char** argv)
{
    const auto runner = argc > 1 ? registry().find(argv[1]) : registry().end();
    if (runner == registry().end()) {
        std::fprintf(stderr, "Usage: %s TEST [QtTest options]\nTests:\n", argc > 0 ? argv[0] : "gui_tests");
        for (const auto& [name, run] : registry())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test sees the program name followed by its own options.
    argv[1] = argv[0];
    return runner->second(argc - 1, argv + 1);
}

} // namespace mirvane::test
