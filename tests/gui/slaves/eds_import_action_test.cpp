/*
 * Tests import_eds_connection, which asks for an EDS file through the fixture's prompts, lets the
 * chooser dialog pick a connection, and writes it into the first free row of a slave table. It
 * returns that row's number, or nullopt when nothing is written. Here the table is a plain Grid of
 * strings, and cells_of hands the function rows 1 to 10 with a getter and a setter on that grid,
 * so each test can compare the grid directly. Queued file_names answer the file dialog, and
 * choose_when_shown answers the modal chooser. The file also checks eds_chooser_for, which decides
 * which chooser a dialog uses.
 */
#include "gui/slaves/eds_connection_dialog.h"
#include "gui/slaves/eds_import_action.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QFileInfo>
#include <QTableView>
#include <QtTest>

#include <array>

using namespace mirvane;

namespace {

// Ten data rows of 15 cells; row 0 is the header.
using Grid = std::array<std::array<std::string, 15>, 11>;

gui::SlaveTableCells cells_of(Grid& grid)
{
    // The braces give the first and last usable rows followed by the reader and writer. Both
    // lambdas capture the grid by reference, so writes land in the caller's grid and the grid must
    // outlive the call.
    return {1, 10, [&grid](int r, int c) { return grid[r][c]; },
            [&grid](int r, int c, const std::string& text) { grid[r][c] = text; }};
}

// Answers the chooser, once shown, by choosing row `row` (0-based) and OK.
void choose_when_shown(gui::EdsConnectionDialog& chooser, int row)
{
    // Fires inside the chooser's exec loop, as in when_shown, and picks the row before accepting.
    QTimer::singleShot(0, &chooser, [&chooser, row] {
        QTRY_VERIFY(chooser.isVisible());
        test::child<QTableView>(&chooser, "ACG")->selectRow(row);
        chooser.accept();
    });
}

QString fixture_file(const char* name)
{
    return gui::qpath(test::fixture(std::string("eds/") + name));
}

} // namespace

