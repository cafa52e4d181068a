/*
 * Tests EdsConnectionDialog, a modal chooser that is given an EDS file through set_eds_file, lists
 * that file's connections in its "ACG" table and reports the picked row through current_row after
 * exec. Each test builds a GuiFixture, whose context supplies the message texts and whose prompts
 * record every box shown, and then calls set_eds_file before exec. Because exec blocks, any
 * interaction with the open dialog is queued beforehand with when_shown. The cases cover the
 * layout, the decoded cells, accept and reject, files with no usable connection, unreadable files,
 * keyboard and mouse picks, and resizing.
 */
#include "gui/slaves/eds_connection_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace mirvane;

namespace {

QString fixture_file(const char* name)
{
    // Fixtures live in the "eds" subfolder of the test fixture folder, and the path goes through
    // gui::qpath so that it can be handed to set_eds_file.
    return gui::qpath(test::fixture(std::string("eds/") + name));
}

// Runs `step` once the modal dialog is on the screen.
void when_shown(gui::EdsConnectionDialog& dialog, std::function<void()> step)
{
    // A zero-delay single shot only fires once an event loop runs, which here is the loop inside
    // exec(), so the step acts on the open modal dialog. Passing the dialog as the context object
    // drops the call if the dialog is destroyed first. The dialog is captured by reference, so it
    // must outlive exec.
    QTimer::singleShot(0, &dialog, [&dialog, step] {
        // QTRY_VERIFY keeps processing events until the dialog is visible. On timeout it fails the
        // test and returns from the lambda, so `step` never runs.
        QTRY_VERIFY(dialog.isVisible());
        step();
    });
}

QString cell(const QTableView* table, int row, int column)
{
    // Reads the model's display text for the cell, which is what the table shows, whatever the
    // column widths are.
    return table->model()->index(row, column).data().toString();
}

} // namespace

class EdsConnectionDialogTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAndTexts()
    {
        test::GuiFixture f;
        gui::EdsConnectionDialog dialog(f.ctx);
        QCOMPARE(dialog.objectName(), QStringLiteral("FEtherNEtIP_EDS"));
        // This fixed opening size is also checked as the minimum size in
        // resizesWithTheTableAndOpensWithinTheScreen.
        QCOMPARE(dialog.size(), QSize(1150, 337));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("EtherNet/IP EDS Decode - Select the Connection to use"));
        QCOMPARE(test::child<QLabel>(&dialog, "L_SW_Desc")->text(), QStringLiteral("Select the Connection To use"));
        QCOMPARE(test::child<QPushButton>(&dialog, "Btn_OK")->text(), QStringLiteral("OK"));
        QCOMPARE(test::child<QPushButton>(&dialog, "Btn_OK")->toolTip(),
                 QStringLiteral("Confirm the Connection to use with the EtherNet/IP Device"));
        QCOMPARE(test::child<QPushButton>(&dialog, "Btn_Cancel")->geometry(), QRect(134, 6, 110, 28));
        QCOMPARE(test::child<QPushButton>(&dialog, "Btn_Cancel")->toolTip(),
                 QStringLiteral("Exit without select any EtherNet/IP Device Connection"));

        const QStringList headers = {"Connection",        "Connection Name",   "Help String",
                                     "Instance O > T",    "Conn. Point O > T", "Instance T > O",
                                     "Conn. Point T > O", "Dim Header O > T",  "Dim Header T > O"};
        // Widths pair with headers by index, so column c must have headers[c] as its title and
        // widths[c] as its width.
        const QList<int> widths = {100, 200, 100, 110, 120, 110, 120, 125, 125};
        QTableView* acg = test::child<QTableView>(&dialog, "ACG");
        QCOMPARE(acg->model()->columnCount(), 9);
        for (int c = 0; c < 9; ++c) {
            QCOMPARE(acg->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
            QCOMPARE(acg->columnWidth(c), widths[c]);
        }
        QCOMPARE(acg->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(acg->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(acg->verticalHeader()->isHidden());

        // Setting message 2306 and calling apply_texts changes the title of column 0, which shows
        // that headers are re-read from the message texts when apply_texts runs.
        f.state.messages.set(2306, "Verbindung");
        dialog.apply_texts();
        QCOMPARE(acg->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Verbindung"));
    }

    void showsTheConnectionsAndReturnsTheChosenRow()
    {
        test::GuiFixture f;
        gui::EdsConnectionDialog dialog(f.ctx);
        dialog.set_eds_file(fixture_file("adapter-template-param-points.eds"));
        QStringList first_row;
        int selected_on_show = -1;
        when_shown(dialog, [&] {
            for (int c = 0; c < 9; ++c)
                first_row << cell(test::child<QTableView>(&dialog, "ACG"), 0, c);
            // value(0) on an empty selection gives a default QModelIndex whose row is -1, so an
            // empty selection on show fails the compare with 0.
            selected_on_show = test::child<QTableView>(&dialog, "ACG")->selectionModel()->selectedRows().value(0).row();
            // Row 2 is selected before OK, so after exec current_row must be the third connection,
            // "Connection3".
            test::child<QTableView>(&dialog, "ACG")->selectRow(2);
            QTest::mouseClick(test::child<QPushButton>(&dialog, "Btn_OK"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(test::child<QTableView>(&dialog, "ACG")->model()->rowCount(), 3);
        // Quoted fields keep their double quotes from the EDS text, so the empty help string reads
        // as two quote characters rather than as an empty cell.
        QCOMPARE(first_row,
                 QStringList({"Connection1", "\"Exclusive Owner \"", "\"\"", "1", "100", "1", "101", "Default", "4"}));
        QCOMPARE(selected_on_show, 0);
        // Index 0 of the chosen row is the connection key and index 4 is "Conn. Point O > T", the
        // same column order as the table headers.
        const EdsConnectionRow chosen = dialog.current_row();
        QCOMPARE(QString::fromStdString(chosen[0]), QStringLiteral("Connection3"));
        QCOMPARE(QString::fromStdString(chosen[4]), QStringLiteral("193"));
        QCOMPARE(dialog.connections().size(), std::size_t(3));
        QVERIFY(f.prompts.shown.empty());
    }

    void everyRealFileOffersAllItsConnections_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("connections");
        // Each file name is paired with the number of connections the table must list for it.
        const std::pair<const char*, int> files[] = {
            {"opener-sample-app-3conn.eds", 3},
            {"edspie-demo-1conn.eds", 1},
            {"adapter-template-param-points.eds", 3},
            {"motion-controller-8conn-noinstance.eds", 8},
            {"compact-plc-help-commas.eds", 3},
            {"io-island-6conn-tabs.eds", 6},
            {"adapter-demo-literal-points.eds", 3},
            {"robot-adapter-5conn.eds", 5},
            {"embedded-module-5conn-fieldperline.eds", 5},
            {"diy-io-adapter-3conn.eds", 3},
        };
        const QString source = QStringLiteral(MIRVANE_SOURCE_DIR);
        // Folders are searched in order: the fixture folder, the folder named by
        // MIRVANE_EDS_CORPUS, then shared/eds one and two levels above the source directory. The
        // first folder holding the file wins. Empty folder strings, such as an unset variable, are
        // skipped. A file found nowhere adds no data row and so is not tested.
        const QStringList folders = {gui::qpath(test::fixture("eds")), qEnvironmentVariable("MIRVANE_EDS_CORPUS"),
                                     source + "/../shared/eds", source + "/../../shared/eds"};
        for (const auto& [name, connections] : files) {
            for (const QString& folder : folders) {
                const QString path = folder + "/" + name;
                if (!folder.isEmpty() && QFileInfo::exists(path)) {
                    QTest::newRow(name) << path << connections;
                    break;
                }
            }
        }
    }

    void everyRealFileOffersAllItsConnections()
    {
        QFETCH(QString, file);
        QFETCH(int, connections);
        test::GuiFixture f;
        gui::EdsConnectionDialog dialog(f.ctx);
        dialog.set_eds_file(file);
        int rows = 0;
        when_shown(dialog, [&] {
            rows = test::child<QTableView>(&dialog, "ACG")->model()->rowCount();
            // Accepting directly, rather than clicking OK, keeps the test about the row count
            // only.
            dialog.accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(rows, connections);
        QVERIFY(f.prompts.shown.empty());
    }

    void cancelReturnsRejected()
    {
        test::GuiFixture f;
        gui::EdsConnectionDialog dialog(f.ctx);
        dialog.set_eds_file(fixture_file("edspie-demo-1conn.eds"));
        when_shown(dialog, [&] { QTest::mouseClick(test::child<QPushButton>(&dialog, "Btn_Cancel"), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(f.prompts.shown.empty());
    }

    void noConnectionClosesItselfWithMessage2315_data()
    {
        QTest::addColumn<QString>("content"); // empty: no file at all
        QTest::newRow("missing file") << QString();
        QTest::newRow("no section") << QStringLiteral("[Device]\nVendCode = 1;\n");
        // Here the Connection Manager section exists and has one entry, but that entry yields no
        // connection.
        QTest::newRow("no entry decodes")
            << QStringLiteral("[Connection Manager]\nConnection1 = 0x1,0x44640405,,,,,,,,,,,\"A\",\"\",\"20 04\";\n");
    }

    void noConnectionClosesItselfWithMessage2315()
    {
        QFETCH(QString, content);
        test::GuiFixture f;
        const auto file = f.base / "device.eds";
        // An empty content means the file is never written, which gives the missing-file case.
        if (!content.isEmpty()) test::write_text(file, content.toStdString());
        gui::EdsConnectionDialog dialog(f.ctx);
        dialog.set_eds_file(gui::qpath(file));
        bool was_shown = false;
        when_shown(dialog, [&] { was_shown = true; });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // The dialog does appear here before it closes itself with Rejected, unlike the
        // unreadable-file case below.
        QVERIFY(was_shown);
        // Exactly one error box, with this text, is the only prompt for all three inputs.
        QCOMPARE(f.prompts.texts("error"), QStringList{"Error!! No Valid Connection found"});
        QCOMPARE(f.prompts.shown.size(), std::size_t(1));
        QVERIFY(dialog.connections().empty());
    }

    void unreadableFileGivesAnErrorNamingItAndDoesNotOpen()
    {
        test::GuiFixture f;
        // A directory carrying the .eds name exists at the path but cannot be read as a file.
        std::filesystem::create_directory(f.base / "locked.eds");
        gui::EdsConnectionDialog dialog(f.ctx);
        dialog.set_eds_file(gui::qpath(f.base / "locked.eds"));
        bool was_shown = false;
        when_shown(dialog, [&] { was_shown = true; });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // was_shown staying false means the queued step never ran while the dialog was open; the
        // error alone reports the failure.
        QVERIFY(!was_shown);
        QCOMPARE(f.prompts.texts("error").size(), 1);
        // The error text must contain the file's name.
        QVERIFY(f.prompts.texts("error").front().contains(QStringLiteral("locked.eds")));
    }

    void rendersForALook()
    {
        // Saved only when MIRVANE_SCREENSHOTS names a folder.
        const QByteArray out = qgetenv("MIRVANE_SCREENSHOTS");
        if (out.isEmpty()) QSKIP("MIRVANE_SCREENSHOTS not set");
        test::GuiFixture f;
        gui::EdsConnectionDialog dialog(f.ctx);
        dialog.set_eds_file(fixture_file("io-island-6conn-tabs.eds"));
        when_shown(dialog, [&] {
            // Saves the grab of the open dialog as a PNG named after the class, then accepts so
            // that exec returns.
            QVERIFY(dialog.grab().save(QString::fromLocal8Bit(out) + "/EdsConnectionDialog.png"));
            dialog.accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    // Taking a connection straight from the table, without reaching for OK.
    void doubleClickOrEnterOnAConnectionTakesIt_data()
    {
        QTest::addColumn<QString>("gesture");
        // Each row names one gesture for the test below; the gesture is read as a string and
        // compared by text.
        QTest::newRow("double click") << "double click";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Return") << "Return";
    }
    void doubleClickOrEnterOnAConnectionTakesIt()
    {
        QFETCH(QString, gesture);
        test::GuiFixture f;
        gui::EdsConnectionDialog dialog(f.ctx);
        dialog.set_eds_file(fixture_file("adapter-template-param-points.eds"));
        QWidget* focused = nullptr;
        when_shown(dialog, [&] {
            auto* table = test::child<QTableView>(&dialog, "ACG");
            dialog.activateWindow();
            // The focus widget is only recorded if the dialog becomes the active window. Otherwise
            // `focused` stays null and the focus compare below fails.
            if (QTest::qWaitForWindowActive(&dialog)) focused = QApplication::focusWidget();
            if (gesture == "double click") {
                const QPoint centre = table->visualRect(table->model()->index(1, 1)).center();
                // A single click selects the cell in row 1, then a double click at the same point
                // takes it. Row 1 is Connection2.
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
            } else {
                // Key_Down moves from row 0, the row selected on show, to row 1 before Enter or
                // Return takes it.
                QTest::keyClick(table, Qt::Key_Down);
                QTest::keyClick(table, gesture == "Enter" ? Qt::Key_Enter : Qt::Key_Return);
            }
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // The connection table, not a button, must hold keyboard focus when the dialog opens.
        QCOMPARE(focused, static_cast<QWidget*>(test::child<QTableView>(&dialog, "ACG")));
        QCOMPARE(QString::fromStdString(dialog.current_row()[0]), QStringLiteral("Connection2"));
    }

    // The documents' size is the smallest and the opening size; on a screen
    // too small for it (a high scale factor) it opens within the screen.
    void resizesWithTheTableAndOpensWithinTheScreen()
    {
        test::GuiFixture f;
        gui::EdsConnectionDialog dialog(f.ctx);
        QCOMPARE(dialog.minimumSize(), QSize(1150, 337));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect screen = dialog.screen()->availableGeometry();
        // The frame must fit the screen's available area, so on a narrow screen the width may come
        // out below 1150. That is why only an upper bound is checked.
        QVERIFY(screen.contains(dialog.frameGeometry()));
        QVERIFY(dialog.width() <= 1150);

        // The minimum size is cleared so that resize can take any size.
        dialog.setMinimumSize(0, 0); // as if on a screen wide enough
        dialog.resize(1300, 500);
        auto* table = test::child<QTableView>(&dialog, "ACG");
        // The table spans the full width from y 69 down to a 40-pixel button panel. At a height of
        // 500 the table is 500 - 69 - 40 = 391 high, and P_Button starts at 500 - 40 = 460.
        QCOMPARE(table->geometry(), QRect(0, 69, 1300, 500 - 69 - 40));
        QCOMPARE(test::child<QWidget>(&dialog, "P_Button")->geometry(), QRect(0, 460, 1300, 40));
    }
};

MIRVANE_GUI_TEST(EdsConnectionDialogTest);
#include "eds_connection_dialog_test.moc"
