/*
 * Exercises the BACnet access editor, its engineering-unit chooser and the EDE export. The editor
 * is built from bacnet_editor_spec over a GuiFixture project and loads kObjectsFile through
 * open_session. On OK it either writes the table back or reports the failing row check.
 * answer_unit_chooser queues a zero-time callback that drives the next modal chooser, so it must
 * be called before the double click that opens one. generate_bacnet_ede takes its file name and
 * overwrite answers from the fixture's scripted prompts. It writes a CSV built from the objects
 * file and the given date.
 */
#include "core/editors/bacnet_access.h"
#include "gui/editors/bacnet_ede_action.h"
#include "gui/editors/bacnet_unit_dialog.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace mirvane;
using Answer = gui::Prompts::Answer;

namespace {

// This is one enabled object plus its version trailer. The round trip expects the saved file to
// equal this string byte for byte, so attribute order and trailer must be reproduced exactly.
const std::string kObjectsFile =
    "<BACnet_Slave_SetAccess><row Enable=\"Y\" ObjectType=\"Analog Input\" Instance=\"1\" Name=\"Temp_1\" "
    "Position=\"0\" Length=\"2\" EngUnit=\"degrees-celsius\" Mnemonic=\"t\"/></BACnet_Slave_SetAccess>"
    "<!--SW_VERSION = 1.001-->";

// A fixed date is passed to every export, so repeated exports produce identical text and can be
// compared.
const generators::LocalDateTime kDay{2024, 3, 7, 9, 5};

// Chooses `unit` in the next modal unit chooser and presses OK (or Cancel).
void answer_unit_chooser(QString& preselected, const QString& unit, bool ok)
{
    // The modal chooser exists only once the double click has opened it, so the work is deferred
    // to a zero timer. preselected is captured by reference and must outlive the modal run.
    QTimer::singleShot(0, [&preselected, unit, ok] {
        auto* chooser = qobject_cast<gui::BacnetUnitDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        // The current row is read before any change, capturing the unit the chooser highlighted on
        // opening. It is left empty when no row is current.
        const auto* current = test::child<QTableWidget>(chooser, "ASG_Units")->currentItem();
        preselected =
            current ? test::child<QTableWidget>(chooser, "ASG_Units")->item(current->row(), 1)->text() : QString();
        // findItems searches every cell for an exact match. If nothing matches, the preselected
        // row stays current and that unit is returned on OK.
        const auto found = test::child<QTableWidget>(chooser, "ASG_Units")->findItems(unit, Qt::MatchExactly);
        if (!found.isEmpty()) test::child<QTableWidget>(chooser, "ASG_Units")->setCurrentItem(found.front());
        (ok ? test::child<QPushButton>(chooser, "Btn_OK") : test::child<QPushButton>(chooser, "Btn_Cancel"))->click();
    });
}

} // namespace