class EdsImportActionTest : public QObject {
    Q_OBJECT
private slots:
    void twoImportsFillRowsOneAndTwo()
    {
        test::GuiFixture f;
        gui::EdsConnectionDialog chooser(f.ctx);
        // Default-constructed std::string cells are empty, so only the cells set below hold text.
        Grid grid; // every cell starts empty
        for (int r = 1; r <= 10; ++r) {
            grid[r][0] = std::to_string(r);
            grid[r][1] = "Y";
            grid[r][14] = "keep";
        }
        const QString file = fixture_file("opener-sample-app-3conn.eds");
        // One queued file name is used per import call.
        f.prompts.file_names = {file, file};

        choose_when_shown(chooser, 0);
        // Row 1 counts as free even though columns 0, 1 and 14 hold text. After the first import
        // it holds an instance, so the second import goes to row 2.
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::optional<int>(1));
        choose_when_shown(chooser, 2);
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::optional<int>(2));

        // Columns 8 to 13: Instance T > O, Conn. Point T > O, Instance O > T,
        // Conn. Point O > T, Dim Header T > O, Dim Header O > T.
        const std::array<std::string, 15> row1 = {"1",   "Y",   "",    "",    "",        "",        "",    "",
                                                  "151", "100", "151", "150", "Default", "Default", "keep"};
        // Row 2 differs from row 1 only in Conn. Point O > T (153) and Dim Header O > T (3),
        // because chooser row 2 was picked. Columns 0, 1 and 14 keep their text.
        const std::array<std::string, 15> row2 = {"2",   "Y",   "",    "",    "",        "",  "",    "",
                                                  "151", "100", "151", "153", "Default", "3", "keep"};
        QVERIFY(grid[1] == row1);
        QVERIFY(grid[2] == row2);
        // Row 3 is left untouched.
        QCOMPARE(grid[3][8], std::string());
        QCOMPARE(f.prompts.texts("open"),
                 QStringList({QStringLiteral("EtherNet/IP EDS (*.eds)"), QStringLiteral("EtherNet/IP EDS (*.eds)")}));
        QCOMPARE(f.prompts.shown.size(), std::size_t(2)); // the two file dialogs, no box
    }

    void rowWithIpAddressOrInstanceIsTaken()
    {
        test::GuiFixture f;
        gui::EdsConnectionDialog chooser(f.ctx);
        Grid grid; // every cell starts empty
        // Row 1 is taken by the IP address in column 2 and row 2 by the instance in column 8. Row
        // 3, whose column 2 holds only blanks, still counts as free, so the import returns 3.
        grid[1][2] = "192.168.0.5";
        grid[2][8] = "1";
        grid[3][2] = "  ";
        grid[3][3] = "7";
        f.prompts.file_names = {fixture_file("edspie-demo-1conn.eds")};
        choose_when_shown(chooser, 0);
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::optional<int>(3));
        // Column 3 keeps its "7", so only the connection columns are overwritten.
        QCOMPARE(grid[3][3], std::string("7"));
        QCOMPARE(grid[3][11], std::string("2"));
    }

    void nothingChangesWhenCancelledOrNoRowIsFree()
    {
        test::GuiFixture f;
        gui::EdsConnectionDialog chooser(f.ctx);
        Grid grid; // every cell starts empty
        const Grid empty = grid;

        // The file dialog cancelled: the chooser never opens.
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::nullopt);
        QVERIFY(grid == empty);

        // The chooser cancelled.
        f.prompts.file_names = {fixture_file("edspie-demo-1conn.eds")};
        // The chooser is closed with reject, so nothing may be written.
        QTimer::singleShot(0, &chooser, [&chooser] {
            QTRY_VERIFY(chooser.isVisible());
            chooser.reject();
        });
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::nullopt);
        QVERIFY(grid == empty);

        // Every row taken: nothing copied and no message.
        for (int r = 1; r <= 10; ++r)
            grid[r][2] = "10.0.0." + std::to_string(r);
        const Grid full = grid;
        // The prompts are cleared so that the shown count below covers this import only.
        f.prompts.clear();
        f.prompts.file_names = {fixture_file("edspie-demo-1conn.eds")};
        choose_when_shown(chooser, 0);
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::nullopt);
        // With rows 1 to 10 all holding an address, no row is free, the grid stays as it was, and
        // the result is nullopt.
        QVERIFY(grid == full);
        QCOMPARE(f.prompts.shown.size(), std::size_t(1)); // the file dialog only
    }

    void chooserIsTheSharedOneOrTheDialogsOwn()
    {
        test::GuiFixture f;
        QWidget main_window;
        // The main window owns both heap dialogs and frees them. A table dialog under the same
        // window gets the chooser that already sits there.
        auto* shared = new gui::EdsConnectionDialog(f.ctx, &main_window);
        auto* table_dialog = new QDialog(&main_window);
        QCOMPARE(&gui::eds_chooser_for(f.ctx, table_dialog), shared);

        QDialog alone;
        // A dialog with no parent window gets its own chooser, parented to it, and a second call
        // returns the same one.
        gui::EdsConnectionDialog& own = gui::eds_chooser_for(f.ctx, &alone);
        QCOMPARE(own.parent(), &alone);
        QCOMPARE(&gui::eds_chooser_for(f.ctx, &alone), &own);
    }

    void fileWithoutConnectionShowsMessage2315AndCopiesNothing()
    {
        test::GuiFixture f;
        gui::EdsConnectionDialog chooser(f.ctx);
        Grid grid; // every cell starts empty
        const Grid empty = grid;
        test::write_text(f.base / "plain.eds", "[Device]\nVendCode = 1;\n");
        f.prompts.file_names = {gui::qpath(f.base / "plain.eds")};
        // A file with no Connection Manager section gives nullopt, leaves the grid unchanged and
        // shows the single error.
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::nullopt);
        QVERIFY(grid == empty);
        QCOMPARE(f.prompts.texts("error"), QStringList{"Error!! No Valid Connection found"});
    }

    // The file dialog says what it is for and starts where EDS files are
    // likely: the project's folder, then wherever the last one was found.
    void fileDialogStartsInTheProjectFolderThenTheLastFolderUsed()
    {
        test::GuiFixture f;
        f.open_project("plant");
        gui::EdsConnectionDialog chooser(f.ctx);
        Grid grid; // every cell starts empty
        const QString file = fixture_file("opener-sample-app-3conn.eds");

        // An empty name cancels the file dialog.
        f.prompts.file_names = {QString()}; // cancelled: no folder to remember
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::nullopt);
        // The first file dialog opens in the project's folder and carries this title.
        QCOMPARE(f.prompts.last_dir, gui::qpath(f.state.project.dir));
        QCOMPARE(f.prompts.last_title, QStringLiteral("Select the EDS File of the EtherNet/IP Slave"));

        f.prompts.file_names = {file, file};
        choose_when_shown(chooser, 0);
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::optional<int>(1));
        // After the first successful pick, the next file dialog still opens in the project folder
        // as checked here. Only the one after that opens in the folder where the file was found.
        QCOMPARE(f.prompts.last_dir, gui::qpath(f.state.project.dir));
        choose_when_shown(chooser, 0);
        QCOMPARE(gui::import_eds_connection(f.ctx, nullptr, chooser, cells_of(grid)), std::optional<int>(2));
        QCOMPARE(f.prompts.last_dir, QFileInfo(file).absolutePath());
    }
};

MIRVANE_GUI_TEST(EdsImportActionTest);
#include "eds_import_action_test.moc"
