#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace mirvane::test {

// All GUI tests share one executable; each test file registers how to run
// its test class under the file's name, and CTest starts one process per
// file (`gui_tests <file name> [QtTest options]`), as if each had a main.
using GuiTestRunner = int (*)(int argc, char** argv);

// Registers `runner` under the name of `source_file` without folder or extension.
bool register_gui_test(const char* source_file, GuiTestRunner runner);

// Runs the test named by argv[1], passing it the remaining arguments. With
// no name or an unknown one, lists the names and returns 2.
int run_named_gui_test(int argc, char** argv);

// What QTEST_MAIN and QTEST_GUILESS_MAIN do, for application class `App`.
template <typename TestClass, typename App> int run_test_class(int argc, char** argv)
{
    App app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace mirvane::test

// In place of QTEST_MAIN, QTEST_GUILESS_MAIN and a test's own main function.
#define MIRVANE_GUI_TEST_RUNNER(runner)                                                                                \
    [[maybe_unused]] static const bool registered_gui_test = mirvane::test::register_gui_test(__FILE__, runner)
#define MIRVANE_GUI_TEST(TestClass) MIRVANE_GUI_TEST_RUNNER((&mirvane::test::run_test_class<TestClass, QApplication>))
#define MIRVANE_GUILESS_TEST(TestClass)                                                                                \
    MIRVANE_GUI_TEST_RUNNER((&mirvane::test::run_test_class<TestClass, QCoreApplication>))
