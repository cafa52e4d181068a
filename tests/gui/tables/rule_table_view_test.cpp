/*
 * Tests RuleTableView and its RuleTableModel against a RuleTable built from view_spec. The tests
 * cover the model contract, row operations, check toggling, editors by column kind, Enter
 * navigation, header double-click fitting, row selection and the frozen row-number column.
 * ViewFixture owns the settings, message texts, table and view; it applies the texts and the spec,
 * then shows the view so that mouse and key events land on real geometry. Tests change the table
 * directly and call refresh, or go through the model, and read the results back from both.
 */
#include "core/project/settings.h"
#include "core/tables/rule_table_ops.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace mirvane;
using gui::RuleTableView;

namespace {

// Enable, Name (at most 5 characters), a hidden Secret, Kind (fixed list),
// Note (editable list), Flag.
TableSpec view_spec()
{
    // Four rule rows and seven columns. Column 3 is hidden, so the shown columns are 0 1 2 4 5 6;
    // Note is built with kNoMessage.
    TableSpec shape;
    shape.rule_rows = 4;
    shape.columns = {
        row_number_column(814),
        make_column(CellKind::CheckBox, 815, 823, 50, "Enable").with_reset("Y").with_colour(0xFFD8B0),
        make_column(CellKind::Text, 816, 824, 110, "Name").with_max_length(5),
        make_column(CellKind::Text, 817, 825, 80, "Secret").with_hidden(),
        make_column(CellKind::List, 818, 826, 80, "Kind").with_items({"Int", "String"}),
        make_column(CellKind::EditableList, 819, kNoMessage, 80, "Note").with_items({"Default"}),
        make_column(CellKind::CheckBox, 820, 828, 50, "Flag"),
    };
    return shape;
}

// The view is built from table and settings, so those members are declared, and thus constructed,
// before it.
struct ViewFixture {
    Settings settings;
    MessageTable texts;
    RuleTable table{view_spec()};
    RuleTableView view{table, settings};

