// The keys of a table editor: shortcuts of the row buttons (named in their
// hints, never taking a cell editor's own copy and paste) and Ctrl+Tab /
// Ctrl+Shift+Tab out of a table, a cell in edit or not.
#include "core/editors/canopen_pdo.h"
#include "core/slaves/ethernetip_rules.h"
#include "core/slaves/slave_table_editor.h"
#include "gui/tables/rule_table_view.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

using namespace mirvane;

namespace {

// Each test builds its own Editor, so focus, edit state and copied rows never carry over from one
// test to the next.
struct Editor : test::ShownEditor {
    explicit Editor(TableEditorSpec spec) : ShownEditor(std::move(spec), true) {}
    // The grid of table t is looked up on every call. The default 0 is the first table, and it is
    // the only table of the slave editor.
    gui::RuleTableView* view(int t = 0) { return test::grid(d, t); }

    // Opens the editor of cell (row, column) of table t and types `text` into it.
    QLineEdit* type_into(int t, int row, int column, const QString& text)
    {
        // The cell editor is found only as the focused widget, so the view takes focus before
        // edit(). If no QLineEdit ends up with focus, nothing is typed and null is returned, which
        // callers catch with QVERIFY.
        view(t)->setFocus();
        view(t)->set_current_cell(row, column);
        view(t)->edit(view(t)->currentIndex());
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (line) line->setText(text);
        return line;
    }
};

// Gives an empty name when nothing has focus, so a comparison with an expected object name fails
// cleanly instead of dereferencing null.
QString focused_name()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

} // namespace

class TableEditorKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Each row button's tooltip must name the exact key that presses it, so what the hint says and
    // what the key does cannot drift apart.
    void rowButtonHintsNameTheirKeys()
    {
        Editor e(slave_table_editor_spec());
        const std::pair<const char*, const char*> hints[] = {
            {"Btn_DelRow", "Delete the Selected Row in the table (Ctrl+Del)"},
            {"Btn_InsRow", "Insert a Row in the Table (Ctrl+Ins)"},
            {"Btn_CopyRow", "Copy all Fields of the Selected Row (Ctrl+Shift+C)"},
            {"Btn_PasteRow", "Paste the Copied Fields in the Selected Row (Ctrl+Shift+V)"},
        };
        for (const auto& [name, hint] : hints)
            QCOMPARE(test::button(e.d, name)->toolTip(), QString::fromLatin1(hint));
        QCOMPARE(test::button(e.d, "Btn_OK")->toolTip(),
                 QStringLiteral("Confirm and save the EtherNet/IP Slaves List"));
    }

    void rowKeysActOnTheCurrentRow()
    {
        Editor e(slave_table_editor_spec());
        e.d.set_cell(0, 1, SlaveIpAddress, "10.0.0.1");
        e.d.set_cell(0, 2, SlaveIpAddress, "10.0.0.2");
        gui::RuleTableView* view = e.view();
        view->setFocus();

        view->set_current_cell(1, SlaveMnemonic);
        // A key presses its button visibly: the button acts a moment later.
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // QTRY waits for the delayed button action; a plain check would run before the button has
        // acted.
        QTRY_VERIFY(e.d.session().copied(0));
        view->set_current_cell(4, SlaveMnemonic);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(e.d.table(0).cell(4, SlaveIpAddress), std::string("10.0.0.1"));

        view->set_current_cell(1, SlaveMnemonic);
        QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);
        // The current cell stays on row 1 after Ctrl+Ins, which is why the following Ctrl+Del asks
        // about row number 1.
        QTRY_COMPARE(e.d.table(0).cell(2, SlaveIpAddress), std::string("10.0.0.1"));
        QCOMPARE(e.d.table(0).cell(1, SlaveIpAddress), std::string());

        QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier); // Yes to the question
        QTRY_COMPARE(e.f.prompts.texts("question"),
                     QStringList{QStringLiteral("Are you sure to delete the Row number 1")});
        QCOMPARE(e.d.table(0).cell(1, SlaveIpAddress), std::string("10.0.0.1"));
    }

    // Plain Ctrl+C and Ctrl+V act only on the text of the open cell editor. The row is not copied
    // and the cell stays in edit.
    void aCellEditorKeepsItsOwnCopyAndPaste()
    {
        Editor e(slave_table_editor_spec());
        QLineEdit* line = e.type_into(0, 1, SlaveMnemonic, QStringLiteral("press"));
        QVERIFY(line);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("press"));
        // Moving the cursor to the end without a selection makes the paste add to "press" instead
        // of replacing the selected text, which gives "presspress".
        line->end(false);
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line->text(), QStringLiteral("presspress"));
        QVERIFY(!e.d.session().copied(0));
        QVERIFY(e.view()->editing());

        // The row's own key commits what was typed, then copies the row.
        QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(e.d.session().copied(0));
        QCOMPARE(e.d.table(0).cell(1, SlaveMnemonic), std::string("presspress"));
    }

    // Four cases cover both directions, each from a view with focus and from a cell in edit.
    // Forward always ends on Btn_OK and backward on Btn_Map, and a cell left while in edit keeps
    // what was typed.
    void ctrlTabLeavesATableEitherWayWhateverTheCellState()
    {
        struct Case {
            const char* name;
            bool editing;
            bool forward;
            QString lands_on;
        };
        const Case cases[] = {
            {"forwards", false, true, "Btn_OK"},
            {"forwards from a cell in edit", true, true, "Btn_OK"},
            {"backwards", false, false, "Btn_Map"},
            {"backwards from a cell in edit", true, false, "Btn_Map"},
        };
        // A fresh Editor for each case, so focus and edit state from one case cannot change where
        // the next one lands.
        for (const Case& c : cases) {
            Editor e(slave_table_editor_spec());
            if (c.editing) {
                QVERIFY(e.type_into(0, 1, SlaveMnemonic, QStringLiteral("typed")));
            } else {
                e.view()->setFocus();
            }
            // The key is sent to whatever has focus: the QLineEdit when a cell is in edit,
            // otherwise the view.
            QWidget* from = QApplication::focusWidget();
            if (c.forward)
                QTest::keyClick(from, Qt::Key_Tab, Qt::ControlModifier);
            else
                QTest::keyClick(from, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(focused_name(), c.lands_on);
            QVERIFY2(!e.view()->editing(), c.name);
            // Leaving the table by the key commits the typed text instead of dropping it.
            if (c.editing) QCOMPARE(e.d.table(0).cell(1, SlaveMnemonic), std::string("typed"));
        }
    }

    // The PDO editor has two tables on tabs. The test edits table 1 on tab 1, leaves with Ctrl+Tab
    // and comes back with Ctrl+Shift+Tab, which lands on the widget named sgb. The value "7" stays
    // committed in table 1.
    void ctrlShiftTabFromTheBandReturnsToTheTableOfTheActiveTab()
    {
        Editor e(pdo_editor_spec());
        test::tabs(e.d)->setCurrentIndex(1);
        QVERIFY(e.type_into(1, 1, PDO_COB_ID, QStringLiteral("7")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(focused_name(), QStringLiteral("Btn_OK"));
        QCOMPARE(test::tabs(e.d)->currentIndex(), 1); // Ctrl+Tab no longer turns the tabs
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(focused_name(), QStringLiteral("sgb"));
        QCOMPARE(e.d.table(1).cell(1, PDO_COB_ID), std::string("7"));
    }
};

MIRVANE_GUI_TEST(TableEditorKeysTest);
#include "table_editor_keys_test.moc"
