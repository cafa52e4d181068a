// What a screen reader finds in every dialog: each control that takes the
// focus has a name, tables have names and their cells carry the column
// header, the web links take the focus and open with Enter.
#include "core/project/settings_file.h"
#include "gui/app/about_dialog.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/params/parameters_dialog.h"
#include "gui/tables/table_editor_dialog.h"
#include "gui/widgets/config_dialog.h"
#include "tests/gui/support/every_form.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace mirvane;

namespace {

// Tags a node for the failure message with its object name, its numeric role and, for a table
// cell, the cell's row and column.
QString describe(QAccessibleInterface* node)
{
    QObject* object = node->object();
    QString name = object ? object->objectName() : QString();
    for (QObject* o = object; name.isEmpty() && o; o = o->parent())
        name = o->objectName() + QStringLiteral(" (inside)");
    QString where;
    if (QAccessibleTableCellInterface* cell = node->tableCellInterface())
        where = QStringLiteral(" cell %1,%2").arg(cell->rowIndex()).arg(cell->columnIndex());
    return QStringLiteral("%1 role %2%3").arg(name).arg(int(node->role())).arg(where);
}

// Every focusable, visible node of the tree under `node` that has no name.
void unnamed(QAccessibleInterface* node, QStringList& out, int depth = 0)
{
    // Recursion stops at 40 levels below the starting node, and a null child ends its branch.
    if (!node || depth > 40) return;
    const QAccessible::State state = node->state();
    // An invisible node is pruned together with everything under it, so hidden controls are never
    // reported.
    if (state.invisible) return;
    const bool named = !node->text(QAccessible::Name).trimmed().isEmpty();
    // An image is reported when unnamed even though it takes no focus; a name made only of spaces
    // counts as missing.
    if ((state.focusable || node->role() == QAccessible::Graphic) && !named) out << describe(node);
    for (int i = 0; i < node->childCount(); ++i)
        unnamed(node->child(i), out, depth + 1);
}

// Fixture whose settings remember a project folder named Plant, written before the main window is
// built so the window reads them when it starts.
struct Run : test::GuiFixture {
    QString msg(int index) const { return ctx.msg(index); }
    std::unique_ptr<gui::MainWindow> window;
    Run()
    {
        // create_directories also creates the Plant folder above bin.
        std::filesystem::create_directories(state.paths.projects_dir / "Plant" / "bin");
        Settings settings;
        settings.project_name = "Plant";
        write_settings(settings, state.paths.base_dir);
        window = std::make_unique<gui::MainWindow>(state, prompts, browser);
    }
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyFocusableControlHasAName()
    {
        Run run;
        QStringList missing;
        // Collects the unnamed nodes of each form, prefixed with the form's object name, so a
        // single run lists every gap across all forms.
        test::show_every_form(*run.window, [&](QWidget* form) {
            QStringList here;
            unnamed(QAccessible::queryAccessibleInterface(form), here);
            for (const QString& m : here)
                missing << form->objectName() + QStringLiteral(": ") + m;
        });
        // The test fails only after every form has been walked, with one missing name per line.
        if (!missing.isEmpty()) QFAIL(qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // The maker's links: reached with Tab, opened with Enter.
    void webLinksTakeTheFocusAndOpenWithEnter()
    {
        Run run;
        run.window->show();
        // The window must be active before focus and key events reach its children.
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        auto* link = run.window->findChild<QLabel*>(QStringLiteral("L_Talvenor"));
        // The link must accept Tab focus, or keyboard users could not reach it.
        QVERIFY(link->focusPolicy() & Qt::TabFocus);
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(run.browser.opened, QStringList{QStringLiteral("http://127.0.0.1:9/HOME/default.asp?frompg=SW40312")});

        gui::ConfigDialog& about = run.window->dialogs().about();
        // exec() blocks in its own event loop, so the checks are queued with a zero timer and run
        // once the dialog is up; the guard rejects the dialog on every way out of the lambda,
        // including the early return of a failed check, so exec() returns.
        QTimer::singleShot(0, &about, [&] {
            const auto close = qScopeGuard([&] { about.reject(); }); // also when a check fails
            auto* address = about.findChild<QLabel*>(QStringLiteral("Label4"));
            QVERIFY(address->focusPolicy() & Qt::TabFocus);
            address->setFocus(Qt::TabFocusReason);
            // The two links are tried with different keys: Return on the main window's link,
            // keypad Enter here.
            QTest::keyClick(address, Qt::Key_Enter);
        });
        about.exec();
        // One opening per link; the exact address was already compared for the first.
        QCOMPARE(run.browser.opened.size(), 2);
    }

    // Icon buttons say their hint, the address fields their label and byte,
    // and a cell of the slave table its column with its text.
    void namesFollowTheTextsOfTheLanguage()
    {
        Run run;
        // Reads the accessible name that a screen reader would announce for a widget.
        auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        run.window->show();
        // An icon button's accessible name is its hint text, message 13 for Btn_Opz.
        QCOMPARE(name(run.window->findChild<QWidget*>(QStringLiteral("Btn_Opz"))), run.msg(13));

        gui::ConfigDialog& parameters = run.window->dialogs().parameters();
        QTimer::singleShot(0, &parameters, [&] {
            const auto close = qScopeGuard([&] { parameters.reject(); }); // also when a check fails
            QCOMPARE(name(parameters.findChild<QWidget*>(QStringLiteral("E_EtherNetIP_Master_IP3"))),
                     run.msg(407) + QStringLiteral(" 3"));
            QCOMPARE(name(parameters.findChild<QWidget*>(QStringLiteral("E_DeviceNet_Slave_IDDevice"))), run.msg(544));
        });
        parameters.exec();

        gui::ConfigDialog& slaves = run.window->dialogs().slave_table();
        QTimer::singleShot(0, &slaves, [&] {
            const auto close = qScopeGuard([&] { slaves.reject(); }); // also when a check fails
            auto* table = slaves.findChild<QTableView*>(QStringLiteral("ACG"));
            QVERIFY(!name(table).isEmpty());
            // The view must expose a table interface, or the cell names below cannot be read.
            QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
            QVERIFY(cells);
            const int ip = 2; // N, Enable, IP Address, ...
            // Before any edit, the cell's name is the column header alone; after setData it
            // becomes header, colon, space and the cell text, as the next check traces with
            // 10.0.0.7.
            QCOMPARE(cells->cellAt(0, ip)->text(QAccessible::Name), run.msg(816));
            table->model()->setData(table->model()->index(0, ip), QStringLiteral("10.0.0.7"));
            QCOMPARE(cells->cellAt(0, ip)->text(QAccessible::Name), run.msg(816) + QStringLiteral(": 10.0.0.7"));
        });
        slaves.exec();
    }
};

MIRVANE_GUI_TEST(AccessibilityTest);
#include "accessibility_test.moc"
