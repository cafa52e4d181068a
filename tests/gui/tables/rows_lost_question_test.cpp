// Rows a save would drop although they hold data are named before OK saves,
// and Insert Row asks before it pushes a row holding data off the end.
#include "core/editors/canopen_pdo.h"
#include "core/slaves/ethernetip_rules.h"
#include "core/slaves/slave_table_editor.h"
#include "gui/tables/rule_table_view.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QtTest>

using namespace mirvane;
using Answer = gui::Prompts::Answer;

namespace {

using Typed = test::TypedCell;

// A slave row the check passes, with its address.
std::vector<Typed> slave_row(int row, const std::string& ip)
{
    // Columns start at 1 through i + 1, so the thirteen values fill columns 1 to 13.
    const std::vector<std::string> values = {"Y", ip, "0", "4", "0", "4", "100", "1", "1", "1", "1", "0", "0"};
    std::vector<Typed> typed;
    for (std::size_t i = 0; i < values.size(); ++i)
        typed.push_back({0, row, static_cast<int>(i) + 1, values[i]});
    return typed;
}

// Rows with something in them but no address: an imported connection.
std::vector<Typed> imported(int first, int last)
{
    // Only the SlaveInstanceTO cell is set, leaving the IP Address empty, so each row holds data
    // but would be dropped.
    std::vector<Typed> typed;
    for (int r = first; r <= last; ++r)
        typed.push_back({0, r, SlaveInstanceTO, "1"});
    return typed;
}

std::vector<Typed> join(std::vector<std::vector<Typed>> parts)
{
    std::vector<Typed> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

using Editor = test::ShownEditor;

// Counts each occurrence of "<row" in the saved file; the search restarts one past the last hit,
// so every start is found.
int saved_rows(const std::filesystem::path& file)
{
    const std::string text = test::read_text(file);
    int rows = 0;
    for (std::size_t at = text.find("<row"); at != std::string::npos; at = text.find("<row", at + 1))
        ++rows;
    return rows;
}

} // namespace

class RowsLostQuestionTest : public QObject {
    Q_OBJECT
private slots:
    void okNamesTheRowsASaveWouldDrop()
    {
        struct Case {
            const char* name;
            std::vector<Typed> typed;
            QString question; // empty: none asked
            int rows_saved;   // after Yes
            int stop_row;     // the key cell No goes to
        };
        // rows_saved is the count after Yes, and stop_row is the row whose IP Address cell No
        // leaves in edit; e.g. in the first case rows 3 to 6 lack an address, so 2 rows are saved
        // and the cursor stops at row 3.
        const Case cases[] = {
            {"four imported rows", join({slave_row(1, "10.0.0.1"), slave_row(2, "10.0.0.2"), imported(3, 6)}),
             "Rows 3 to 6 have no IP Address and will not be saved. Save anyway?", 2, 3},
            {"one row", join({slave_row(1, "10.0.0.1"), imported(2, 2)}),
             "Row 2 has no IP Address and will not be saved. Save anyway?", 1, 2},
            {"a blank row above a whole one", join({slave_row(1, "10.0.0.1"), slave_row(3, "10.0.0.3")}),
             "Row 2 has no IP Address, so row 3 will not be saved. Save anyway?", 1, 2},
            {"a row without address above whole ones",
             join({slave_row(1, "10.0.0.1"), imported(2, 2), slave_row(4, "10.0.0.4")}),
             "Row 2 has no IP Address, so rows 2 to 4 will not be saved. Save anyway?", 1, 2},
            {"nothing below the last address", join({slave_row(1, "10.0.0.1"), slave_row(2, "10.0.0.2")}), {}, 2, 0},
        };
        for (const Case& c : cases) {
            // Each case runs twice, No then Yes, each on a fresh editor, since Yes closes the
            // dialog and saves.
            for (const Answer answer : {Answer::No, Answer::Yes}) {
                Editor e(slave_table_editor_spec());
                e.type(c.typed);
                // One queued answer; an empty queue would answer Yes.
                e.f.prompts.answers = {answer};
                test::click(e.d, "Btn_OK");
                const std::filesystem::path file = e.f.state.project.files.ethernetip_rules_file;
                QVERIFY2(e.f.prompts.texts("error").isEmpty(), c.name);
                // With no question the answer is never read, so the first pass checks that no box
                // at all came and the rows were saved, then leaves the answer loop.
                if (c.question.isEmpty()) {
                    QVERIFY2(e.f.prompts.shown.empty(), c.name);
                    QCOMPARE(saved_rows(file), c.rows_saved);
                    break;
                }
                QCOMPARE(e.f.prompts.texts("question"), QStringList{c.question});
                // Yes accepts the dialog; in every case the file then holds just the rows above
                // the first row without an address.
                if (answer == Answer::Yes) {
                    QCOMPARE(e.d.result(), int(QDialog::Accepted));
                    QCOMPARE(saved_rows(file), c.rows_saved);
                    continue;
                }
                // No keeps the dialog open and writes no file.
                QVERIFY2(e.d.isVisible() && !std::filesystem::exists(file), c.name);
                gui::RuleTableView* view = test::grid(e.d, 0);
                // The cursor goes to the IP Address cell of the first row without one, in edit.
                QCOMPARE(view->current_row(), c.stop_row);
                QCOMPARE(view->current_column(), int(SlaveIpAddress));
                QVERIFY(view->editing());
            }
        }
    }

