// A table editor opens at its design size, which is also its smallest; the
// user may make it wider and taller (the tables take the room, the button
// band stays at the bottom), and it keeps that size for the run.
#include "core/editors/canopen_pdo.h"
#include "core/slaves/slave_table_editor.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/tables/rule_table_view.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/offscreen_screen.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace mirvane;

namespace {

// Opens `d` through exec() and hands its size over when it shows.
QSize size_at_opening(gui::TableEditorDialog& d)
{
    // The zero timer fires only once exec() is running its event loop, that is after the dialog
    // has shown. It reads the size and rejects, so exec() returns; the reference captures stay
    // valid because exec() blocks until then.
    QSize size;
    QTimer::singleShot(0, &d, [&] {
        size = d.size();
        d.reject();
    });
    d.exec();
    return size;
}

} // namespace

class TableEditorSizeTest : public QObject {
    Q_OBJECT
private slots:
    // Design sizes: 1180 x 337 for the slave table and 798 x 337 for the two-tab PDO editor.
    void theDesignSizeIsTheOpeningAndTheSmallest_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QSize>("design");
        QTest::newRow("slave table") << "slave_table" << QSize(1180, 337);
        QTest::newRow("pdo, two tabs") << "pdo" << QSize(798, 337);
    }
    // The opening size must equal the minimum size. The maximum must be above 4000 both ways and
    // the fixed-size hint must be unset, so the dialog can only grow.
    void theDesignSizeIsTheOpeningAndTheSmallest()
    {
        QFETCH(QString, editor);
        QFETCH(QSize, design);
        test::GuiFixture f;
        f.open_project("P");
        // Any editor name other than "pdo" builds the slave table editor.
        auto owner = test::make_editor(f.ctx, editor == "pdo" ? pdo_editor_spec() : slave_table_editor_spec());
        gui::TableEditorDialog& d = *owner;
        QCOMPARE(size_at_opening(d), design);
        QCOMPARE(d.minimumSize(), design);
        QVERIFY(d.maximumWidth() > 4000 && d.maximumHeight() > 4000);
        QVERIFY(!(d.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
    }

    // At 1500 x 600 the band is 40 pixels high at the bottom (y = 600 - 40 = 560). The grid starts
    // at y = 69 and takes the rest, 600 - 69 - 40 = 491. The OK button keeps its place and size
    // inside the band.
    void aLargerDialogGivesTheRoomToTheTables()
    {
        test::GuiFixture f;
        f.open_project("P");
        auto owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *owner;
        QVERIFY(d.open_session());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.resize(1500, 600);
        QTRY_COMPARE(d.size(), QSize(1500, 600));
        QCOMPARE(test::grid(d, "ACG")->geometry(), QRect(0, 69, 1500, 600 - 69 - 40));
        QCOMPARE(test::child<QWidget>(&d, "P_Button")->geometry(), QRect(0, 560, 1500, 40));
        QCOMPARE(test::child<QWidget>(&d, "P_Title")->width(), 1500);
        QCOMPARE(test::button(d, "Btn_OK")->geometry(), QRect(16, 6, 110, 28));
        // The slave table's columns need about 1395 pixels: now all in view.
        gui::RuleTableView* view = test::grid(d, "ACG");
        QVERIFY(view->horizontalHeader()->length() <= view->viewport()->width());
    }

    // At 1000 x 500 the tab widget gets 500 - 69 - 40 = 391 pixels of height. Each tab is made
    // current in turn, and its grid must then fill the page of that tab.
    void theTabsOfATwoTableEditorFollow()
    {
        test::GuiFixture f;
        f.open_project("P");
        auto owner = test::make_editor(f.ctx, pdo_editor_spec());
        gui::TableEditorDialog& d = *owner;
        QVERIFY(d.open_session());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.resize(1000, 500);
        QTRY_COMPARE(test::tabs(d)->geometry(), QRect(0, 69, 1000, 500 - 69 - 40));
        for (int t = 0; t < 2; ++t) {
            test::tabs(d)->setCurrentIndex(t);
            QTRY_COMPARE(test::grid(d, t)->size(), test::tabs(d)->currentWidget()->size());
            QVERIFY(test::grid(d, t)->height() > 300);
        }
    }

    // window.dialogs().slave_table() is reopened through the same accessor, and the size must
    // survive from one exec() to the next.
    void eachDialogOfTheRunKeepsItsSize()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        f.open_project("P");
        gui::TableEditorDialog& slave_table = window.dialogs().slave_table();
        QCOMPARE(size_at_opening(slave_table), QSize(1180, 337));
        // The reject is put in a second zero timer so it runs on a later turn of the loop, after
        // the resize to 1400 x 450 has been handled.
        QTimer::singleShot(0, &slave_table, [&] {
            slave_table.resize(1400, 450);
            QTimer::singleShot(0, &slave_table, [&] { slave_table.reject(); });
        });
        slave_table.exec();
        QCOMPARE(size_at_opening(window.dialogs().slave_table()), QSize(1400, 450));
    }
};

static int run_on_large_screen(int argc, char** argv)
{
    // One offscreen screen of 1920 x 1080 pixels: room for the larger sizes.
    const test::OffscreenScreen screen;
    QApplication app(argc, argv);
    TableEditorSizeTest test;
    return QTest::qExec(&test, argc, argv);
}
MIRVANE_GUI_TEST_RUNNER(run_on_large_screen);

#include "table_editor_size_test.moc"
