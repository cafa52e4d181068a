/*
 * Tests the open-project dialog through the main window. The dialog lists the visible subfolders
 * of the projects folder, sorted without regard to case. The tests cover preselection, three ways
 * of choosing a folder, Cancel, and an empty list. Each test prepares folders in projects_dir,
 * starts the harness, and hands test::while_shown the steps to run while the dialog is up. It then
 * shows the dialog with Btn_Open and checks the opened project, the settings and the status lines.
 * The local items helper turns the list widget into plain strings so whole lists can be compared.
 */
#include "gui/app/open_project_dialog.h"
#include "tests/gui/app/main_window_harness.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QListWidget>

using namespace mirvane;
using test::MainWindowHarness;

namespace {

// Collects the item texts in display order, which lets a test compare order as well as content.
QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class OpenConfDialogTest : public QObject {
    Q_OBJECT
private slots:
    void dialogLayoutAndTexts()
    {
        MainWindowHarness h;
        auto* dialog = &h.start().dialogs().open_project();
        QCOMPARE(dialog->objectName(), QStringLiteral("FOpenConf"));
        QCOMPARE(dialog->size(), QSize(377, 351));
        QCOMPARE(dialog->windowTitle(), h.msg(200));
        QCOMPARE(test::child<QLabel>(dialog, "L_SW_Desc")->text(), h.msg(201));
        QCOMPARE(test::child<QLabel>(dialog, "Label1")->text(), h.msg(202));
        QCOMPARE(test::child<QPushButton>(dialog, "Btn_OK")->text(), h.msg(203));
        QCOMPARE(test::child<QPushButton>(dialog, "Btn_Cancel")->text(), h.msg(204));
        QCOMPARE(test::child<QListWidget>(dialog, "ListBox1")->toolTip(), h.msg(205));
        QCOMPARE(test::child<QPushButton>(dialog, "Btn_OK")->toolTip(), h.msg(206));
        QCOMPARE(test::child<QPushButton>(dialog, "Btn_Cancel")->toolTip(), h.msg(207));
        QCOMPARE(test::child<QListWidget>(dialog, "ListBox1")->selectionMode(), QAbstractItemView::SingleSelection);
    }

    // The open project is preselected whatever the case of its name; else the first folder.
    void preselection_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("selected");
        QTest::newRow("none open") << QString() << QStringLiteral("alpha");
        QTest::newRow("open project") << QStringLiteral("gamma") << QStringLiteral("gamma");
        QTest::newRow("other case") << QStringLiteral("BETA") << QStringLiteral("Beta");
        QTest::newRow("not in the list") << QStringLiteral("deleted") << QStringLiteral("alpha");
    }
    void preselection()
    {
        QFETCH(QString, open);
        QFETCH(QString, selected);
        MainWindowHarness h;
        // The ".hidden" folder and the file.xml file are both left out of the list. The other
        // three come out as alpha, Beta, gamma, sorted without regard to case.
        for (const char* name : {"gamma", "Beta", "alpha", ".hidden"})
            std::filesystem::create_directory(h.state.paths.projects_dir / name);
        test::write_text(h.state.paths.projects_dir / "file.xml", "x");
        auto& window = h.start();
        // The project directory is set after start() and before the showing, so the dialog sees it
        // as the open project. In the "deleted" row the path does not exist on disk.
        if (!open.isEmpty()) h.state.project.dir = h.state.paths.projects_dir / gui::sstr(open);
        auto* dialog = &window.dialogs().open_project();

        QStringList listed;
        QString current;
        test::while_shown(dialog, [&] {
            listed = items(test::child<QListWidget>(dialog, "ListBox1"));
            // The current item may be null, which is recorded as an empty string.
            current = test::child<QListWidget>(dialog, "ListBox1")->currentItem()
                          ? test::child<QListWidget>(dialog, "ListBox1")->currentItem()->text()
                          : QString();
        });
        h.click("Btn_Open");

        QCOMPARE(listed, (QStringList{"alpha", "Beta", "gamma"}));
        QCOMPARE(current, selected);
        // chosen_name already holds the preselected name when this showing ends.
        QCOMPARE(dialog->chosen_name, selected);
    }

