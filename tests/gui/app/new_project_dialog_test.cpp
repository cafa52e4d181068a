/*
 * Tests the new-project dialog through the main window: its layout and texts, the names it
 * refuses, Enter creating and opening a project, and the name field starting empty at each
 * showing. Each test builds a fresh MainWindowHarness and starts the window. It then hands
 * test::while_shown the steps to run while the dialog is up, and only then clicks Btn_New to show
 * it. Values read inside those steps are copied into locals, because the assertions run after the
 * showing has ended. Prompts, status lines, settings and the projects folder are inspected through
 * the harness afterwards.
 */
#include "gui/app/new_project_dialog.h"
#include "tests/gui/app/main_window_harness.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QLineEdit>

using namespace mirvane;
using test::MainWindowHarness;

class NewProjectDialogTest : public QObject {
    Q_OBJECT
private slots:
    void dialogLayoutAndTexts()
    {
        MainWindowHarness h;
        auto* dialog = &h.start().dialogs().new_project();
        QCOMPARE(dialog->objectName(), QStringLiteral("FNew_Project"));
        QCOMPARE(dialog->size(), QSize(331, 162));
        QCOMPARE(dialog->windowTitle(), h.msg(100));
        QCOMPARE(test::child<QLabel>(dialog, "L_SW_Code")->text(), QString::fromLatin1(kSwCode));
        QCOMPARE(test::child<QLabel>(dialog, "L_SW_Desc")->text(), h.msg(101));
        QCOMPARE(test::child<QLabel>(dialog, "Label1")->text(), h.msg(102));
        QCOMPARE(test::child<QPushButton>(dialog, "Btn_OK")->text(), h.msg(103));
        QCOMPARE(test::child<QPushButton>(dialog, "Btn_Cancel")->text(), h.msg(104));
        QCOMPARE(test::child<QLineEdit>(dialog, "E_New_Proj")->toolTip(), h.msg(108));
        QCOMPARE(test::child<QPushButton>(dialog, "Btn_OK")->toolTip(), h.msg(109));
        QCOMPARE(test::child<QPushButton>(dialog, "Btn_Cancel")->toolTip(), h.msg(110));
        // The expected rectangle takes the edit's own height, so only its position and width are
        // fixed by the test.
        QCOMPARE(test::child<QLineEdit>(dialog, "E_New_Proj")->geometry(),
                 QRect(16, 94, 297, test::child<QLineEdit>(dialog, "E_New_Proj")->height()));
    }

    // Each refused name leaves the dialog open with the name still typed and
    // nothing opened; Cancel then changes nothing.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("message");
        // An empty name gets message 107 and an existing folder gets 106. Every other refusal,
        // including a plain file with the same name, shares message 105.
        QTest::newRow("empty") << QString() << 107;
        QTest::newRow("existing folder") << QStringLiteral("Plant") << 106;
        QTest::newRow("a plain file of that name") << QStringLiteral("notes.txt") << 105;
        QTest::newRow("separator") << QStringLiteral("a/b") << 105;
        QTest::newRow("parent folder") << QStringLiteral("..") << 105;
        // The row relies on the file system refusing a single name of 300 characters.
        QTest::newRow("refused by the file system") << QString(300, QLatin1Char('x')) << 105;
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(int, message);
        MainWindowHarness h;
        // The folder and the plain file are made before start() so that the "existing folder" and
        // "plain file" rows collide with real entries.
        std::filesystem::create_directory(h.state.paths.projects_dir / "Plant");
        test::write_text(h.state.paths.projects_dir / "notes.txt", "x");
        auto& window = h.start();
        auto* dialog = &window.dialogs().new_project();
        // The entry count taken here lets the last check prove that no folder or file was left
        // behind, not even a partial one.
        const auto entries_before = std::distance(std::filesystem::directory_iterator(h.state.paths.projects_dir), {});

        bool stayed_open = false;
        QString left_in_edit;
        test::while_shown(dialog, [&] {
            QTest::keyClicks(test::child<QLineEdit>(dialog, "E_New_Proj"), name);
            QTest::mouseClick(test::child<QPushButton>(dialog, "Btn_OK"), Qt::LeftButton);
            // These are read between OK and Cancel, so they show the state right after the
            // refusal.
            stayed_open = dialog->isVisible();
            left_in_edit = test::child<QLineEdit>(dialog, "E_New_Proj")->text();
            // Cancel ends the showing, so the final result must be Rejected even though OK was
            // clicked first.
            QTest::mouseClick(test::child<QPushButton>(dialog, "Btn_Cancel"), Qt::LeftButton);
        });
        h.click("Btn_New");

        // Exactly one error prompt was shown, with the row's message. So OK reported the refusal
        // once and Cancel added nothing.
        QCOMPARE(h.prompts.texts("error"), QStringList{h.msg(message)});
        QVERIFY(stayed_open);
        QCOMPARE(left_in_edit, name);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!h.state.project.is_open());
        QCOMPARE(h.line(1), h.msg(9));
        QCOMPARE(std::distance(std::filesystem::directory_iterator(h.state.paths.projects_dir), {}), entries_before);
    }

    void enterCreatesAndOpensTheProject()
    {
        MainWindowHarness h;
        auto& window = h.start();
        auto* dialog = &window.dialogs().new_project();
        test::while_shown(dialog, [&] {
            QTest::keyClicks(test::child<QLineEdit>(dialog, "E_New_Proj"), QStringLiteral("Plant Nord"));
            // Return in the edit confirms the dialog without a click on Btn_OK.
            QTest::keyClick(test::child<QLineEdit>(dialog, "E_New_Proj"), Qt::Key_Return);
        });
        h.click("Btn_New");

        const auto dir = h.state.paths.projects_dir / "Plant Nord";
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // An accepted valid name raises no prompt of any kind.
        QVERIFY(h.prompts.shown.empty());
        QVERIFY(std::filesystem::is_directory(dir / "bin"));
        QCOMPARE(h.state.project.dir, dir);
        QCOMPARE(h.state.settings.project_name, std::string("Plant Nord"));
        QCOMPARE(h.state.project.files.par_gen_file, dir / "ParGen.xml");
        QCOMPARE(h.line(1), h.msg(11));
        QCOMPARE(h.line(2), QStringLiteral("Plant Nord"));
        // The new project gets a bin subfolder that starts out empty.
        QVERIFY(std::filesystem::is_empty(dir / "bin"));

        // The steps now run, and the new name is remembered at close.
        h.click_cancelling_dialogs("Btn_Prm_Gen");
        QVERIFY(h.prompts.texts("error").isEmpty());
        window.close();
        // Closing the window writes the settings. Reading them back from base_dir proves the name
        // survives to the next start.
        QCOMPARE(read_settings(h.state.paths.base_dir).project_name, std::string("Plant Nord"));
    }

    void eachShowingStartsWithAnEmptyName()
    {
        MainWindowHarness h;
        auto* dialog = &h.start().dialogs().new_project();
        // Text is left in the edit before the showing, so the test can see that showing the dialog
        // clears it.
        test::child<QLineEdit>(dialog, "E_New_Proj")->setText(QStringLiteral("left over"));
        QString shown_with;
        test::while_shown(dialog, [&] { shown_with = test::child<QLineEdit>(dialog, "E_New_Proj")->text(); });
        h.click("Btn_New");
        QCOMPARE(shown_with, QString());
        QVERIFY(h.prompts.shown.empty());
    }
};

MIRVANE_GUI_TEST(NewProjectDialogTest);
#include "new_project_dialog_test.moc"
