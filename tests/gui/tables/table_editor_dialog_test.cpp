/*
 * Tests the spec-driven TableEditorDialog. It builds the same two-tab editor from a
 * TableEditorSpec rather than a subclass and reaches its controls by object name through the test
 * helpers. Editor opens a project, so open_session reads and Btn_OK writes the SNMP trap file that
 * spec.file_path selects. The check callback returns a shared Status that the test can change
 * after the dialog exists. ProbeExtension adds band buttons through the extension interface and
 * records cells_changed, showing slot placement, text refresh and that an open cell editor is
 * committed before a button handler reads the table.
 */
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "gui/tables/table_editor_dialog.h"
#include "gui/tables/table_editor_extension.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace mirvane;
using Answer = gui::Prompts::Answer;

namespace {

// Same shape as the subclass test's spec, plus key_column 2.
TableSpec tab_spec(int value_columns, RowNumbering numbering)
{
    TableSpec shape;
    shape.rule_rows = 5;
    shape.numbering = numbering;
    shape.key_column = 2;
    shape.columns.push_back(row_number_column(1216));
    shape.columns.push_back(make_column(CellKind::CheckBox, 1217, 1239, 50, "Enable").with_reset("Y"));
    for (int c = 2; c <= value_columns; ++c)
        shape.columns.push_back(make_column(CellKind::Text, 1216 + c, 1238 + c, 80, "C" + std::to_string(c)));
    return shape;
}

// An editor of two tables of different shapes on two tabs, like the SNMP one,
// whose check answers what the test sets.
TableEditorSpec two_tab_spec(const std::shared_ptr<Status>& check_result)
{
    TableEditorSpec spec;
    spec.id = "two_tabs";
    spec.dialog_name = "FTwoTabs";
    spec.client_width = 900;
    spec.client_height = 337;
    spec.texts = {1200, 1201, 1202, 1210, 1275};
    spec.tables = {EditorTable{tab_spec(4, RowNumbering::EnabledOnly), "ACG_Read", "TS_Read", 1208},
                   EditorTable{tab_spec(3, RowNumbering::Plain), "ACG_Write", "TS_Write", 1209}};
    spec.file = RuleFileSpec{"Two", "", {RuleFileTable{"Read", {}}, RuleFileTable{"Write", {}}}};
    // A pointer to a member of ProjectFiles: the dialog uses whatever path that member holds when
    // it loads or saves. okSavesOnlyAfterAPassedCheckAndASave relies on this when it swaps the
    // path between clicks.
    spec.file_path = &ProjectFiles::snmp_trap_file;
    spec.insert_enables = false;
    // The lambda holds its own copy of the shared pointer, so it keeps the Status alive and sees
    // every later assignment through *check_result.
    spec.check = [check_result](const ConstRuleTablePtrs&, const CheckContext&) { return *check_result; };
    return spec;
}

// Declaration order matters: f and check_result must exist before d, which is built from f.ctx and
// check_result.
struct Editor {
    test::GuiFixture f;
    std::shared_ptr<Status> check_result = std::make_shared<Status>(Status::success());
    gui::TableEditorDialog d{f.ctx, two_tab_spec(check_result)};

    Editor() { f.open_project("P"); }
    // Finds the grid by the object name given in the spec.
    gui::RuleTableView* read() { return test::grid(d, "ACG_Read"); }
    gui::RuleTableView* write() { return test::grid(d, "ACG_Write"); }
};

// A further band button that reads the table as it stands and counts the
// changes the dialog reports.
class ProbeExtension : public gui::TableEditorExtension {
public:
    // Keeps only the pointer, so the name must outlive the extension; the tests pass string
    // literals.
    explicit ProbeExtension(const char* name) : name_(name) {}
    void attach(gui::TableEditorDialog& dialog) override
    {
        dialog_ = &dialog;
        // No slot is given, so the dialog places the button in its next free band slot.
        button = dialog.add_band_button(QString::fromLatin1(name_));
        QObject::connect(button, &QPushButton::clicked, &dialog, [this] { seen = dialog_->table(0).cell(1, 2); });
        // cells_changed carries the index of the table that changed.
        QObject::connect(&dialog, &gui::TableEditorDialog::cells_changed, &dialog, [this](int t) { changes << t; });
    }
    // Reads message 1208 afresh on every call, so a changed message shows after the dialog's
    // apply_texts.
    void apply_texts() override { button->setText(dialog_->context().msg(1208)); }

    gui::FlatButton* button = nullptr;
    std::string seen;
    QList<int> changes;

private:
    const char* name_;
    gui::TableEditorDialog* dialog_ = nullptr;
};

} // namespace

