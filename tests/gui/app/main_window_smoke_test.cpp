/*
 * Smoke check that building the main window over a fixture recreates a removed master folder and
 * titles the window with SW_Title.
 */
#include "app/main_window.h"
#include "gui_fixture.h"

#include <QtTest>

using namespace mirvane;

class MainWindowSmokeTest : public QObject {
    Q_OBJECT
private slots:
    void createsFoldersNextToTheProgram()
    {
        test::GuiFixture f;
        std::filesystem::remove(f.state.Master_Dir);
        gui::TFMirvaneFirmWare window(f.state, f.prompts, f.browser);
        QVERIFY(std::filesystem::is_directory(f.state.Master_Dir));
        QCOMPARE(window.windowTitle(), QString::fromLatin1(SW_Title));
    }
};

QTEST_MAIN(MainWindowSmokeTest)
#include "main_window_smoke_test.moc"