class BACnetEditorsTest : public QObject {
    Q_OBJECT
private slots:
    void editorShapeAndRoundTrip()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        test::write_text(f.state.project.files.bacnet_access_file, kObjectsFile);
        auto d_owner = test::make_editor(f.ctx, bacnet_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QCOMPARE(d.objectName(), QStringLiteral("FBACnetSlaveSetAccess"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Set BACnet Access"));
        QCOMPARE(test::button(d, "Btn_CopyRow")->toolTip(),
                 QStringLiteral("Copy all Fields of the Selected Row (Ctrl+Shift+C)"));
        QCOMPARE(
            test::grid(d, "ACG_BACnet")->model()->headerData(BacnetEngUnit, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Eng. Unit"));
        // Rows count from 1, and row 1 holds Temp_1. The blank row 2 already shows "Y", so new
        // rows start enabled.
        QVERIFY(d.open_session());
        QCOMPARE(d.table().cell(1, BacnetName), std::string("Temp_1"));
        QCOMPARE(d.table().cell(2, BacnetEnable), std::string("Y"));
        test::grid(d, "ACG_BACnet")->set_current_cell(1, BacnetName);
        // Inserting at row 1 pushes Temp_1 to row 2, and the new row gets the enable flag.
        test::button(d, "Btn_InsRow")->click(); // with the enable flag
        QCOMPARE(d.table().cell(1, BacnetEnable), std::string("Y"));
        QCOMPARE(d.table().cell(2, BacnetName), std::string("Temp_1"));
        // The scripted Yes confirms deleting the inserted row, which brings Temp_1 back to row 1.
        // OK then writes content identical to kObjectsFile.
        f.prompts.answers = {Answer::Yes};
        test::button(d, "Btn_DelRow")->click();
        QCOMPARE(f.prompts.last_text(), QStringLiteral("Are you sure to delete the Row number 1"));
        f.prompts.clear();
        test::button(d, "Btn_OK")->click();
        QVERIFY(f.prompts.shown.empty());
        QCOMPARE(test::read_text(f.state.project.files.bacnet_access_file), kObjectsFile);
    }

    void checkFailureKeepsTheDialogOpen()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        auto d_owner = test::make_editor(f.ctx, bacnet_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        // Every field of row 1 is valid except the instance. 4194303 is one above the maximum
        // named in the expected message.
        for (const auto& [column, text] :
             std::initializer_list<std::pair<int, const char*>>{{BacnetObjectType, "Analog Value"},
                                                                {BacnetInstance, "4194303"},
                                                                {BacnetName, "Set_1"},
                                                                {BacnetPosition, "0"},
                                                                {BacnetLength, "2"}})
            d.set_cell(0, 1, column, text);
        test::button(d, "Btn_OK")->click();
        QCOMPARE(f.prompts.texts("error"),
                 QStringList{QStringLiteral("Error row 1!! Instance must be between 0 and 4194302")});
        QVERIFY(d.result() != QDialog::Accepted);
        // No file existed before, and a failed check writes none.
        QVERIFY(!std::filesystem::exists(f.state.project.files.bacnet_access_file));
    }

    void doubleClickOnTheUnitOpensTheChooser()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        test::write_text(f.state.project.files.bacnet_access_file, kObjectsFile);
        // Without a shared chooser the editor makes its own at the first use.
        auto d_owner = test::make_editor(f.ctx, bacnet_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        // The chooser is created lazily, so none exists before the first double click.
        QVERIFY(!d.findChild<gui::BacnetUnitDialog*>());
        QVERIFY(d.open_session());
        d.show();
        // The view's model row 0 is table row 1, the Temp_1 row.
        const QPoint unit_cell = test::grid(d, "ACG_BACnet")
                                     ->visualRect(test::grid(d, "ACG_BACnet")->model()->index(0, BacnetEngUnit))
                                     .center();

        QString preselected;
        answer_unit_chooser(preselected, QStringLiteral("percent"), true);
        QTest::mouseDClick(test::grid(d, "ACG_BACnet")->viewport(), Qt::LeftButton, {}, unit_cell);
        // The chooser opened on the cell's current unit from kObjectsFile, and OK stored the
        // chosen percent.
        QCOMPARE(preselected, QStringLiteral("degrees-celsius"));
        QCOMPARE(d.table().cell(1, BacnetEngUnit), std::string("percent"));

        // On the second opening the chooser preselects percent and Cancel discards watts. A single
        // child chooser shows that the first one was reused.
        answer_unit_chooser(preselected, QStringLiteral("watts"), false);
        QTest::mouseDClick(test::grid(d, "ACG_BACnet")->viewport(), Qt::LeftButton, {}, unit_cell);
        QCOMPARE(preselected, QStringLiteral("percent"));
        QCOMPARE(d.table().cell(1, BacnetEngUnit), std::string("percent"));
        QCOMPARE(d.findChildren<gui::BacnetUnitDialog*>().size(), 1);
    }

    void chooserTexts()
    {
        test::GuiFixture f;
        gui::BacnetUnitDialog chooser(f.ctx);
        QCOMPARE(chooser.objectName(), QStringLiteral("FBACnet_Eng_Unit"));
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Engineering Unit"));
        QCOMPARE(test::child<QLabel>(&chooser, "L_List_Units")->text(), QStringLiteral("List of Engineering Units"));
        QCOMPARE(test::child<QTableWidget>(&chooser, "ASG_Units")->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Code"));
        QCOMPARE(test::child<QTableWidget>(&chooser, "ASG_Units")->item(0, 1)->text(), QStringLiteral("milliamperes"));
    }

    void chooserByKeyboardArrowsTabAndSpace()
    {
        test::GuiFixture f;
        gui::BacnetUnitDialog chooser(f.ctx);
        // Setting chosen_unit before exec makes the chooser open on percent. Down then moves one
        // row, Tab moves focus to OK, and Space presses it.
        chooser.chosen_unit = QStringLiteral("percent");
        const int percent_row = test::child<QTableWidget>(&chooser, "ASG_Units")
                                    ->findItems(QStringLiteral("percent"), Qt::MatchExactly)
                                    .front()
                                    ->row();
        // The unit on the row below percent is the expected result of the Down key.
        const QString next_unit = test::child<QTableWidget>(&chooser, "ASG_Units")->item(percent_row + 1, 1)->text();
        QStringList focus;
        // Queuing on the chooser runs these keys inside exec's event loop.
        QTimer::singleShot(0, &chooser, [&] {
            focus << chooser.focusWidget()->objectName();
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Down);
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab);
            focus << chooser.focusWidget()->objectName();
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Space);
            if (chooser.isVisible()) chooser.reject(); // Space missed OK: end the test, do not hang
        });
        QCOMPARE(chooser.exec(), int(QDialog::Accepted));
        QCOMPARE(focus, (QStringList{"ASG_Units", "Btn_OK"}));
        QCOMPARE(chooser.chosen_unit, next_unit);
    }

    void edeFileNameAndOverwriteQuestion()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        test::write_text(f.state.project.files.bacnet_access_file, kObjectsFile);
        // The chosen name has no extension, so the export is expected to append ".csv".
        const QString chosen = gui::qpath(f.state.project.dir / "plant");
        const auto written = f.state.project.dir / "plant.csv";

        f.prompts.file_names = {chosen};
        gui::generate_bacnet_ede(f.ctx, nullptr, kDay);
        QCOMPARE(f.prompts.texts("save"), QStringList{QStringLiteral("CSV (MS-DOS) (*.csv)")});
        QCOMPARE(f.prompts.last_dir, gui::qpath(f.state.project.dir));
        const std::string ede = test::read_text(written);
        // rfind with position 0 checks that the text starts with the project line.
        QVERIFY(ede.rfind("PROJECT_NAME;Plant\r\n", 0) == 0);
        QVERIFY(ede.find("Temp_1;1;Temp_1;0;1;t;;;;;;;;;62;0\r\n") != std::string::npos);

        // Both No and Cancel must leave the existing file's marker text untouched.
        for (Answer answer : {Answer::No, Answer::Cancel}) {
            test::write_text(written, "keep");
            f.prompts.clear();
            f.prompts.file_names = {chosen};
            f.prompts.answers = {answer};
            gui::generate_bacnet_ede(f.ctx, nullptr, kDay);
            QCOMPARE(f.prompts.texts("question"),
                     QStringList{QStringLiteral("The file already exists. Do you want to overwrite it?")});
            QCOMPARE(test::read_text(written), std::string("keep"));
        }
        f.prompts.clear();
        f.prompts.file_names = {chosen};
        f.prompts.answers = {Answer::Yes};
        gui::generate_bacnet_ede(f.ctx, nullptr, kDay);
        // Yes overwrites the file, and the same date reproduces the first export exactly.
        QCOMPARE(test::read_text(written), ede);

        // A name that ends in ".CSV" in any case gets no second suffix.
        f.prompts.file_names = {gui::qpath(f.state.project.dir / "upper.CSV")};
        gui::generate_bacnet_ede(f.ctx, nullptr, kDay);
        QCOMPARE(test::read_text(f.state.project.dir / "upper.CSV"), ede);
    }

    void edeWithAMalformedObjectsFileWritesNothing()
    {
        test::GuiFixture f;
        f.open_project("Plant");
        // The root element is never closed, so reading fails. The single error names the objects
        // file, and no CSV is created.
        test::write_text(f.state.project.files.bacnet_access_file, "<BACnet_Slave_SetAccess>");
        f.prompts.file_names = {gui::qpath(f.state.project.dir / "out.csv")};
        gui::generate_bacnet_ede(f.ctx, nullptr, kDay);
        QCOMPARE(f.prompts.texts("error").size(), 1);
        QVERIFY(f.prompts.last_text().contains(QStringLiteral("BACnet_Slave_SetAccess.xml")));
        QVERIFY(!std::filesystem::exists(f.state.project.dir / "out.csv"));
    }
};

MIRVANE_GUI_TEST(BACnetEditorsTest);
#include "bacnet_editors_test.moc"
