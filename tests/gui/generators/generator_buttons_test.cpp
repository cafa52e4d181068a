/*
 * Checks that the main window's hidden generator buttons start their actions for the open project.
 * Each button is looked up by name, must be invisible, and is clicked from code; the recorded
 * error or the file written then shows that its action ran. The PROFINET button goes through the
 * window's own GSDML file-name dialog, which is answered from a zero-delay timer while it runs
 * modally.
 */
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/generators/gsdml_file_name_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace mirvane;

// The main window's hidden generator buttons reach their actions.
class GeneratorButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void hiddenButtonsGenerateForTheOpenProject()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        f.open_project("P");
        // A failing QVERIFY2 inside this lambda leaves only the lambda: the click is skipped but
        // the test goes on.
        const auto click = [&](const char* name) {
            auto* button = test::child<gui::FlatButton>(&window, name);
            QVERIFY2(button, name);
            QVERIFY(!button->isVisible());
            button->click();
        };

        click("Btn_PROFIBUS_GSD");
        QCOMPARE(f.prompts.texts("error"), QStringList{f.ctx.msg(1104)});

        // The two queued names are used in click order: the MIB button takes a.mib and the EDS
        // button takes a.eds.
        f.prompts.file_names = {gui::qpath(f.state.project.dir / "a.mib"), gui::qpath(f.state.project.dir / "a.eds")};
        click("Btn_SNMP_MIB");
        click("Btn_CANopen_EDS");
        QVERIFY(std::filesystem::is_regular_file(f.state.project.dir / "a.mib"));
        QVERIFY(std::filesystem::is_regular_file(f.state.project.dir / "a.eds"));

        // The window's dialog set already holds the dialog, so the timer can reach it before the
        // click opens it.
        gui::GsdmlFileNameDialog* dialog = &window.dialogs().gsdml_file_name();
        QVERIFY(dialog);
        QTimer::singleShot(0, [dialog] {
            test::child<QLineEdit>(dialog, "E_XML_User")->setText(QStringLiteral("x"));
            test::child<QPushButton>(dialog, "Btn_OK")->click();
        });
        f.prompts.file_names = {gui::qpath(f.state.project.dir / "any.xml")};
        click("Btn_PROFINET_XML");
        // Only the first 31 characters, up to "_x-", are compared, because the window's dialog is
        // given no fixed time and the date part after them varies.
        QCOMPARE(dialog->composed_name.left(31), QStringLiteral("GSDML-V2.31-Talvenor-HD40377_x-"));
        // The file is written into the project folder under the composed name, not as any.xml.
        QVERIFY(std::filesystem::is_regular_file(f.state.project.dir / gui::fspath(dialog->composed_name)));
    }
};

MIRVANE_GUI_TEST(GeneratorButtonsTest);
#include "generator_buttons_test.moc"
