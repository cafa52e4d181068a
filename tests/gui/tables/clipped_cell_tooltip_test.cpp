// A cell too narrow for its text shows the whole text as a tooltip.
#include "core/project/settings.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using namespace mirvane;

// Sends a tooltip event to the centre of a cell and checks whether the view shows the cell's whole
// text.
class ClippedCellTooltipTest : public QObject {
    Q_OBJECT
private slots:
    void wholeTextOfAClippedCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooltip");
        QTest::newRow("fits") << "abc" << false;
        // Only this text is wider than the 60-pixel Name column; the empty row checks that an
        // empty cell shows no tooltip.
        QTest::newRow("clipped") << "a description far too long for sixty pixels" << true;
        QTest::newRow("empty") << "" << false;
    }
    void wholeTextOfAClippedCell()
    {
        QFETCH(QString, text);
        QFETCH(bool, tooltip);
        TableSpec shape;
        shape.rule_rows = 3;
        // Column 1 holds the text under test and column 2 a check box, so cell_index(1, 1) and (1,
        // 2) address them.
        shape.columns = {row_number_column(814), make_column(CellKind::Text, 816, kNoMessage, 60, "Name"),
                         make_column(CellKind::CheckBox, 815, kNoMessage, 20, "Enable")};
        Settings settings;
        RuleTable table(shape);
        table.apply_texts(MessageTable{});
        table.set_cell(1, 1, text.toStdString());
        table.set_cell(1, 2, "Y");
        gui::RuleTableView view(table, settings);
        view.resize(400, 200);
        view.apply_spec();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Hidden first, so isVisible reports only what this event shows.
        QToolTip::hideText();
        const QRect cell = view.visualRect(view.rule_model()->cell_index(1, 1));
        QHelpEvent help(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
        // Delivered synchronously to the viewport, where the view handles tooltip events.
        QCoreApplication::sendEvent(view.viewport(), &help);
        QCOMPARE(QToolTip::isVisible(), tooltip);
        if (tooltip) QCOMPARE(QToolTip::text(), text);

        // A check box never counts as clipped text.
        QToolTip::hideText();
        const QRect box = view.visualRect(view.rule_model()->cell_index(1, 2));
        QHelpEvent on_box(QEvent::ToolTip, box.center(), view.viewport()->mapToGlobal(box.center()));
        QCoreApplication::sendEvent(view.viewport(), &on_box);
        // The box may carry some other tooltip, but never its own value Y.
        QVERIFY(!QToolTip::isVisible() || QToolTip::text() != QStringLiteral("Y"));
    }
};

MIRVANE_GUI_TEST(ClippedCellTooltipTest);
#include "clipped_cell_tooltip_test.moc"
