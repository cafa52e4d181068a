/*
 * Exercises the subclass-based table editor dialog through TwoTabEditor, a two-tab editor whose
 * load, check and save hooks return Status values that the test sets beforehand. Each test builds
 * a GuiFixture, whose context supplies message texts and whose prompts record what the dialog
 * showed. It then drives the band buttons and the tab widget, and checks the tables, the prompts
 * and the dialog result. The read tab numbers only enabled rows and the write tab numbers every
 * row, so the same actions are seen under both numbering modes.
 */
#include "gui/widgets/flat_button.h"
#include "gui/tables/rule_table_dialog.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "tests/gui/support/gui_fixture.h"

#include <QTabWidget>
#include <QtTest>

using namespace mirvane;
using Answer = gui::Prompts::Answer;

namespace {

// Five rule rows: a row-number column, an Enable checkbox reset to "Y", then text columns
// 2..value_columns whose message numbers follow the column index. A value_columns of 4 gives five
// columns and 3 gives four.
TableSpec tab_spec(int value_columns, RowNumbering numbering)
{
    TableSpec shape;
    shape.rule_rows = 5;
    shape.numbering = numbering;
    shape.columns.push_back(row_number_column(1216));
    shape.columns.push_back(make_column(CellKind::CheckBox, 1217, 1239, 50, "Enable").with_reset("Y"));
    for (int c = 2; c <= value_columns; ++c)
        shape.columns.push_back(make_column(CellKind::Text, 1216 + c, 1238 + c, 80, "C" + std::to_string(c)));
    return shape;
}

// An editor of two tables of different shapes on two tabs, like the SNMP one.
class TwoTabEditor : public gui::RuleTableDialog {
public:
    // Each add_table call adds the next tab, so the read table is tab 0 and view(0). Set_Lang runs
    // last because it sets the text of both tabs by index.
    explicit TwoTabEditor(gui::GuiContext& ctx) : RuleTableDialog(ctx, QStringLiteral("FTwoTabs"), nullptr)
    {
        add_table(tab_spec(4, RowNumbering::EnabledOnly), QStringLiteral("ACG_Read"), QStringLiteral("TS_Read"));
        add_table(tab_spec(3, RowNumbering::Plain), QStringLiteral("ACG_Write"), QStringLiteral("TS_Write"));
        set_editor_size(900, 337);
        Set_Lang();
    }
    void Set_Lang() override
    {
        apply_common_texts(1202, 1210);
        PageControl1->setTabText(0, msg(1208));
        PageControl1->setTabText(1, msg(1209));
    }
    // Answers whatever check_result holds, so a test decides whether Btn_OKClick gets past the
    // check.
    Status Controllo_dati() override { return check_result; }
    // A further band button, added after the tables like an editor's own buttons.
    gui::FlatButton* add_extra_button() { return add_band_button(QStringLiteral("Btn_Extra"), 6); }

    // Returned as they stand by the hooks below; a test assigns them before the call they should
    // steer.
    Status load_result;
    Status check_result;
    Status save_result;
    // Counts save_tables calls, so a test can prove that a failed check never reached the save.
    int saves = 0;

protected:
    Status load_tables() override { return load_result; }
    Status save_tables() override
    {
        ++saves;
        return save_result;
    }
    int delete_question_msg() const override { return 1275; }
    // With false, an inserted row leaves Enable empty, as rowButtonsActOnTheActiveTab checks.
    bool insert_enables() const override { return false; }
};

} // namespace

class RuleTableDialogTest : public QObject {
    Q_OBJECT
private slots:
    void tabsButtonsAndTexts()
    {
        test::GuiFixture f;
        TwoTabEditor d(f.ctx);
        QVERIFY(d.PageControl1);
        // The tabs start under the button band at y 69 and leave 40 pixels at the bottom: 337 - 69
        // - 40 = 228 high.
        QCOMPARE(d.PageControl1->geometry(), QRect(0, 69, 900, 337 - 69 - 40));
        QCOMPARE(d.PageControl1->tabText(1), QStringLiteral("SNMP Write"));
        // Band slots start at x 16 and step 118; PasteRow takes slot 5, so 16 + 5 * 118 = 606.
        QCOMPARE(d.Btn_PasteRow->geometry(), QRect(606, 6, 110, 28));
        QCOMPARE(d.Btn_OK->toolTip(), QStringLiteral("Confirm and save the SNMP Trap List"));
        QVERIFY(!d.Btn_OK->autoDefault());
        QCOMPARE(d.view(1)->model()->headerData(2, Qt::Horizontal).toString(), f.ctx.msg(1218));
        QVERIFY(d.view(1)->width() > 800);
    }

    void rowButtonsActOnTheActiveTab()
    {
        test::GuiFixture f;
        TwoTabEditor d(f.ctx);
        QVERIFY(d.FormShow());
        d.table(0).set_cell(1, 2, "read");
        d.table(1).set_cell(1, 2, "write");
        d.PageControl1->setCurrentIndex(1);
        d.view(1)->set_current_cell(1, 2);
        // Inserting at row 1 of the write table pushes "write" down to row 2 and leaves the new
        // Enable cell blank. The read table, on the other tab, is untouched.
        d.Btn_InsRowClick(); // without the enable flag
        QCOMPARE(d.table(1).cell(2, 2), std::string("write"));
        QCOMPARE(d.table(1).cell(1, 1), std::string());
        QCOMPARE(d.table(0).cell(1, 2), std::string("read"));

        // The question names row 1, and afterwards "write" is back in row 1, so the fixture's
        // answer let the deletion go ahead.
        d.Btn_DelRowClick();
        QCOMPARE(f.prompts.last_text(), QStringLiteral("Are you sure to delete the Row number 1"));
        QCOMPARE(d.table(1).cell(1, 2), std::string("write"));
    }