    void rowsTheRowButtonsBringInAreNoData()
    {
        // Delete and Insert bring in rows with their boxes cleared: nothing to ask about.
        Editor e(slave_table_editor_spec());
        e.type(join({slave_row(1, "10.0.0.1"), slave_row(2, "10.0.0.2")}));
        test::grid(e.d, 0)->set_current_cell(2, SlaveIpAddress);
        // The empty answer queue makes the delete question Yes.
        test::click(e.d, "Btn_DelRow"); // Yes
        test::grid(e.d, 0)->set_current_cell(2, SlaveIpAddress);
        test::click(e.d, "Btn_InsRow");
        // clear empties only the record of boxes, so the OK check starts from none.
        e.f.prompts.clear();
        test::click(e.d, "Btn_OK");
        QVERIFY(e.f.prompts.shown.empty());
        QCOMPARE(e.d.result(), int(QDialog::Accepted));
    }

    void eachTableOfATwoTableEditorIsAsked()
    {
        // Table 0 gets a valid row 1; table 1 gets only a Dimension in row 2, leaving its row 1
        // blank.
        Editor e(pdo_editor_spec());
        // A valid receive row 1; the transmit table holds a row 2 without COB-ID.
        e.type({{0, 1, PDO_COB_ID, "100"},
                {0, 1, PdoDimension, "1"},
                {0, 1, PdoAddressB1, "0"},
                {0, 1, PdoTimeOut, "10"},
                {1, 2, PdoDimension, "1"}});
        // Table 0 is in front, so the dialog must switch to table 1 to show the fault.
        test::tabs(e.d)->setCurrentIndex(0);
        e.f.prompts.answers = {Answer::No};
        test::click(e.d, "Btn_OK");
        const QStringList asked = e.f.prompts.texts("question");
        QCOMPARE(asked.size(), 1);
        // The column name after "Row 1 has no " is left unchecked.
        QVERIFY2(asked.front().startsWith(QStringLiteral("Row 1 has no ")), qPrintable(asked.front()));
        QVERIFY(asked.front().contains(QStringLiteral("so row 2 will not be saved")));
        QCOMPARE(test::tabs(e.d)->currentIndex(), 1);
        QCOMPARE(test::grid(e.d, 1)->current_row(), 1);
        QCOMPARE(test::grid(e.d, 1)->current_column(), int(PDO_COB_ID));

        e.f.prompts.clear();
        // The answer queue is empty now, so this question is answered Yes and the dialog saves.
        test::click(e.d, "Btn_OK"); // Yes
        QCOMPARE(e.f.prompts.texts("question").size(), 1);
        QCOMPARE(e.d.result(), int(QDialog::Accepted));
    }

    void insertRowAsksWhenTheLastRowHoldsData()
    {
        struct Case {
            const char* name;
            bool last_row_filled;
            Answer answer;
            bool inserted;
        };
        // In the last-row-empty case no question comes, so its No is never used.
        const Case cases[] = {
            {"last row empty", false, Answer::No, true},
            {"last row filled, No", true, Answer::No, false},
            {"last row filled, Yes", true, Answer::Yes, true},
        };
        for (const Case& c : cases) {
            Editor e(slave_table_editor_spec());
            // last is the highest row index, the row an insert pushes off the end.
            const int last = e.d.table(0).row_count() - 1;
            e.type(slave_row(1, "10.0.0.1"));
            if (c.last_row_filled) e.type({{0, last, SlaveMnemonic, "last"}});
            // The insert goes at row 1, so a completed insert moves the typed row, with its
            // address, to row 2.
            test::grid(e.d, 0)->set_current_cell(1, SlaveIpAddress);
            e.f.prompts.answers = {c.answer};
            test::click(e.d, "Btn_InsRow");
            const QStringList asked = e.f.prompts.texts("question");
            if (c.last_row_filled)
                QCOMPARE(asked, QStringList{QStringLiteral("Row %1 holds data and would be pushed off the end of the "
                                                           "table. Insert a row anyway?")
                                                .arg(last)});
            else
                QVERIFY2(asked.isEmpty(), c.name);
            QCOMPARE(e.d.table(0).cell(2, SlaveIpAddress) == "10.0.0.1", c.inserted);
            // The mnemonic in the last row survives only when it was filled and no row was
            // inserted.
            QCOMPARE(e.d.table(0).cell(last, SlaveMnemonic) == "last", c.last_row_filled && !c.inserted);
        }
    }
};

MIRVANE_GUI_TEST(RowsLostQuestionTest);
#include "rows_lost_question_test.moc"
