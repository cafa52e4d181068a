/*
 * Tests the same import as wired into the slave-table editor. The "Btn_Import_EDS" button of a
 * TableEditorDialog built from slave_table_editor_spec asks for the file, runs the chooser and
 * writes the chosen connection into the editor's "ACG" RuleTableView. Each test opens a session,
 * gets the chooser through eds_chooser_for, and queues the pick with pick_when_shown before
 * clicking, because the click blocks inside the modal chooser. The cases cover cell values as the
 * view shows them, where the cursor and cell editor end up, an import that writes nothing, and the
 * chooser that MainWindow's DialogSet shares.
 */
#include "core/slaves/ethernetip_rules.h"
#include "core/slaves/slave_table_editor.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/slaves/eds_connection_dialog.h"
#include "gui/slaves/eds_import_action.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace mirvane;

namespace {

// Once `chooser` is on the screen, picks its row `row` (0-based) and presses OK.
void pick_when_shown(gui::EdsConnectionDialog& chooser, int row)
{
    // Queued before the import click and run inside the chooser's exec loop; OK is clicked so the
    // button's own handling is exercised.
    QTimer::singleShot(0, &chooser, [&chooser, row] {
        QTRY_VERIFY(chooser.isVisible());
        test::child<QTableView>(&chooser, "ACG")->selectRow(row);
        QTest::mouseClick(test::child<QPushButton>(&chooser, "Btn_OK"), Qt::LeftButton);
    });
}

QString fixture_file(const char* name)
{
    return gui::qpath(test::fixture(std::string("eds/") + name));
}

// Columns 8 to 13 of a slave-table row as the view shows them.
QStringList connection_cells(const QAbstractItemModel* model, int table_row)
{
    QStringList out;
    // Table rows are 1-based and model rows 0-based, so table row 1 reads model row 0.
    for (int c = 8; c <= 13; ++c)
        out << model->index(table_row - 1, c).data().toString();
    return out;
}

} // namespace

class EdsImportSlaveTableTest : public QObject {
    Q_OBJECT
private slots:
    void twoImportsFillRowsOneAndTwoOfTheSlaveTable()
    {
        test::GuiFixture f;
        f.open_project("P");
        auto dialog_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QVERIFY(dialog.open_session());
        // The "press" text written here comes back at index 13 of row_values, and the check below
        // shows the import keeps it.
        dialog.set_cell(0, 1, 14, "press");
        gui::EdsConnectionDialog& chooser = gui::eds_chooser_for(f.ctx, &dialog);
        const QString file = fixture_file("adapter-template-param-points.eds");
        f.prompts.file_names = {file, file};

        pick_when_shown(chooser, 0);
        QTest::mouseClick(test::button(dialog, "Btn_Import_EDS"), Qt::LeftButton);
        pick_when_shown(chooser, 2);
        QTest::mouseClick(test::button(dialog, "Btn_Import_EDS"), Qt::LeftButton);

        // Instance T > O, Conn. Point T > O, Instance O > T, Conn. Point O > T, Dim Header T > O, O > T.
        const QAbstractItemModel* model = test::grid(dialog, "ACG")->model();
        // The view orders T > O before O > T. So chooser row 0, whose Conn. Point O > T is 100,
        // shows 100 in the fourth cell, and chooser row 2 gives 193 there in row 2.
        QCOMPARE(connection_cells(model, 1), QStringList({"1", "101", "1", "100", "4", "Default"}));
        QCOMPARE(connection_cells(model, 2), QStringList({"1", "101", "1", "193", "4", "3"}));
        QCOMPARE(connection_cells(model, 3), QStringList({"", "", "", "", "", ""}));
        const std::vector<std::string> row1 = dialog.table().row_values(1);
        // Row 1 after the import: Enable reads "Y", the IP address is still empty and the mnemonic
        // is kept.
        QCOMPARE(row1[0], std::string("Y"));      // Enable
        QCOMPARE(row1[1], std::string());         // IP Address
        QCOMPARE(row1[13], std::string("press")); // Mnemonic
        QCOMPARE(f.prompts.texts("open"),
                 QStringList({QStringLiteral("EtherNet/IP EDS (*.eds)"), QStringLiteral("EtherNet/IP EDS (*.eds)")}));
        QCOMPARE(f.prompts.shown.size(), std::size_t(2));

        // A picture of the result when MIRVANE_SCREENSHOTS names a folder.
        const QString out = qEnvironmentVariable("MIRVANE_SCREENSHOTS");
        // The result is saved as a picture only when the variable names a folder.
        if (!out.isEmpty()) QVERIFY(dialog.grab().save(out + "/FEtherNetIP_Master_Access-imported.png"));
    }