    // The second folder is chosen by a click and OK, by a double click, or by the keyboard and Enter.
    void choosingAFolderOpensIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click and OK") << QStringLiteral("click");
        QTest::newRow("double click") << QStringLiteral("double click");
        QTest::newRow("arrow and Enter") << QStringLiteral("enter");
    }
    void choosingAFolderOpensIt()
    {
        QFETCH(QString, how);
        MainWindowHarness h;
        for (const char* name : {"alpha", "Beta"})
            std::filesystem::create_directory(h.state.paths.projects_dir / name);
        auto& window = h.start();
        auto* dialog = &window.dialogs().open_project();
        test::while_shown(dialog, [&] {
            QListWidget* list = test::child<QListWidget>(dialog, "ListBox1");
            // The centre of the second item is the point where the mouse steps click.
            const QPoint second = list->visualItemRect(list->item(1)).center();
            if (how == QLatin1String("enter")) {
                list->setFocus();
                // Down moves from the preselected first folder, alpha, to Beta.
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Return);
                // Returning here skips the mouse steps below.
                return;
            }
            // The single click selects Beta. It is then confirmed either by the double click or by
            // OK.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
            if (how == QLatin1String("double click"))
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
            else
                QTest::mouseClick(test::child<QPushButton>(dialog, "Btn_OK"), Qt::LeftButton);
        });
        h.click("Btn_Open");

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(h.state.settings.project_name, std::string("Beta"));
        QCOMPARE(h.state.project.dir, h.state.paths.projects_dir / "Beta");
        // The project's file paths are built inside the chosen folder.
        QCOMPARE(h.state.project.files.ethernetip_rules_file,
                 h.state.paths.projects_dir / "Beta" / "EtherNetIP_Master_Rules.xml");
        QCOMPARE(h.line(1), h.msg(11));
        QCOMPARE(h.line(2), QStringLiteral("Beta"));
    }

    void cancelChangesNothing()
    {
        MainWindowHarness h;
        std::filesystem::create_directory(h.state.paths.projects_dir / "alpha");
        h.start();
        // h.window is used because the reference returned by start() is not kept in this test.
        test::while_shown(&h.window->dialogs().open_project(), [&] {
            QTest::mouseClick(test::child<QPushButton>(&h.window->dialogs().open_project(), "Btn_Cancel"),
                              Qt::LeftButton);
        });
        h.click("Btn_Open");
        QVERIFY(!h.state.project.is_open());
        // The remembered project name stays empty.
        QCOMPARE(h.state.settings.project_name, std::string());
        QCOMPARE(h.line(1), h.msg(9));
    }

    // With no folders the first confirmation opens nothing; later the
    // dialog still returns its earlier choice.
    void emptyListKeepsTheEarlierChoice()
    {
        MainWindowHarness h;
        auto& window = h.start();
        auto* dialog = &window.dialogs().open_project();
        // Each confirm() shows the dialog, clicks OK on whatever is preselected, and waits for the
        // showing to end.
        const auto confirm = [&] {
            test::while_shown(dialog,
                              [&] { QTest::mouseClick(test::child<QPushButton>(dialog, "Btn_OK"), Qt::LeftButton); });
            h.click("Btn_Open");
        };

        // With no folders at all, OK opens nothing: both status lines show their no-project
        // messages, 9 and 10.
        confirm();
        QVERIFY(!h.state.project.is_open());
        QCOMPARE(h.line(1), h.msg(9));
        QCOMPARE(h.line(2), h.msg(10));

        std::filesystem::create_directory(h.state.paths.projects_dir / "Plant");
        // Plant is now the only folder, so it is preselected and opened.
        confirm();
        QCOMPARE(h.line(2), QStringLiteral("Plant"));

        // After Plant is removed the list is empty. The project directory still points at Plant,
        // because OK on an empty list keeps the earlier choice.
        std::filesystem::remove(h.state.paths.projects_dir / "Plant");
        confirm();
        QCOMPARE(test::child<QListWidget>(dialog, "ListBox1")->count(), 0);
        QCOMPARE(h.state.project.dir, h.state.paths.projects_dir / "Plant");
    }
};

MIRVANE_GUI_TEST(OpenConfDialogTest);
#include "open_project_dialog_test.moc"