class TableEditorDialogTest : public QObject {
    Q_OBJECT
private slots:
    void tabsButtonsAndTexts()
    {
        Editor e;
        QTabWidget* tabs = test::tabs(e.d);
        QVERIFY(tabs);
        QCOMPARE(tabs->geometry(), QRect(0, 69, 900, 337 - 69 - 40));
        QCOMPARE(tabs->tabText(1), QStringLiteral("SNMP Write"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("TS_Write"));
        QCOMPARE(test::button(e.d, "Btn_PasteRow")->geometry(), QRect(606, 6, 110, 28));
        QCOMPARE(test::button(e.d, "Btn_OK")->toolTip(), QStringLiteral("Confirm and save the SNMP Trap List"));
        QVERIFY(!test::button(e.d, "Btn_OK")->autoDefault());
        QCOMPARE(e.write()->model()->headerData(2, Qt::Horizontal).toString(), e.f.ctx.msg(1218));
        QVERIFY(e.write()->width() > 800);
    }

    void rowButtonsActOnTheActiveTab()
    {
        Editor e;
        QVERIFY(e.d.open_session());
        e.d.set_cell(0, 1, 2, "read");
        e.d.set_cell(1, 1, 2, "write");
        test::tabs(e.d)->setCurrentIndex(1);
        e.write()->set_current_cell(1, 2);
        test::click(e.d, "Btn_InsRow"); // without the enable flag
        QCOMPARE(e.d.table(1).cell(2, 2), std::string("write"));
        QCOMPARE(e.d.table(1).cell(1, 1), std::string());
        QCOMPARE(e.d.table(0).cell(1, 2), std::string("read"));
        // An insert leaves the cursor on row 1, column 2, rather than following the shifted row.
        QCOMPARE(e.write()->current_row(), 1); // the cursor stays on the row it was on
        QCOMPARE(e.write()->current_column(), 2);

        test::click(e.d, "Btn_DelRow");
        QCOMPARE(e.f.prompts.last_text(), QStringLiteral("Are you sure to delete the Row number 1"));
        QCOMPARE(e.d.table(1).cell(1, 2), std::string("write"));
        QCOMPARE(e.write()->current_row(), 1);
    }

    void copyFlagsBelongToOneTable()
    {
        Editor e;
        QVERIFY(e.d.open_session());
        e.d.set_cell(0, 1, 2, "r1");
        e.read()->set_current_cell(1, 2);
        test::click(e.d, "Btn_CopyRow");
        QVERIFY(e.d.session().copied(0));
        QVERIFY(!e.d.session().copied(1));

        test::tabs(e.d)->setCurrentIndex(1);
        e.write()->set_current_cell(2, 2);
        test::click(e.d, "Btn_PasteRow");
        QCOMPARE(e.f.prompts.last_text(), QStringLiteral("Error!!! Copy a valid row before Paste it"));

        e.d.set_cell(1, 3, 2, "w3");
        e.write()->set_current_cell(3, 2);
        test::click(e.d, "Btn_CopyRow");
        QVERIFY(!e.d.session().copied(0));
        QVERIFY(e.d.session().copied(1));
        test::tabs(e.d)->setCurrentIndex(0);
        test::click(e.d, "Btn_PasteRow"); // flag cleared by the copy in the other table
        QCOMPARE(e.f.prompts.last_text(), QStringLiteral("Error!!! Copy a valid row before Paste it"));

        test::tabs(e.d)->setCurrentIndex(1);
        // Back on table 1, whose copy is still valid, the paste into row 5 writes "w3".
        e.write()->set_current_cell(5, 2);
        test::click(e.d, "Btn_PasteRow");
        QCOMPARE(e.d.table(1).cell(5, 2), std::string("w3"));
    }

    void aTickInTheEnableColumnRenumbers()
    {
        Editor e;
        QVERIFY(e.d.open_session());
        auto* model = e.read()->rule_model();
        model->setData(model->cell_index(2, 1), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(e.d.table(0).cell(2, 0), std::string());
        QCOMPARE(e.d.table(0).cell(3, 0), std::string("2"));
        e.read()->set_current_cell(1, 2);
        test::click(e.d, "Btn_InsRow"); // row operations do not renumber
        QCOMPARE(e.d.table(0).cell(3, 0), std::string("2"));

        auto* plain = e.write()->rule_model();
        plain->setData(plain->cell_index(2, 1), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(e.d.table(1).cell(2, 0), std::string("2"));
    }

    void okSavesOnlyAfterAPassedCheckAndASave()
    {
        Editor e;
        QVERIFY(e.d.open_session());
        e.d.set_cell(0, 1, 2, "kept");
        *e.check_result = Status::failure("bad row");
        test::click(e.d, "Btn_OK");
        QCOMPARE(e.f.prompts.last_text(), QStringLiteral("bad row"));
        // The failed check stopped the save, so no file was written.
        QVERIFY(!std::filesystem::exists(e.f.state.project.files.snmp_trap_file));

        *e.check_result = Status::success();
        const auto saved_file = e.f.state.project.files.snmp_trap_file;
        // A path in folders that do not exist makes the save fail with a message naming the file,
        // and the result stays 0.
        e.f.state.project.files.snmp_trap_file = e.f.base.path() / "missing" / "folder" / "file.xml";
        test::click(e.d, "Btn_OK");
        QVERIFY(e.f.prompts.last_text().contains(QStringLiteral("file.xml")));
        QCOMPARE(e.d.result(), 0);

        e.f.state.project.files.snmp_trap_file = saved_file;
        test::click(e.d, "Btn_OK");
        QCOMPARE(e.d.result(), int(QDialog::Accepted));
        // Only row 1 of Read appears, with Enable "Y" and the typed C2; the untouched Write table
        // is an empty element.
        QCOMPARE(test::read_text(saved_file),
                 std::string("<Two><Read><row Enable=\"Y\" C2=\"kept\" C3=\"\" C4=\"\"/></Read><Write/></Two>"));
    }

    void everyOpeningFocusesTheFirstTableThenTabRunsOverTheButtons()
    {
        Editor e;
        auto* probe = new ProbeExtension("Btn_Extra");
        // The dialog takes ownership through the unique_ptr, and the raw pointer is kept for
        // inspection.
        e.d.add_extension(std::unique_ptr<gui::TableEditorExtension>(probe));
        for (int opening = 0; opening < 2; ++opening) {
            test::button(e.d, "Btn_Cancel")->setFocus(); // where the last closing left it
            test::tabs(e.d)->setCurrentIndex(1);
            QString focused;
            QStringList chain;
            QTimer::singleShot(0, &e.d, [&] {
                focused = e.d.focusWidget() ? e.d.focusWidget()->objectName() : QString();
                QWidget* w = e.d.focusWidget();
                do {
                    if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) chain << w->objectName();
                    w = w->nextInFocusChain();
                } while (w && w != e.d.focusWidget() && chain.size() < 8);
                e.d.reject();
            });
            e.d.exec();
            QCOMPARE(focused, QStringLiteral("ACG_Read"));
            QCOMPARE(chain, (QStringList{"ACG_Read", "Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow",
                                         "Btn_PasteRow", "Btn_Extra"}));
        }
    }

    void aFailedOpeningKeepsTheDialogClosed()
    {
        Editor e;
        // Truncated XML makes the opening fail: exec returns Rejected with exactly one error,
        // which names the file.
        test::write_text(e.f.state.project.files.snmp_trap_file, "<Two><Read>");
        QCOMPARE(e.d.exec(), int(QDialog::Rejected));
        QCOMPARE(e.f.prompts.texts("error").size(), 1);
        QVERIFY(e.f.prompts.texts("error").front().contains(QStringLiteral("SNMP_Trap.xml")));
    }

    void extensionsTakeTheNextBandSlotsAndSeeTheTableAsItStands()
    {
        Editor e;
        auto* first = new ProbeExtension("Btn_First");
        auto* second = new ProbeExtension("Btn_Second");
        e.d.add_extension(std::unique_ptr<gui::TableEditorExtension>(first));
        e.d.add_extension(std::unique_ptr<gui::TableEditorExtension>(second));
        // The six built-in buttons fill slots 0 to 5, so the extensions get slots 6 and 7: 16 + 6
        // * 118 = 724 and 16 + 7 * 118 = 842.
        QCOMPARE(first->button->geometry(), QRect(16 + 6 * 118, 6, 110, 28));
        QCOMPARE(second->button->geometry(), QRect(16 + 7 * 118, 6, 110, 28));
        QCOMPARE(first->button->text(), QStringLiteral("SNMP Read"));
        e.f.state.messages.set(1208, "Lesen");
        e.d.apply_texts();
        QCOMPARE(second->button->text(), QStringLiteral("Lesen"));

        QVERIFY(e.d.open_session());
        // Opening a session reports each table once, 0 then 1.
        QCOMPARE(first->changes, (QList<int>{0, 1}));
        e.d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.d));
        // A cell being typed in counts, though no button has committed it yet.
        e.read()->set_current_cell(1, 2);
        e.read()->edit(e.read()->currentIndex());
        auto* line = e.read()->findChild<QLineEdit*>();
        QVERIFY(line);
        line->setText(QStringLiteral("typed"));
        // The click commits the open editor before the handler runs, so seen is "typed" and table
        // 0 reports one more change.
        first->button->click();
        QCOMPARE(first->seen, std::string("typed"));
        QCOMPARE(first->changes.back(), 0);

        first->changes.clear();
        e.read()->set_current_cell(1, 2);
        // An insert in table 0 and a set_cell in table 1 each report their own table once.
        test::click(e.d, "Btn_InsRow");
        e.d.set_cell(1, 1, 2, "w");
        QCOMPARE(first->changes, (QList<int>{0, 1}));
    }

    void columnWidthsTheUserSetStayForTheRun()
    {
        Editor e;
        QVERIFY(e.d.open_session());
        // A width the user sets survives a second open_session, while untouched column 3 keeps the
        // spec's 80.
        e.read()->horizontalHeader()->resizeSection(2, 173);
        QVERIFY(e.d.open_session());
        QCOMPARE(e.read()->columnWidth(2), 173);
        QCOMPARE(e.read()->columnWidth(3), 80);
    }
};

MIRVANE_GUI_TEST(TableEditorDialogTest);
#include "table_editor_dialog_test.moc"
