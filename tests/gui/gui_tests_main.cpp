/*
 * Hands the command line to the registry's named-test runner and returns its exit code.
 */
#include "tests/gui/support/gui_test_registry.h"

int main(int argc, char** argv)
{
    return mirvane::test::run_named_gui_test(argc, argv);
}