    ViewFixture()
    {
        table.apply_texts(texts);
        view.resize(700, 200);
        view.apply_spec();
        view.show();
        // Waits until the window is exposed, so visualRect and the synthetic clicks hit laid-out
        // cells.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // Takes table rows counted from 1. cell_index maps them to model indexes, and
    // rowOperationsGoThroughTheModel shows that table row 2 is model row 1.
    QModelIndex index(int row, int column) const { return view.rule_model()->cell_index(row, column); }
    QPoint centre(int row, int column) const { return view.visualRect(index(row, column)).center(); }
};

} // namespace

class RuleTableViewTest : public QObject {
    Q_OBJECT
private slots:
    void modelPassesTheModelTester()
    {
        ViewFixture f;
        // From here on the tester checks every signal and answer of the model, and any breach
        // fails the test.
        QAbstractItemModelTester tester(f.view.rule_model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.view.rule_model()->set_cell(2, 2, "x");
        f.view.rule_model()->setData(f.index(3, 1), Qt::Unchecked, Qt::CheckStateRole);
        f.view.refresh();
    }

    void rowOperationsGoThroughTheModel()
    {
        ViewFixture f;
        auto* model = f.view.rule_model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        for (int r = 1; r <= 4; ++r)
            f.table.set_cell(r, 2, "n" + std::to_string(r));

        // delete_row wraps the table change. Model row 1 (table row 2) is removed and an empty row
        // is inserted at model row 3, keeping four rows. Row 2 now holds "n3" and still shows the
        // number "2".
        model->delete_row(2, [&] { delete_row(f.table, 2); });
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.back().at(1).toInt(), 1);  // model row of table row 2
        QCOMPARE(inserted.back().at(1).toInt(), 3); // the empty row at the end
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->data(f.index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("n3"));
        QCOMPARE(model->data(f.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("2"));

        // Inserting at table row 1 with the enable flag removes the last model row (3) and inserts
        // model row 0, which is ticked. "n1" moves down to row 2.
        model->insert_row(1, [&] { insert_row(f.table, 1, true); });
        QCOMPARE(removed.back().at(1).toInt(), 3); // the last row drops out
        QCOMPARE(inserted.back().at(1).toInt(), 0);
        QCOMPARE(model->data(f.index(1, 1), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(model->data(f.index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("n1"));

        const RowClipboard clipboard = f.table.row_values(2);
        // A paste only rewrites row 4 in place, so it neither inserts nor removes rows. Row 4
        // receives "n1", copied from row 2.
        model->rewrite_row(4, [&] { paste_row(f.table, 4, clipboard); });
        QCOMPARE(model->data(f.index(4, 2), Qt::DisplayRole).toString(), QStringLiteral("n1"));

        // Row 0 is refused before the callback could run, so no further removal is signalled.
        model->delete_row(0, [] { QFAIL("row 0 is no data row"); });
        QCOMPARE(removed.size(), 2);
    }

    void showsTheTableShape()
    {
        ViewFixture f;
        auto* model = f.view.rule_model();
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->columnCount(), 7);
        QVERIFY(f.view.isColumnHidden(3));
        QVERIFY(!f.view.isColumnHidden(2));
        QCOMPARE(f.view.columnWidth(2), 110);
        QCOMPARE(f.view.horizontalHeader()->height(), RuleTableView::kHeaderHeight);
        // Header label and tooltip come from the message table applied in the fixture. The
        // row-number column and Note (kNoMessage) have no tooltip.
        QCOMPARE(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("IP Address"));
        QCOMPARE(model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Insert the IP Address of EtherNet/IP Slave"));
        QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QVERIFY(!model->headerData(5, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QCOMPARE(f.index(2, 0).data().toString(), QStringLiteral("2"));
        // The Enable cell paints the colour from with_colour and holds only a check state, with no
        // display text.
        QCOMPARE(f.index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xD8, 0xB0));
        QCOMPARE(f.index(1, 1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
        QVERIFY(!f.index(1, 1).data(Qt::DisplayRole).isValid());
        QVERIFY(!(model->flags(f.index(1, 0)) & Qt::ItemIsEditable));
        QVERIFY(model->flags(f.index(1, 1)) & Qt::ItemIsUserCheckable);
    }

    void checkBoxCellsToggleYAndN()
    {
        ViewFixture f;
        // A lowercase "y" is read as ticked.
        f.table.set_cell(2, 6, "y"); // any case shows ticked
        f.view.refresh();
        QCOMPARE(f.index(2, 6).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);

        QSignalSpy edited(f.view.rule_model(), &gui::RuleTableModel::cell_edited);
        // Each click flips the stored text between "Y" and "N". Each flip emits cell_edited with
        // the table row and column, here 1 and 1.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.centre(1, 1));
        QCOMPARE(f.table.cell(1, 1), std::string("N"));
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.centre(1, 1));
        QCOMPARE(f.table.cell(1, 1), std::string("Y"));
        QCOMPARE(edited.count(), 2);
        QCOMPARE(edited.at(0).at(0).toInt(), 1);
        QCOMPARE(edited.at(0).at(1).toInt(), 1);

        f.view.set_current_cell(3, 6);
        // Space toggles the current checkbox cell: the empty Flag cell becomes "Y".
        QTest::keyClick(&f.view, Qt::Key_Space);
        QCOMPARE(f.table.cell(3, 6), std::string("Y"));
    }

    void editorsFollowTheColumnKind()
    {
        ViewFixture f;
        f.table.set_cell(1, 2, "abc");
        f.view.refresh();
        // A Text cell opens a line edit limited by with_max_length, here 5 characters.
        f.view.edit(f.index(1, 2));
        auto* line = f.view.findChild<QLineEdit*>();
        QVERIFY(line);
        QCOMPARE(line->maxLength(), 5);
        QCOMPARE(line->text(), QStringLiteral("abc"));
        line->setText(QStringLiteral("abcde"));
        QTest::keyClick(line, Qt::Key_Return);
        // The commit can land after further event processing, so the check is retried until it
        // does.
        QTRY_COMPARE(f.table.cell(1, 2), std::string("abcde"));

        f.view.edit(f.index(1, 4));
        auto* list = f.view.findChild<QComboBox*>();
        QVERIFY(list);
        QVERIFY(!list->isEditable());
        // The fixed-list combo uses the model's item model for column 4 directly, is not editable
        // and starts unselected on an empty cell.
        QCOMPARE(list->model(), f.view.rule_model()->items_model(4)); // shared, not copied
        QCOMPARE(list->currentIndex(), -1);
        list->hidePopup();
        // Index 1 of {"Int", "String"} stores "String".
        list->setCurrentIndex(1);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(f.table.cell(1, 4), std::string("String"));

        f.view.edit(f.index(2, 5));
        QComboBox* note = nullptr;
        // Retried until the combo found is an editable one, since findChild may still return the
        // earlier fixed-list editor.
        QTRY_VERIFY((note = f.view.findChild<QComboBox*>()) && note->isEditable());
        note->setEditText(QStringLiteral("Def4"));
        QTest::keyClick(note, Qt::Key_Return);
        QTRY_COMPARE(f.table.cell(2, 5), std::string("Def4"));
        // A typed value is stored in the cell but is not added to the column's item list.
        QCOMPARE(f.view.rule_model()->items_model(5)->stringList(), QStringList{QStringLiteral("Default")});
    }

    // A fixed list whose cell holds text outside its items: Enter without a choice must keep
    // "Other".
    void aFixedListLeavesAForeignTextAlone()
    {
        ViewFixture f;
        f.table.set_cell(1, 4, "Other");
        f.view.refresh();
        f.view.edit(f.index(1, 4));
        auto* list = f.view.findChild<QComboBox*>();
        QVERIFY(list);
        list->hidePopup();
        QTest::keyClick(list, Qt::Key_Return);
        // Gives a deferred commit 20 ms to happen before checking that nothing changed.
        QTest::qWait(20);
        QCOMPARE(f.table.cell(1, 4), std::string("Other"));
    }

    void enterJumpsOverTheVisibleColumns()
    {
        ViewFixture f;
        f.settings.enter_jumps_field = true;
        struct Step {
            int row, column;
        };
        // Columns shown: 0 1 2 4 5 6 (3 hidden); four rows.
        const std::vector<std::pair<Step, Step>> moves = {
            {{1, 1}, {1, 2}}, {{1, 2}, {1, 4}}, {{1, 6}, {2, 1}}, {{4, 6}, {1, 1}}, {{2, 0}, {2, 0}},
        };
        // Enter moves to the next shown column and skips hidden 3: (1,2) goes to (1,4). From the
        // last column it wraps to column 1 of the next row, and from (4,6) to (1,1). On the
        // row-number column it stays put.
        for (const auto& [from, to] : moves) {
            f.view.set_current_cell(from.row, from.column);
            QTest::keyClick(&f.view, Qt::Key_Return);
            QCOMPARE(f.view.current_row(), to.row);
            QCOMPARE(f.view.current_column(), to.column);
        }
    }

    void enterInAnEditorCommitsAndMoves()
    {
        ViewFixture f;
        f.settings.enter_jumps_field = true;
        f.view.set_current_cell(2, 2);
        // Enter inside the editor first commits "n2", then moves past hidden column 3 to column 4.
        f.view.edit(f.index(2, 2));
        auto* line = f.view.findChild<QLineEdit*>();
        QVERIFY(line);
        line->setText(QStringLiteral("n2"));
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_COMPARE(f.view.current_column(), 4);
        QCOMPARE(f.view.current_row(), 2);
        QCOMPARE(f.table.cell(2, 2), std::string("n2"));
    }

    void enterWithTheOptionOffDoesNotMove()
    {
        ViewFixture f;
        f.view.set_current_cell(1, 1);
        QTest::keyClick(&f.view, Qt::Key_Return);
        QCOMPARE(f.view.current_row(), 1);
        QCOMPARE(f.view.current_column(), 1);
    }

    void headerDoubleClickFitsTheColumnOnlyWithTheOption()
    {
        ViewFixture f;
        // Sixty "W" characters are far wider than 110 pixels. The first double-click, with the
        // option off, keeps 110; with the option on it fits past 200.
        f.table.set_cell(1, 2, std::string(60, 'W'));
        f.view.refresh();
        QHeaderView* header = f.view.horizontalHeader();
        // A point 20 pixels into section 2, halfway down the header.
        const QPoint on_section(header->sectionViewportPosition(2) + 20, header->height() / 2);

        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, on_section);
        QCOMPARE(f.view.columnWidth(2), 110);

        f.settings.auto_size_on_double_click = true;
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, on_section);
        QVERIFY(f.view.columnWidth(2) > 200);
    }

    void aClickOnTheRowNumberSelectsTheRow()
    {
        ViewFixture f;
        // A click on table row 3's number selects the whole row: 7 indexes, one per column
        // including hidden column 3, all on model row 2.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.centre(3, 0));
        QCOMPARE(f.view.current_row(), 3);
        const QModelIndexList selected = f.view.selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 7);
        for (const QModelIndex& index : selected)
            QCOMPARE(index.row(), 2);
    }

    void theRowNumbersStayAtTheLeftWhenScrolledRight()
    {
        ViewFixture f;
        // At 220 pixels wide, making column 6 current scrolls the grid to its right end, which
        // pushes column 0 out of the viewport.
        f.view.resize(220, 200);
        f.view.set_current_cell(1, 6);
        QScrollBar* across = f.view.horizontalScrollBar();
        QCOMPARE(across->value(), across->maximum());
        QVERIFY(across->value() > 0);
        QVERIFY(f.view.visualRect(f.index(3, 0)).right() < 0); // scrolled out of the grid itself

        // The frozen column overlays the viewport's left edge at header height and is as wide as
        // column 0. Its cells match the grid's, shifted right by the scroll value.
        QTableView* frozen = f.view.frozen_column();
        QVERIFY(frozen->isVisible());
        QCOMPARE(frozen->geometry().topLeft(), QPoint(f.view.viewport()->x(), f.view.horizontalHeader()->y()));
        QCOMPARE(frozen->width(), f.view.columnWidth(0));
        QCOMPARE(frozen->horizontalHeader()->height(), RuleTableView::kHeaderHeight);
        QCOMPARE(frozen->visualRect(f.index(3, 0)),
                 QRect(f.view.visualRect(f.index(3, 0)).topLeft() + QPoint(across->value(), 0),
                       f.view.visualRect(f.index(3, 0)).size()));
        QVERIFY(f.view.visualRect(f.index(1, 6)).left() >= frozen->width()); // the last column is not under it

        // A click on the frozen column selects table row 3 without scrolling the grid back.
        QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->visualRect(f.index(3, 0)).center());
        QCOMPARE(f.view.current_row(), 3);
        QCOMPARE(f.view.current_column(), 0);
        const QModelIndexList selected = f.view.selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 7);
        for (const QModelIndex& index : selected)
            QCOMPARE(index.row(), 2);
        QCOMPARE(across->value(), across->maximum()); // the columns in view stay put
    }

    void itemListsAndHiddenFlagsFollowTheTable()
    {
        ViewFixture f;
        // New items for column 4 and unhiding column 3 take effect only when apply_spec runs
        // again.
        f.table.set_items(4, number_items(1438));
        f.table.set_hidden(3, false);
        f.view.apply_spec();
        QCOMPARE(f.view.rule_model()->items_model(4)->rowCount(), 1438);
        QVERIFY(!f.view.isColumnHidden(3));
    }
};

// Registers the class through the project's GUI test registry macro instead of QTEST_MAIN.
MIRVANE_GUI_TEST(RuleTableViewTest);
#include "rule_table_view_test.moc"
