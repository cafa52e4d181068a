/*
 * Covers the CANopen PDO, SDO client and SDO server editors. Each is a two-tab TableEditorDialog
 * whose grids are named sga and sgb. The tests check each spec's shape and texts and a byte-exact
 * load and save of kPdoFile. They also check range errors that block saving, the SDO server index
 * range, and row buttons that act only on the visible tab. Clicking a row number should select the
 * whole row, and an unreadable file should keep the editor closed. Editors opens the "Plant"
 * project first, so project file paths exist when an editor is made.
 */
#include "core/editors/canopen_pdo.h"
#include "core/editors/canopen_sdo.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace mirvane;
using Answer = gui::Prompts::Answer;

namespace {

// The receive COB-ID uses "0x" hex notation and the transmit COB-ID uses "$". Both must survive a
// save unchanged. Address_B2 1439 is the largest value the range check accepts.
const std::string kPdoFile =
    "<PDO_CANopen><Receive_PDO><row COB-ID=\"0x181\" Dimension=\"2\" Address_B1=\"0\" Address_B2=\"1439\" "
    "Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" TimeOut=\"0\" "
    "Mnemonic=\"door\"/></Receive_PDO><Transmit_PDO><row COB-ID=\"$201\" Dimension=\"1\" Address_B1=\"7\" "
    "Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" "
    "Address_B8=\"\" Send_Time=\"100\" On_Change=\"Y\" Mnemonic=\"lamp\"/></Transmit_PDO></PDO_CANopen>"
    "<!--SW_VERSION = 1.001-->";

// Opening the project in the constructor sets the file paths that the editors read and write.
struct Editors {
    test::GuiFixture f;
    Editors() { f.open_project("Plant"); }
};

// Converts a table row, counted from 1, to the view's model row, counted from 0, and returns that
// cell's centre for mouse clicks. For example, row 4 column 0 maps to model index (3, 0).
QPoint centre(gui::RuleTableView* view, int row, int column)
{
    return view->visualRect(view->model()->index(row - 1, column)).center();
}

} // namespace

