#include "gui/slaves/slave_table_dialog.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace mirvane;
using gui::SlaveTableDialog;
using Answer = gui::Prompts::Answer;

namespace {

struct Fixture : test::GuiFixture {
    Fixture() { open_project("P"); }

    void write_rules(const std::string& text) { test::write_text(state.files.EtherNetIP_Master_Rules_File, text); }
    void write_par_gen(const std::string& text) { test::write_text(state.files.ParGen_File, text); }
};

// A row that passes every rule.
void fill(RuleTable& table, int r, const std::string& tag = "")
{
    const std::vector<std::string> values = {"Y",       "10.0.0." + std::to_string(r),
                                             "0",       "4",
                                             "0",       "2",
                                             "100",     "1",
                                             "100",     "1",
                                             "101",     "Default",
                                             "Default", "slave" + tag};
    for (int c = 1; c <= 14; ++c)
        table.set_cell(r, c, values[c - 1]);
}

std::vector<std::string> row_of(SlaveTableDialog& d, int r)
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
        SlaveTableDialog d(f.ctx);
        QCOMPARE(d.objectName(), QStringLiteral("FEtherNetIP_Master_Access"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Set EtherNet/IP Slaves Access"));
        QCOMPARE(d.L_SW_Desc->text(), QStringLiteral("Set EtherNet/IP Slaves Access"));
        QCOMPARE(d.size(), QSize(1180, 337));
        QCOMPARE(d.ACG->geometry(), QRect(0, 69, 1180, 337 - 69 - 40));
        const char* names[] = {"Btn_OK",      "Btn_Cancel",   "Btn_DelRow",    "Btn_InsRow",
                               "Btn_CopyRow", "Btn_PasteRow", "Btn_Import_EDS"};
        const char* captions[] = {"OK", "Cancel", "Delete Row", "Insert Row", "Copy Row", "Paste Row", "Import EDS"};
        for (int i = 0; i < 7; ++i) {
            auto* button = test::child<gui::FlatButton>(&d, names[i]);
            QVERIFY2(button, names[i]);
            QCOMPARE(button->geometry(), QRect(16 + 118 * i, 6, 110, 28));
            QCOMPARE(button->text(), QString::fromLatin1(captions[i]));
        }
        QCOMPARE(d.Btn_DelRow->toolTip(), QStringLiteral("Delete the Selected Row in the table"));
        QCOMPARE(d.Btn_Import_EDS->toolTip(), QStringLiteral("Import a slave EtherNet/IP from EDS File"));
        auto* model = d.ACG->model();
        QCOMPARE(model->columnCount(), 15);
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(model->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Instance T > O"));
        QCOMPARE(model->headerData(14, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Description of Slave EtherNet/IP"));

        f.state.Lang_List.set(804, "Zeile loeschen");
        d.Set_Lang();
        QCOMPARE(d.Btn_DelRow->text(), QStringLiteral("Zeile loeschen"));
    }

    void aNewProjectOpensWithResetRowsAndSavesNoRows()
    {
        Fixture f;
        SlaveTableDialog d(f.ctx);
        d.table().set_cell(3, 2, "left over from a previous opening");
        QVERIFY(d.FormShow());
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(d.table().cell(r, 0), std::to_string(r));
            QCOMPARE(d.table().cell(r, 1), std::string("Y"));
            for (int c = 2; c <= 14; ++c)
                QCOMPARE(d.table().cell(r, c), std::string());
        }
        QCOMPARE(d.limits().Num_Byte_In, 455);
        QCOMPARE(d.limits().Num_Byte_Out, 455);
        d.Btn_OKClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(f.prompts.shown.empty());
        QCOMPARE(test::read_text(f.state.files.EtherNetIP_Master_Rules_File),
                 std::string("<EtherNetIP_Master_Access/><!--SW_VERSION = 1.001-->"));
    }

    void saveThenReopenShowsExactlyTheSavedTexts()
    {
        Fixture f;
        SlaveTableDialog d(f.ctx);
        QVERIFY(d.FormShow());
        fill(d.table(), 1);
        fill(d.table(), 2);
        d.table().set_cell(2, 1, "N");
        d.table().set_cell(2, 12, " default ");
        d.table().set_cell(2, 14, "");
        fill(d.table(), 4); // after the empty row 3: not saved
        d.Btn_OKClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const std::vector<std::string> row1 = row_of(d, 1), row2 = row_of(d, 2);

        SlaveTableDialog again(f.ctx);
        QVERIFY(again.FormShow());
        QCOMPARE(row_of(again, 1), row1);
        QCOMPARE(row_of(again, 2), row2);
        QCOMPARE(again.table().cell(4, 2), std::string());
        QCOMPARE(again.table().cell(4, 1), std::string("Y"));
    }

    void textBeingTypedCountsWhenAButtonActs()
    {
        Fixture f;
        SlaveTableDialog d(f.ctx);
        QVERIFY(d.FormShow());
        fill(d.table(), 1);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.ACG->set_current_cell(1, 7);
        d.ACG->edit(d.ACG->currentIndex());
        auto* line = d.ACG->findChild<QLineEdit*>();
        QVERIFY(line);
        line->setText(QStringLiteral("0"));
        d.Btn_OKClick();
        QCOMPARE(f.prompts.texts("error"),
                 QStringList{QStringLiteral("Error row 1!! Poll Time must be between 1 and 100000000")});
        QCOMPARE(d.table().cell(1, 7), std::string("0"));
    }

    void limitsComeCrossedFromParGen()
    {
        Fixture f;
        f.write_par_gen("<Par_Gen><DNETS_NB_IN>20</DNETS_NB_IN><DNETS_NB_OUT>100</DNETS_NB_OUT></Par_Gen>");
        SlaveTableDialog d(f.ctx);
        QVERIFY(d.FormShow());
        QCOMPARE(d.limits().Num_Byte_In, 100);
        QCOMPARE(d.limits().Num_Byte_Out, 20);
        fill(d.table(), 1);
        d.table().set_cell(1, 6, "21");
        d.Btn_OKClick();
        QCOMPARE(f.prompts.texts("error"),
                 QStringList{QStringLiteral("Error!! The Total Number of Output Bytes must be between 0 and 20")});
        QVERIFY(!std::filesystem::exists(f.state.files.EtherNetIP_Master_Rules_File));
    }

    void aFailedCheckShowsOneBoxAndKeepsTheDialogOpen()
    {
        Fixture f;
        f.write_rules(
            "<EtherNetIP_Master_Access><row Enable=\"Y\" IP_Address=\"1.2.3.4\"/></EtherNetIP_Master_Access>");
        const std::string before = test::read_text(f.state.files.EtherNetIP_Master_Rules_File);
        SlaveTableDialog d(f.ctx);
        QVERIFY(d.FormShow());
        fill(d.table(), 2);
        d.table().set_cell(1, 1, "N");
        d.table().set_cell(2, 2, "192.168.1.300");
        d.Btn_OKClick();
        QCOMPARE(
            f.prompts.texts("error"),
            QStringList{QStringLiteral("Error row 2!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)")});
        QCOMPARE(d.result(), 0);
        QCOMPARE(test::read_text(f.state.files.EtherNetIP_Master_Rules_File), before);
    }

    void malformedFilesKeepTheDialogClosedAndUntouched()
    {
        for (const char* which : {"rules", "pargen"}) {
            Fixture f;
            const std::string bad = "<EtherNetIP_Master_Access><row></EtherNetIP_Master_Access>";
            if (std::string(which) == "rules")
                f.write_rules(bad);
            else
                f.write_par_gen(bad);
            SlaveTableDialog d(f.ctx);
            QCOMPARE(d.exec(), int(QDialog::Rejected));
            QVERIFY(!d.isVisible());
            const QStringList errors = f.prompts.texts("error");
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors[0].contains(std::string(which) == "rules" ? "EtherNetIP_Master_Rules.xml" : "ParGen.xml"),
                     qPrintable(errors[0]));
            const auto& file =
                std::string(which) == "rules" ? f.state.files.EtherNetIP_Master_Rules_File : f.state.files.ParGen_File;
            QCOMPARE(test::read_text(file), bad);
        }
    }

    void deleteAsksWithTheRowNumber()
    {
        Fixture f;
        SlaveTableDialog d(f.ctx);
        QVERIFY(d.FormShow());
        for (int r = 1; r <= 10; ++r)
            fill(d.table(), r);
        d.ACG->set_current_cell(4, 2);
        f.prompts.answers = {Answer::No, Answer::Yes};
        d.Btn_DelRowClick();
        QCOMPARE(d.table().cell(4, 2), std::string("10.0.0.4"));
        d.Btn_DelRowClick();
        QCOMPARE(f.prompts.texts("question"), (QStringList{QStringLiteral("Are you sure to delete the Row number 4"),
                                                           QStringLiteral("Are you sure to delete the Row number 4")}));
        QCOMPARE(d.table().cell(4, 2), std::string("10.0.0.5"));
        QCOMPARE(d.table().cell(9, 2), std::string("10.0.0.10"));
        QCOMPARE(row_of(d, 10), std::vector<std::string>(14));
        QCOMPARE(d.table().cell(10, 0), std::string("10"));
        QCOMPARE(d.ACG->model()->index(3, 2).data().toString(), QStringLiteral("10.0.0.5")); // the view follows
    }

    void insertGivesAnEnabledEmptyRow()
    {
        Fixture f;
        SlaveTableDialog d(f.ctx);
        QVERIFY(d.FormShow());
        for (int r = 1; r <= 10; ++r)
            fill(d.table(), r);
        d.ACG->set_current_cell(2, 5);
        d.Btn_InsRowClick();
        std::vector<std::string> inserted(14);
        inserted[0] = "Y";
        QCOMPARE(row_of(d, 2), inserted);
        QCOMPARE(d.table().cell(3, 2), std::string("10.0.0.2"));
        QCOMPARE(d.table().cell(10, 2), std::string("10.0.0.9"));
    }

    void copyAndPaste()
    {
        Fixture f;
        f.state.Copy_Row_List = std::vector<std::string>(14, "from elsewhere");
        SlaveTableDialog d(f.ctx);
        QVERIFY(d.FormShow());
        QVERIFY(!d.Do_Copy());
        fill(d.table(), 1, "A");
        fill(d.table(), 2, "B");

        d.ACG->set_current_cell(3, 2);
        d.Btn_PasteRowClick(); // nothing copied since the opening
        QCOMPARE(f.prompts.last_text(), QStringLiteral("Error!!! Copy a valid row before Paste it"));
        QCOMPARE(d.table().cell(3, 2), std::string());

        d.ACG->set_current_cell(1, 4);
        d.Btn_CopyRowClick();
        QVERIFY(d.Do_Copy());
        QCOMPARE(f.state.Copy_Row_List, row_of(d, 1));

        f.prompts.clear();
        d.ACG->set_current_cell(3, 2);
        d.Btn_PasteRowClick(); // row 3 holds only its Enable tick: no question
        QVERIFY(f.prompts.shown.empty());
        QCOMPARE(row_of(d, 3), row_of(d, 1));

        f.prompts.answers = {Answer::No, Answer::Yes};
        d.ACG->set_current_cell(2, 2);
        d.Btn_PasteRowClick();
        QCOMPARE(d.table().cell(2, 14), std::string("slaveB"));
        d.Btn_PasteRowClick();
        QCOMPARE(d.table().cell(2, 14), std::string("slaveA"));
        QCOMPARE(f.prompts.texts("question"),
                 (QStringList(2, QStringLiteral("Row Already used. Do you want to overwrite the values?"))));

        f.prompts.clear();
        f.state.Copy_Row_List = {"Y", "short"}; // copied in a table of another shape
        d.Btn_PasteRowClick();
        QCOMPARE(f.prompts.texts("error"),
                 QStringList{QStringLiteral("Error in the Copy values!!! Copy a valid row before Paste it")});

        QVERIFY(d.FormShow()); // a new opening forgets the copy
        QVERIFY(!d.Do_Copy());
    }

    void destroyingTheDialogWhileACellIsEditedIsSafe()
    {
        Fixture f;
        auto d = std::make_unique<SlaveTableDialog>(f.ctx);
        QVERIFY(d->FormShow());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        d->ACG->edit(d->ACG->model()->index(0, 12));
        QTest::qWait(20);
        d.reset(); // the open editor commits into a table that must still exist
    }

    void theTableComesFirstInTheTabOrderAtEveryOpening()
    {
        Fixture f;
        SlaveTableDialog d(f.ctx);
        d.Btn_Cancel->setFocus(); // where the last closing left it
        QStringList chain;
        QTimer::singleShot(0, &d, [&] {
            QWidget* w = d.focusWidget();
            do {
                if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) chain << w->objectName();
                w = w->nextInFocusChain();
            } while (w && w != d.focusWidget());
            d.reject();
        });
        d.exec();
        QCOMPARE(chain, (QStringList{"ACG", "Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow",
                                     "Btn_PasteRow", "Btn_Import_EDS", "Btn_Check_Slaves", "Btn_Map"}));
    }

    void aTypedDimHeaderKeepsItsLetterCase()
    {
        Fixture f;
        SlaveTableDialog d(f.ctx);
        QVERIFY(d.FormShow());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (const char* typed : {"default", "DEFAULT", "Default", "3"}) {
            d.ACG->set_current_cell(1, 12);
            d.ACG->edit(d.ACG->currentIndex());
            auto* combo = d.ACG->findChild<QComboBox*>();
            QVERIFY(combo);
            combo->lineEdit()->clear();
            QTest::keyClicks(combo->lineEdit(), typed);
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            QTRY_VERIFY(!d.ACG->findChild<QComboBox*>());
            QCOMPARE(d.table().cell(1, 12), std::string(typed));
        }
    }

    void enterNeverPressesOkAndEscapeCancels()
    {
        Fixture f;
        SlaveTableDialog d(f.ctx);
        bool open_after_enter = false;
        QTimer::singleShot(0, &d, [&] {
            for (QWidget* target : std::initializer_list<QWidget*>{d.ACG, d.Btn_OK})
                QTest::keyClick(target, Qt::Key_Return);
            open_after_enter = d.isVisible();
            QTest::keyClick(d.ACG, Qt::Key_Escape);
        });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY(open_after_enter);
        QVERIFY(!std::filesystem::exists(f.state.files.EtherNetIP_Master_Rules_File));
    }

    void cancelDiscardsTheEdits()
    {
        Fixture f;
        SlaveTableDialog d(f.ctx);
        QTimer::singleShot(0, &d, [&] {
            fill(d.table(), 1);
            d.Btn_Cancel->click();
        });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY(!std::filesystem::exists(f.state.files.EtherNetIP_Master_Rules_File));
        QVERIFY(d.FormShow());
        QCOMPARE(d.table().cell(1, 2), std::string());
    }
};

QTEST_MAIN(MasterAccessTest)
#include "slave_table_dialog_test.moc"