    void copyFlagsBelongToOneTable()
    {
        test::GuiFixture f;
        TwoTabEditor d(f.ctx);
        QVERIFY(d.FormShow());
        d.table(0).set_cell(1, 2, "r1");
        d.view(0)->set_current_cell(1, 2);
        // The copy sets the flag only for the table it came from.
        d.Btn_CopyRowClick();
        QVERIFY(d.copy_flag(0));
        QVERIFY(!d.copy_flag(1));

        d.PageControl1->setCurrentIndex(1);
        d.view(1)->set_current_cell(2, 2);
        d.Btn_PasteRowClick();
        // Table 1 has no copy of its own, so the paste shows the error instead of writing row 2.
        QCOMPARE(f.prompts.last_text(), QStringLiteral("Error!!! Copy a valid row before Paste it"));

        d.table(1).set_cell(3, 2, "w3");
        d.view(1)->set_current_cell(3, 2);
        d.Btn_CopyRowClick();
        QVERIFY(!d.copy_flag(0));
        QVERIFY(d.copy_flag(1));
        d.PageControl1->setCurrentIndex(0);
        d.Btn_PasteRowClick(); // flag cleared by the copy in the other table
        QCOMPARE(f.prompts.last_text(), QStringLiteral("Error!!! Copy a valid row before Paste it"));
    }

    void aTickInTheEnableColumnRenumbers()
    {
        test::GuiFixture f;
        TwoTabEditor d(f.ctx);
        QVERIFY(d.FormShow());
        auto* model = d.view(0)->rule_model();
        // In the EnabledOnly table, unticking row 2 blanks its number and row 3 moves up to "2".
        model->setData(model->cell_index(2, 1), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(d.table(0).cell(2, 0), std::string());
        QCOMPARE(d.table(0).cell(3, 0), std::string("2"));
        d.view(0)->set_current_cell(1, 2);
        d.Btn_InsRowClick(); // row operations do not renumber
        QCOMPARE(d.table(0).cell(3, 0), std::string("2"));

        auto* plain = d.view(1)->rule_model();
        // The same untick in the Plain table leaves row 2 numbered "2".
        plain->setData(plain->cell_index(2, 1), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(d.table(1).cell(2, 0), std::string("2"));
    }

    void okSavesOnlyAfterAPassedCheckAndASave()
    {
        test::GuiFixture f;
        TwoTabEditor d(f.ctx);
        // The failing check shows its own message, and saves stays 0.
        d.check_result = Status::failure("bad row");
        d.Btn_OKClick();
        QCOMPARE(f.prompts.last_text(), QStringLiteral("bad row"));
        QCOMPARE(d.saves, 0);

        d.check_result = Status::success();
        // The check passes but the save fails: its message is shown and the result stays 0, so the
        // dialog is not accepted.
        d.save_result = Status::failure("cannot write");
        d.Btn_OKClick();
        QCOMPARE(f.prompts.last_text(), QStringLiteral("cannot write"));
        QCOMPARE(d.result(), 0);

        d.save_result = Status::success();
        d.Btn_OKClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void everyOpeningFocusesTheFirstTableThenTabRunsOverTheButtons()
    {
        test::GuiFixture f;
        TwoTabEditor d(f.ctx);
        d.add_extra_button();
        // Two runs of exec show that the focus and tab are set on every opening, not only on the
        // first.
        for (int opening = 0; opening < 2; ++opening) {
            d.Btn_Cancel->setFocus(); // where the last closing left it
            d.PageControl1->setCurrentIndex(1);
            QString focused;
            QStringList chain;
            // The zero-delay timer fires inside exec's event loop, once the opening focus is set.
            // It walks the focus chain, keeping visible tab-focusable widgets and stopping after 8
            // names or a full loop, then rejects so that exec returns.
            QTimer::singleShot(0, &d, [&] {
                focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
                QWidget* w = d.focusWidget();
                do {
                    if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) chain << w->objectName();
                    w = w->nextInFocusChain();
                } while (w && w != d.focusWidget() && chain.size() < 8);
                d.reject();
            });
            d.exec();
            QCOMPARE(focused, QStringLiteral("ACG_Read"));
            QCOMPARE(chain, (QStringList{"ACG_Read", "Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow",
                                         "Btn_PasteRow", "Btn_Extra"}));
        }
    }

    void aFailedLoadKeepsTheDialogClosed()
    {
        test::GuiFixture f;
        TwoTabEditor d(f.ctx);
        // A failing load makes exec return Rejected at once, with the load message shown as the
        // single error prompt.
        d.load_result = Status::failure("The file x.xml is not a valid XML file");
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(f.prompts.texts("error"), QStringList{QStringLiteral("The file x.xml is not a valid XML file")});
    }
};

// QTEST_MAIN gives this test file its own main function.
QTEST_MAIN(RuleTableDialogTest)
#include "rule_table_dialog_test.moc"