class CanopenEditorsTest : public QObject {
    Q_OBJECT
private slots:
    void shapeNamesAndTexts()
    {
        test::GuiFixture f;
        struct Row {
            std::unique_ptr<gui::TableEditorDialog> dialog;
            const char* name;
            QSize client;
            const char* caption;
            const char* tabs[2];
            const char* tab_names[2];
            // Each table's row_count is expected to be one more than this value.
            int rows;
        };
        // The SDO client and server share tab object names but differ in width, captions and row
        // counts.
        Row rows[] = {
            {test::make_editor(f.ctx, pdo_editor_spec()),
             "FSet_PDO_Access",
             {798, 337},
             "Set PDO Access",
             {"Receive PDO", "Transmit PDO"},
             {"TS_Receive_PDO", "TS_Transmit_PDO"},
             30},
            {test::make_editor(f.ctx, sdo_client_editor_spec()),
             "FSet_SDO_Client_Access",
             {798, 337},
             "Set SDO Client Access",
             {"SDO Read", "SDO Write"},
             {"TS_SDO_Read", "TS_SDO_Write"},
             256},
            {test::make_editor(f.ctx, sdo_server_editor_spec()),
             "FSet_SDO_Server_Access",
             {749, 337},
             "Set SDO Server Access",
             {"SDO in Read", "SDO in Write"},
             {"TS_SDO_Read", "TS_SDO_Write"},
             500},
        };
        // The same checks run for both tabs of every editor.
        for (Row& row : rows) {
            gui::TableEditorDialog& d = *row.dialog;
            QCOMPARE(d.objectName(), QString::fromLatin1(row.name));
            QCOMPARE(d.size(), row.client);
            QCOMPARE(d.windowTitle(), QString::fromLatin1(row.caption));
            QCOMPARE(test::child<QLabel>(&d, "L_SW_Desc")->text(), QString::fromLatin1(row.caption));
            QCOMPARE(test::button(d, "Btn_PasteRow")->text(), QStringLiteral("Paste Row"));
            QCOMPARE(test::button(d, "Btn_DelRow")->toolTip(),
                     QStringLiteral("Delete the selected Row in the table (Ctrl+Del)"));
            QVERIFY(test::child<gui::RuleTableView>(&d, "sga"));
            QVERIFY(test::child<gui::RuleTableView>(&d, "sgb"));
            for (int i = 0; i < 2; ++i) {
                QCOMPARE(test::tabs(d)->tabText(i), QString::fromLatin1(row.tabs[i]));
                QCOMPARE(test::tabs(d)->widget(i)->objectName(), QString::fromLatin1(row.tab_names[i]));
                QCOMPARE(d.table(i).row_count(), row.rows + 1);
                QCOMPARE(test::grid(d, i)->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                         QStringLiteral("N"));
            }
        }
        // A fresh PDO editor is used for checks on specific column headers.
        auto pdo_owner = test::make_editor(f.ctx, pdo_editor_spec());
        gui::TableEditorDialog& pdo = *pdo_owner;
        QCOMPARE(test::grid(pdo, "sgb")->model()->headerData(PdoOnChange, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("On Change"));
        QCOMPARE(test::grid(pdo, "sga")->model()->headerData(PDO_COB_ID, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Insert the COB-ID of the Receive PDO (from 0 to 2047, decimal or hexadecimal 0x)"));
    }

    void opensTheFileAndSavesItUnchanged()
    {
        Editors e;
        test::write_text(e.f.state.project.files.canopen_pdo_file, kPdoFile);
        auto d_owner = test::make_editor(e.f.ctx, pdo_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        QCOMPARE(test::tabs(d)->currentIndex(), 0);
        // After opening, the session reports an input byte limit of 1440. This matches the 0 to
        // 1439 range used by the failing check below.
        QCOMPARE(d.session().limits().bytes_in, 1440);
        QCOMPARE(d.table(0).cell(1, PDO_COB_ID), std::string("0x181"));
        QCOMPARE(d.table(1).cell(1, PdoOnChange), std::string("Y"));
        // On Change "Y" shows in the view as a checked box. Model row 0 is table row 1.
        QCOMPARE(test::grid(d, "sgb")
                     ->model()
                     ->data(test::grid(d, "sgb")->model()->index(0, PdoOnChange), Qt::CheckStateRole)
                     .toInt(),
                 int(Qt::Checked));
        test::button(d, "Btn_OK")->click();
        QVERIFY(e.f.prompts.shown.empty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(test::read_text(e.f.state.project.files.canopen_pdo_file), kPdoFile);
    }

    void failedCheckShowsTheMessageAndWritesNothing()
    {
        Editors e;
        test::write_text(e.f.state.project.files.canopen_pdo_file, kPdoFile);
        auto d_owner = test::make_editor(e.f.ctx, pdo_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        // PdoAddressB1 + 1 is the Address_B2 column, and 1440 is one past the allowed 1439. The
        // message also names the tab.
        d.set_cell(0, 1, PdoAddressB1 + 1, "1440");
        test::button(d, "Btn_OK")->click();
        QCOMPARE(e.f.prompts.texts("error"),
                 QStringList{QStringLiteral("Error row 1!! [Receive PDO] Add B2 must be between 0 and 1439")});
        QVERIFY(d.result() != QDialog::Accepted);
        // The failed check leaves the file as it was loaded.
        QCOMPARE(test::read_text(e.f.state.project.files.canopen_pdo_file), kPdoFile);
    }

    void sdoServerIndexRule()
    {
        Editors e;
        auto d_owner = test::make_editor(e.f.ctx, sdo_server_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        // Index 0x1000 is below the 0x2000 lower bound in the message, and the other fields are
        // valid.
        for (const auto& [text, column] : std::initializer_list<std::pair<const char*, int>>{{"0x1000", SdoServerIndex},
                                                                                             {"0", SdoServerSubIndex},
                                                                                             {"1", SdoServerNByte},
                                                                                             {"0", SdoServerAddressB1}})
            d.set_cell(0, 1, column, text);
        test::button(d, "Btn_OK")->click();
        QCOMPARE(e.f.prompts.last_text(),
                 QStringLiteral("Error row 1!! [SDO in Read] Index must be between 0x2000 and 0x5FFF"));
        e.f.prompts.clear();
        // "$2000" is the lower bound in "$" notation. It passes the check and is saved verbatim.
        d.set_cell(0, 1, SdoServerIndex, "$2000");
        test::button(d, "Btn_OK")->click();
        QVERIFY(e.f.prompts.shown.empty());
        QVERIFY(test::read_text(e.f.state.project.files.canopen_sdo_server_file).find("Index=\"$2000\"") !=
                std::string::npos);
    }

    void rowButtonsActOnTheActiveTab()
    {
        Editors e;
        test::write_text(e.f.state.project.files.canopen_pdo_file, kPdoFile);
        auto d_owner = test::make_editor(e.f.ctx, pdo_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());

        // Switching to the Transmit tab makes the row buttons act on table 1.
        test::tabs(d)->setCurrentIndex(1);
        test::grid(d, "sgb")->set_current_cell(1, PDO_COB_ID);
        test::button(d, "Btn_InsRow")->click(); // no enable flag: the inserted row stays empty
        QCOMPARE(d.table(1).cell(1, PDO_COB_ID), std::string());
        QCOMPARE(d.table(1).cell(1, PdoOnChange), std::string());
        QCOMPARE(d.table(1).cell(2, PDO_COB_ID), std::string("$201"));
        // The Receive table is untouched by the insert.
        QCOMPARE(d.table(0).cell(1, PDO_COB_ID), std::string("0x181"));

        e.f.prompts.answers = {Answer::No};
        test::button(d, "Btn_DelRow")->click();
        QCOMPARE(e.f.prompts.last_text(), QStringLiteral("Are you sure to delete the Row number 1"));
        QCOMPARE(d.table(1).cell(2, PDO_COB_ID), std::string("$201"));
        test::button(d, "Btn_DelRow")->click(); // Yes
        QCOMPARE(d.table(1).cell(1, PDO_COB_ID), std::string("$201"));

        // Each table has its own copy flag: a receive row cannot be pasted into the
        // transmit table, and a copy in one table clears the other's flag.
        test::tabs(d)->setCurrentIndex(0);
        test::grid(d, "sga")->set_current_cell(1, PDO_COB_ID);
        test::button(d, "Btn_CopyRow")->click();
        QVERIFY(d.session().copied(0));
        e.f.prompts.clear();
        test::tabs(d)->setCurrentIndex(1);
        // Table 1 has no copied row yet, so pasting into row 3 fails with the error.
        test::grid(d, "sgb")->set_current_cell(3, PDO_COB_ID);
        test::button(d, "Btn_PasteRow")->click();
        QCOMPARE(e.f.prompts.texts("error"), QStringList{QStringLiteral("Error!!! Copy a valid row before Paste it")});
        test::grid(d, "sgb")->set_current_cell(1, PDO_COB_ID);
        test::button(d, "Btn_CopyRow")->click();
        QVERIFY(d.session().copied(1));
        QVERIFY(!d.session().copied(0));
        test::grid(d, "sgb")->set_current_cell(3, PDO_COB_ID);
        test::button(d, "Btn_PasteRow")->click();
        // The paste copies every field of row 1 into row 3 of the same table.
        QCOMPARE(d.table(1).row_values(3), d.table(1).row_values(1));
    }

    void clickOnTheRowNumberSelectsTheRowOfThatTable()
    {
        Editors e;
        auto d_owner = test::make_editor(e.f.ctx, sdo_client_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        QVERIFY(d.open_session());
        d.show();
        test::tabs(d)->setCurrentIndex(1);
        // Column 0 holds the row numbers, and clicking there at row 4 selects that row of sgb.
        QTest::mouseClick(test::grid(d, "sgb")->viewport(), Qt::LeftButton, {}, centre(test::grid(d, "sgb"), 4, 0));
        QCOMPARE(test::grid(d, "sgb")->current_row(), 4);
        // The whole row is selected, so the number of selected cells equals the column count.
        QCOMPARE(test::grid(d, "sgb")->selectionModel()->selectedIndexes().size(), d.table(1).column_count());
        // The hidden table keeps its own current row, 1.
        QCOMPARE(test::grid(d, "sga")->current_row(), 1);
        test::tabs(d)->setCurrentIndex(0);
        QTest::mouseClick(test::grid(d, "sga")->viewport(), Qt::LeftButton, {}, centre(test::grid(d, "sga"), 2, 0));
        QCOMPARE(test::grid(d, "sga")->current_row(), 2);
        QCOMPARE(test::grid(d, "sgb")->current_row(), 4);
    }

    void unreadableFileIsNamedAndKept()
    {
        Editors e;
        const std::string broken = "<SDO_Client_CANopen><SDO_Read>";
        test::write_text(e.f.state.project.files.canopen_sdo_client_file, broken);
        auto d_owner = test::make_editor(e.f.ctx, sdo_client_editor_spec());
        gui::TableEditorDialog& d = *d_owner;
        // exec returns Rejected without showing the dialog, and the unreadable file is left
        // unchanged.
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(e.f.prompts.texts("error").size(), 1);
        QVERIFY(e.f.prompts.last_text().contains(QStringLiteral("SDO_Client_CANopen.xml")));
        QCOMPARE(test::read_text(e.f.state.project.files.canopen_sdo_client_file), broken);
    }
};

MIRVANE_GUI_TEST(CanopenEditorsTest);
#include "canopen_editors_test.moc"