    void theFilledRowWaitsInItsAddressCell()
    {
        test::GuiFixture f;
        f.open_project("P");
        auto dialog_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QVERIFY(dialog.open_session());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.set_cell(0, 1, SlaveIpAddress, "10.0.0.1");
        gui::RuleTableView* view = test::grid(dialog, "ACG");
        // With the cursor at the far right, the address cell of row 1 lies outside the viewport,
        // as the next check confirms.
        view->set_current_cell(1, SlaveMnemonic); // scrolled to the right edge
        QVERIFY(!view->viewport()->rect().contains(view->visualRect(view->rule_model()->cell_index(1, 2))));
        f.prompts.file_names = {fixture_file("adapter-template-param-points.eds")};
        pick_when_shown(gui::eds_chooser_for(f.ctx, &dialog), 0);
        QTest::mouseClick(test::button(dialog, "Btn_Import_EDS"), Qt::LeftButton);

        // Row 1 holds an address, so row 2 gets the import. The cursor moves to its IP address
        // cell, which is selected, scrolled into view and open for editing.
        QCOMPARE(view->current_row(), 2);
        QCOMPARE(view->current_column(), int(SlaveIpAddress));
        QVERIFY(view->selectionModel()->isSelected(view->currentIndex()));
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
        QVERIFY(view->editing());
        // The cell editor takes the keys once the dialog is active again.
        QVERIFY(view->isAncestorOf(dialog.focusWidget()));
    }

    void nothingImportedLeavesTheCursorAlone()
    {
        test::GuiFixture f;
        f.open_project("P");
        auto dialog_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& dialog = *dialog_owner;
        QVERIFY(dialog.open_session());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        gui::RuleTableView* view = test::grid(dialog, "ACG");
        view->set_current_cell(4, SlaveMnemonic);
        // With the file dialog cancelled, the cursor stays at row 4 on the mnemonic column and no
        // editor opens.
        f.prompts.file_names = {QString()}; // the file dialog cancelled
        test::click(dialog, "Btn_Import_EDS");
        QCOMPARE(view->current_row(), 4);
        QCOMPARE(view->current_column(), int(SlaveMnemonic));
        QVERIFY(!view->editing());
    }

    void mainWindowDialogsShareTheChooser()
    {
        test::GuiFixture f;
        // The main window is built before the project is opened.
        gui::MainWindow window(f.state, f.prompts, f.browser);
        f.open_project("P");
        gui::DialogSet& dialogs = window.dialogs();
        QVERIFY(&dialogs.eds_connections());
        // The slave-table dialog resolves to the DialogSet's own chooser.
        QCOMPARE(&gui::eds_chooser_for(f.ctx, &dialogs.slave_table()), &dialogs.eds_connections());

        gui::TableEditorDialog& slave_table = dialogs.slave_table();
        QVERIFY(slave_table.open_session());
        f.prompts.file_names = {fixture_file("compact-plc-help-commas.eds")};
        pick_when_shown(dialogs.eds_connections(), 1);
        test::click(slave_table, "Btn_Import_EDS");
        // The shared chooser still holds the file's three connections after closing. Picking its
        // row 1 writes 3, 100, 3, 150 into table row 1.
        QCOMPARE(dialogs.eds_connections().connections().size(), std::size_t(3));
        QCOMPARE(connection_cells(test::grid(slave_table, "ACG")->model(), 1),
                 QStringList({"3", "100", "3", "150", "Default", "Default"}));
    }
};

MIRVANE_GUI_TEST(EdsImportSlaveTableTest);
#include "eds_import_slave_table_test.moc"
