/*
 * Drives the EtherNet/IP slave table dialog through its buttons, grid editors and keys, then
 * checks the rule table, the prompts shown and the files written. The fixture opens a fresh
 * project for each test and can plant a rules file or a Par_Gen file before open_session or exec
 * loads them. fill writes a row that passes validation, and row_of reads a row's 14 values
 * starting with Enable. The tests cover layout and translated texts, reset and save round trips,
 * failed validation that leaves the file untouched, row delete, insert, copy and paste with their
 * questions, focus order, keys and cancel.
 */
#include "core/slaves/slave_table_editor.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace mirvane;
using Answer = gui::Prompts::Answer;

namespace {

struct Fixture : test::GuiFixture {
    Fixture() { open_project("P"); }

    // Writes raw text into the project's rules or Par_Gen file before the dialog reads it.
    void write_rules(const std::string& text) { test::write_text(state.project.files.ethernetip_rules_file, text); }
    void write_par_gen(const std::string& text) { test::write_text(state.project.files.par_gen_file, text); }
};

// A row that passes every rule.
void fill(gui::TableEditorDialog& d, int r, const std::string& tag = "")
{
    // The IP is 10.0.0.r, so rows that move can be told apart by address; tag is appended to the
    // description in column 14.
    const std::vector<std::string> values = {"Y",       "10.0.0." + std::to_string(r),
                                             "0",       "4",
                                             "0",       "2",
                                             "100",     "1",
                                             "100",     "1",
                                             "101",     "Default",
                                             "Default", "slave" + tag};
    for (int c = 1; c <= 14; ++c)
        d.set_cell(0, r, c, values[c - 1]);
}

// Returns the values of columns 1 to 14 of row r, with Enable first and column 0's row number left
// out.
std::vector<std::string> row_of(gui::TableEditorDialog& d, int r)
{
    return d.table().row_values(r);
}

} // namespace

class MasterAccessTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAndTexts()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QCOMPARE(d.objectName(), QStringLiteral("FEtherNetIP_Master_Access"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Set EtherNet/IP Slaves Access"));
        QCOMPARE(test::child<QLabel>(&d, "L_SW_Desc")->text(), QStringLiteral("Set EtherNet/IP Slaves Access"));
        // The grid spans the full width between a 69-pixel header band and a 40-pixel footer, so
        // it is 337-69-40=228 pixels high.
        QCOMPARE(d.size(), QSize(1180, 337));
        QCOMPARE(test::grid(d, "ACG")->geometry(), QRect(0, 69, 1180, 337 - 69 - 40));
        const char* names[] = {"Btn_OK",      "Btn_Cancel",   "Btn_DelRow",    "Btn_InsRow",
                               "Btn_CopyRow", "Btn_PasteRow", "Btn_Import_EDS"};
        const char* captions[] = {"OK", "Cancel", "Delete Row", "Insert Row", "Copy Row", "Paste Row", "Import EDS"};
        // The seven buttons sit at x=16+118i; each is 110 wide, leaving 8 pixels between them.
        for (int i = 0; i < 7; ++i) {
            auto* button = test::child<gui::FlatButton>(&d, names[i]);
            QVERIFY2(button, names[i]);
            QCOMPARE(button->geometry(), QRect(16 + 118 * i, 6, 110, 28));
            QCOMPARE(button->text(), QString::fromLatin1(captions[i]));
        }
        QCOMPARE(test::button(d, "Btn_DelRow")->toolTip(),
                 QStringLiteral("Delete the Selected Row in the table (Ctrl+Del)"));
        QCOMPARE(test::button(d, "Btn_Import_EDS")->toolTip(),
                 QStringLiteral("Import a slave EtherNet/IP from EDS File"));
        auto* model = test::grid(d, "ACG")->model();
        // There are 15 columns: the row number plus the 14 values.
        QCOMPARE(model->columnCount(), 15);
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(model->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Instance T > O"));
        QCOMPARE(model->headerData(14, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Description of Slave EtherNet/IP"));

        // Message 804 replaces the Delete Row caption once apply_texts runs.
        f.state.messages.set(804, "Zeile loeschen");
        d.apply_texts();
        QCOMPARE(test::button(d, "Btn_DelRow")->text(), QStringLiteral("Zeile loeschen"));
    }

    void aNewProjectOpensWithResetRowsAndSavesNoRows()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        // A cell edited before open_session must be cleared by the reset.
        d.set_cell(0, 3, 2, "left over from a previous opening");
        QVERIFY(d.open_session());
        // Each reset row keeps its number in column 0 and Enable "Y", with every other cell empty.
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(d.table().cell(r, 0), std::to_string(r));
            QCOMPARE(d.table().cell(r, 1), std::string("Y"));
            for (int c = 2; c <= 14; ++c)
                QCOMPARE(d.table().cell(r, c), std::string());
        }
        // With no Par_Gen file, both limits are 455.
        QCOMPARE(d.session().limits().bytes_in, 455);
        QCOMPARE(d.session().limits().bytes_out, 455);
        test::click(d, "Btn_OK");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(f.prompts.shown.empty());
        // Rows that hold only Enable are not saved, so the file holds an empty root element
        // followed by the version comment.
        QCOMPARE(test::read_text(f.state.project.files.ethernetip_rules_file),
                 std::string("<EtherNetIP_Master_Access/><!--SW_VERSION = 1.001-->"));
    }

    void saveThenReopenShowsExactlyTheSavedTexts()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        fill(d, 1);
        fill(d, 2);
        // Row 2 is disabled, padded in column 12 and left without a description, to check that
        // these texts come back as saved.
        d.set_cell(0, 2, 1, "N");
        d.set_cell(0, 2, 12, " default ");
        d.set_cell(0, 2, 14, "");
        fill(d, 4); // after the empty row 3: not saved
        test::click(d, "Btn_OK");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Captured after OK, so the comparison uses the table as it was saved.
        const std::vector<std::string> row1 = row_of(d, 1), row2 = row_of(d, 2);

        auto again_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& again = *again_owner;
        QVERIFY(again.open_session());
        QCOMPARE(row_of(again, 1), row1);
        QCOMPARE(row_of(again, 2), row2);
        // Row 4 was not saved, so it reopens as a reset row: empty IP and Enable "Y".
        QCOMPARE(again.table().cell(4, 2), std::string());
        QCOMPARE(again.table().cell(4, 1), std::string("Y"));
    }

    void textBeingTypedCountsWhenAButtonActs()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        fill(d, 1);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Opens an inline editor on row 1's poll time and types 0 without committing it.
        test::grid(d, "ACG")->set_current_cell(1, 7);
        test::grid(d, "ACG")->edit(test::grid(d, "ACG")->currentIndex());
        auto* line = test::grid(d, "ACG")->findChild<QLineEdit*>();
        QVERIFY(line);
        line->setText(QStringLiteral("0"));
        // OK commits the open editor before validating, so the error is about the typed 0 and the
        // table now holds it.
        test::click(d, "Btn_OK");
        QCOMPARE(f.prompts.texts("error"),
                 QStringList{QStringLiteral("Error row 1!! Poll Time must be between 1 and 100000000")});
        QCOMPARE(d.table().cell(1, 7), std::string("0"));
    }

    void limitsComeCrossedFromParGen()
    {
        Fixture f;
        // The limits are crossed: DNETS_NB_OUT 100 gives bytes_in, and DNETS_NB_IN 20 gives
        // bytes_out.
        f.write_par_gen("<Par_Gen><DNETS_NB_IN>20</DNETS_NB_IN><DNETS_NB_OUT>100</DNETS_NB_OUT></Par_Gen>");
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        QCOMPARE(d.session().limits().bytes_in, 100);
        QCOMPARE(d.session().limits().bytes_out, 20);
        fill(d, 1);
        // 21 output bytes exceed the limit of 20, so OK fails and no rules file is written.
        d.set_cell(0, 1, 6, "21");
        test::click(d, "Btn_OK");
        QCOMPARE(f.prompts.texts("error"),
                 QStringList{QStringLiteral("Error!! The Total Number of Output Bytes must be between 0 and 20")});
        QVERIFY(!std::filesystem::exists(f.state.project.files.ethernetip_rules_file));
    }

    void aFailedCheckShowsOneBoxAndKeepsTheDialogOpen()
    {
        Fixture f;
        f.write_rules(
            "<EtherNetIP_Master_Access><row Enable=\"Y\" IP_Address=\"1.2.3.4\"/></EtherNetIP_Master_Access>");
        // Kept to show that the failed OK leaves the file exactly as it was.
        const std::string before = test::read_text(f.state.project.files.ethernetip_rules_file);
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        fill(d, 2);
        d.set_cell(0, 1, 1, "N");
        // The octet 300 is out of range, so row 2 fails and the dialog stays open with result 0.
        d.set_cell(0, 2, 2, "192.168.1.300");
        test::click(d, "Btn_OK");
        QCOMPARE(
            f.prompts.texts("error"),
            QStringList{QStringLiteral("Error row 2!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)")});
        QCOMPARE(d.result(), 0);
        QCOMPARE(test::read_text(f.state.project.files.ethernetip_rules_file), before);
    }

    void malformedFilesKeepTheDialogClosedAndUntouched()
    {
        for (const char* which : {"rules", "pargen"}) {
            Fixture f;
            // The row element is never closed, so whichever file receives this text fails to
            // parse.
            const std::string bad = "<EtherNetIP_Master_Access><row></EtherNetIP_Master_Access>";
            if (std::string(which) == "rules")
                f.write_rules(bad);
            else
                f.write_par_gen(bad);
            auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
            gui::TableEditorDialog& d = *d_owner;
            // exec returns Rejected at once: the load error is reported and the dialog is never
            // shown.
            QCOMPARE(d.exec(), int(QDialog::Rejected));
            QVERIFY(!d.isVisible());
            const QStringList errors = f.prompts.texts("error");
            QCOMPARE(errors.size(), 1);
            // The single error names the file that failed to load.
            QVERIFY2(errors[0].contains(std::string(which) == "rules" ? "EtherNetIP_Master_Rules.xml" : "ParGen.xml"),
                     qPrintable(errors[0]));
            const auto& file = std::string(which) == "rules" ? f.state.project.files.ethernetip_rules_file
                                                             : f.state.project.files.par_gen_file;
            QCOMPARE(test::read_text(file), bad);
        }
    }

    void deleteAsksWithTheRowNumber()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        for (int r = 1; r <= 10; ++r)
            fill(d, r);
        test::grid(d, "ACG")->set_current_cell(4, 2);
        // Answers are used in order: the first delete is declined and the second is accepted.
        f.prompts.answers = {Answer::No, Answer::Yes};
        test::click(d, "Btn_DelRow");
        QCOMPARE(d.table().cell(4, 2), std::string("10.0.0.4"));
        test::click(d, "Btn_DelRow");
        QCOMPARE(f.prompts.texts("question"), (QStringList{QStringLiteral("Are you sure to delete the Row number 4"),
                                                           QStringLiteral("Are you sure to delete the Row number 4")}));
        // The rows below 4 move up by one, and row 10 becomes empty but keeps its number.
        QCOMPARE(d.table().cell(4, 2), std::string("10.0.0.5"));
        QCOMPARE(d.table().cell(9, 2), std::string("10.0.0.10"));
        QCOMPARE(row_of(d, 10), std::vector<std::string>(14));
        QCOMPARE(d.table().cell(10, 0), std::string("10"));
        // View row 3 is table row 4.
        QCOMPARE(test::grid(d, "ACG")->model()->index(3, 2).data().toString(),
                 QStringLiteral("10.0.0.5")); // the view follows
    }

    void insertGivesAnEnabledEmptyRow()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        for (int r = 1; r <= 10; ++r)
            fill(d, r);
        // The insert goes at the current row 2, and row 10's old content falls off the end.
        test::grid(d, "ACG")->set_current_cell(2, 5);
        test::click(d, "Btn_InsRow");
        std::vector<std::string> inserted(14);
        inserted[0] = "Y";
        // The new row is empty apart from Enable "Y".
        QCOMPARE(row_of(d, 2), inserted);
        QCOMPARE(d.table().cell(3, 2), std::string("10.0.0.2"));
        QCOMPARE(d.table().cell(10, 2), std::string("10.0.0.9"));
    }

    void copyAndPaste()
    {
        Fixture f;
        // The shared clipboard already holds a row, but this session has not copied anything yet.
        f.state.row_clipboard = std::vector<std::string>(14, "from elsewhere");
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        QVERIFY(!d.session().copied(0));
        fill(d, 1, "A");
        fill(d, 2, "B");

        test::grid(d, "ACG")->set_current_cell(3, 2);
        test::click(d, "Btn_PasteRow"); // nothing copied since the opening
        // Paste is refused with an error, and row 3 stays empty.
        QCOMPARE(f.prompts.last_text(), QStringLiteral("Error!!! Copy a valid row before Paste it"));
        QCOMPARE(d.table().cell(3, 2), std::string());

        test::grid(d, "ACG")->set_current_cell(1, 4);
        test::click(d, "Btn_CopyRow");
        // Copy marks the session as having copied and puts row 1 on the shared clipboard.
        QVERIFY(d.session().copied(0));
        QCOMPARE(f.state.row_clipboard, row_of(d, 1));

        f.prompts.clear();
        test::grid(d, "ACG")->set_current_cell(3, 2);
        test::click(d, "Btn_PasteRow"); // row 3 holds only its Enable tick: no question
        QVERIFY(f.prompts.shown.empty());
        // Row 3 now equals row 1.
        QCOMPARE(row_of(d, 3), row_of(d, 1));

        // Row 2 holds data, so each paste asks first: No keeps slaveB, and Yes overwrites it with
        // slaveA.
        f.prompts.answers = {Answer::No, Answer::Yes};
        test::grid(d, "ACG")->set_current_cell(2, 2);
        test::click(d, "Btn_PasteRow");
        QCOMPARE(d.table().cell(2, 14), std::string("slaveB"));
        test::click(d, "Btn_PasteRow");
        QCOMPARE(d.table().cell(2, 14), std::string("slaveA"));
        QCOMPARE(f.prompts.texts("question"),
                 (QStringList(2, QStringLiteral("Row Already used. Do you want to overwrite the values?"))));

        f.prompts.clear();
        f.state.row_clipboard = {"Y", "short"}; // copied in a table of another shape
        test::click(d, "Btn_PasteRow");
        // A clipboard with the wrong number of values gets its own error text.
        QCOMPARE(f.prompts.texts("error"),
                 QStringList{QStringLiteral("Error in the Copy values!!! Copy a valid row before Paste it")});

        QVERIFY(d.open_session()); // a new opening forgets the copy
        QVERIFY(!d.session().copied(0));
    }

    // Passes if the dialog can be destroyed while a cell editor is open without crashing.
    void destroyingTheDialogWhileACellIsEditedIsSafe()
    {
        Fixture f;
        auto d = test::make_editor(f.ctx, slave_table_editor_spec());
        QVERIFY(d->open_session());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        gui::RuleTableView* grid = test::grid(*d, "ACG");
        // Opens an editor on view row 0, column 12, and leaves it open.
        grid->edit(grid->model()->index(0, 12));
        QTest::qWait(20);
        d.reset(); // the open editor commits into a table that must still exist
    }

    void theTableComesFirstInTheTabOrderAtEveryOpening()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        test::button(d, "Btn_Cancel")->setFocus(); // where the last closing left it
        QStringList chain;
        // Runs once exec's event loop starts. It walks the focus chain from the focused widget,
        // collecting visible tab-focusable names until the chain wraps round, then rejects the
        // dialog.
        QTimer::singleShot(0, &d, [&] {
            QWidget* w = d.focusWidget();
            do {
                if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) chain << w->objectName();
                w = w->nextInFocusChain();
            } while (w && w != d.focusWidget());
            d.reject();
        });
        d.exec();
        // The grid comes first, although Cancel had focus before exec.
        QCOMPARE(chain, (QStringList{"ACG", "Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow",
                                     "Btn_PasteRow", "Btn_Import_EDS", "Btn_Check_Slaves", "Btn_Map"}));
    }

    void aTypedDimHeaderKeepsItsLetterCase()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Each typed form is stored exactly as typed, keeping its letter case, and a plain number
        // is accepted too.
        for (const char* typed : {"default", "DEFAULT", "Default", "3"}) {
            test::grid(d, "ACG")->set_current_cell(1, 12);
            test::grid(d, "ACG")->edit(test::grid(d, "ACG")->currentIndex());
            auto* combo = test::grid(d, "ACG")->findChild<QComboBox*>();
            QVERIFY(combo);
            combo->lineEdit()->clear();
            QTest::keyClicks(combo->lineEdit(), typed);
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            // Waits until Return has committed the combo editor and it has closed.
            QTRY_VERIFY(!test::grid(d, "ACG")->findChild<QComboBox*>());
            QCOMPARE(d.table().cell(1, 12), std::string(typed));
        }
    }

    void enterNeverPressesOkAndEscapeCancels()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        bool open_after_enter = false;
        // Return goes to the grid and then to the OK button, and the dialog must still be open
        // after both; Escape on the grid then rejects it.
        QTimer::singleShot(0, &d, [&] {
            for (QWidget* target : std::initializer_list<QWidget*>{test::grid(d, "ACG"), test::button(d, "Btn_OK")})
                QTest::keyClick(target, Qt::Key_Return);
            open_after_enter = d.isVisible();
            QTest::keyClick(test::grid(d, "ACG"), Qt::Key_Escape);
        });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY(open_after_enter);
        // Neither key saved anything.
        QVERIFY(!std::filesystem::exists(f.state.project.files.ethernetip_rules_file));
    }

    void cancelDiscardsTheEdits()
    {
        Fixture f;
        auto d_owner = test::make_editor(f.ctx, slave_table_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        // Edits made while exec runs are thrown away by Cancel, and no file is written.
        QTimer::singleShot(0, &d, [&] {
            fill(d, 1);
            test::button(d, "Btn_Cancel")->click();
        });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY(!std::filesystem::exists(f.state.project.files.ethernetip_rules_file));
        // Reopening loads from disk, where nothing was saved, so row 1's IP is empty again.
        QVERIFY(d.open_session());
        QCOMPARE(d.table().cell(1, 2), std::string());
    }
};

MIRVANE_GUI_TEST(MasterAccessTest);
#include "slave_table_dialog_test.moc"
