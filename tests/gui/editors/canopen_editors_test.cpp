#include "core/editors/canopen_pdo.h"
#include "core/editors/canopen_sdo.h"
#include "gui/editors/canopen_pdo_dialog.h"
#include "gui/editors/canopen_sdo_client_dialog.h"
#include "gui/editors/canopen_sdo_server_dialog.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"

#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace mirvane;
using Answer = gui::Prompts::Answer;

namespace {

const std::string kPdoFile =
    "<PDO_CANopen><Receive_PDO><row COB-ID=\"0x181\" Dimension=\"2\" Address_B1=\"0\" Address_B2=\"1439\" "
    "Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" TimeOut=\"0\" "
    "Mnemonic=\"door\"/></Receive_PDO><Transmit_PDO><row COB-ID=\"$201\" Dimension=\"1\" Address_B1=\"7\" "
    "Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" "
    "Address_B8=\"\" Send_Time=\"100\" On_Change=\"Y\" Mnemonic=\"lamp\"/></Transmit_PDO></PDO_CANopen>"
    "<!--SW_VERSION = 1.001-->";

struct Editors {
    test::GuiFixture f;
    Editors() { f.open_project("Plant"); }
};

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
            std::unique_ptr<gui::TwoTableEditorDialog> dialog;
            const char* name;
            QSize client;
            const char* caption;
            const char* tabs[2];
            const char* tab_names[2];
            int rows;
        };
        Row rows[] = {
            {std::make_unique<gui::PdoDialog>(f.ctx),
             "FSet_PDO_Access",
             {798, 337},
             "Set PDO Access",
             {"Receive PDO", "Transmit PDO"},
             {"TS_Receive_PDO", "TS_Transmit_PDO"},
             30},
            {std::make_unique<gui::SdoClientDialog>(f.ctx),
             "FSet_SDO_Client_Access",
             {798, 337},
             "Set SDO Client Access",
             {"SDO Read", "SDO Write"},
             {"TS_SDO_Read", "TS_SDO_Write"},
             256},
            {std::make_unique<gui::SdoServerDialog>(f.ctx),
             "FSet_SDO_Server_Access",
             {749, 337},
             "Set SDO Server Access",
             {"SDO in Read", "SDO in Write"},
             {"TS_SDO_Read", "TS_SDO_Write"},
             500},
        };
        for (Row& row : rows) {
            gui::TwoTableEditorDialog& d = *row.dialog;
            QCOMPARE(d.objectName(), QString::fromLatin1(row.name));
            QCOMPARE(d.size(), row.client);
            QCOMPARE(d.windowTitle(), QString::fromLatin1(row.caption));
            QCOMPARE(d.L_SW_Desc->text(), QString::fromLatin1(row.caption));
            QCOMPARE(d.Btn_PasteRow->text(), QStringLiteral("Paste Row"));
            QCOMPARE(d.Btn_DelRow->toolTip(), QStringLiteral("Delete the selected Row in the table"));
            QVERIFY(test::child<gui::RuleTableView>(&d, "sga"));
            QVERIFY(test::child<gui::RuleTableView>(&d, "sgb"));
            for (int i = 0; i < 2; ++i) {
                QCOMPARE(d.PageControl1->tabText(i), QString::fromLatin1(row.tabs[i]));
                QCOMPARE(d.PageControl1->widget(i)->objectName(), QString::fromLatin1(row.tab_names[i]));
                QCOMPARE(d.table(i).row_count(), row.rows + 1);
                QCOMPARE(d.view(i)->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                         QStringLiteral("N"));
            }
        }
        gui::PdoDialog pdo(f.ctx);
        QCOMPARE(pdo.sgb->model()->headerData(PDO_On_Change, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("On Change"));
        QCOMPARE(pdo.sga->model()->headerData(PDO_COB_ID, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Insert the COB-ID of the Receive PDO (from 0 to 2047, decimal or hexadecimal 0x)"));
    }

    void opensTheFileAndSavesItUnchanged()
    {
        Editors e;
        test::write_text(e.f.state.files.PDO_CANopen_File, kPdoFile);
        gui::PdoDialog d(e.f.ctx);
        QVERIFY(d.FormShow());
        QCOMPARE(d.PageControl1->currentIndex(), 0);
        QCOMPARE(d.PROFINET_NByte_IN, 1440);
        QCOMPARE(d.table(0).cell(1, PDO_COB_ID), std::string("0x181"));
        QCOMPARE(d.table(1).cell(1, PDO_On_Change), std::string("Y"));
        QCOMPARE(d.sgb->model()->data(d.sgb->model()->index(0, PDO_On_Change), Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
        d.Btn_OK->click();
        QVERIFY(e.f.prompts.shown.empty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(test::read_text(e.f.state.files.PDO_CANopen_File), kPdoFile);
    }

    void failedCheckShowsTheMessageAndWritesNothing()
    {
        Editors e;
        test::write_text(e.f.state.files.PDO_CANopen_File, kPdoFile);
        gui::PdoDialog d(e.f.ctx);
        QVERIFY(d.FormShow());
        d.table(0).set_cell(1, PDO_Address_B1 + 1, "1440");
        d.Btn_OK->click();
        QCOMPARE(e.f.prompts.texts("error"),
                 QStringList{QStringLiteral("Error row 1!! [Receive PDO] Add B2 must be between 0 and 1439")});
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(test::read_text(e.f.state.files.PDO_CANopen_File), kPdoFile);
    }

    void sdoServerIndexRule()
    {
        Editors e;
        gui::SdoServerDialog d(e.f.ctx);
        QVERIFY(d.FormShow());
        for (const auto& [text, column] :
             std::initializer_list<std::pair<const char*, int>>{{"0x1000", SDO_Server_Index},
                                                                {"0", SDO_Server_SubIndex},
                                                                {"1", SDO_Server_NByte},
                                                                {"0", SDO_Server_Address_B1}})
            d.table(0).set_cell(1, column, text);
        d.Btn_OK->click();
        QCOMPARE(e.f.prompts.last_text(),
                 QStringLiteral("Error row 1!! [SDO in Read] Index must be between 0x2000 and 0x5FFF"));
        e.f.prompts.clear();
        d.table(0).set_cell(1, SDO_Server_Index, "$2000");
        d.Btn_OK->click();
        QVERIFY(e.f.prompts.shown.empty());
        QVERIFY(test::read_text(e.f.state.files.SDO_Server_CANopen_File).find("Index=\"$2000\"") != std::string::npos);
    }

    void rowButtonsActOnTheActiveTab()
    {
        Editors e;
        test::write_text(e.f.state.files.PDO_CANopen_File, kPdoFile);
        gui::PdoDialog d(e.f.ctx);
        QVERIFY(d.FormShow());

        d.PageControl1->setCurrentIndex(1);
        d.sgb->set_current_cell(1, PDO_COB_ID);
        d.Btn_InsRow->click(); // no enable flag: the inserted row stays empty
        QCOMPARE(d.table(1).cell(1, PDO_COB_ID), std::string());
        QCOMPARE(d.table(1).cell(1, PDO_On_Change), std::string());
        QCOMPARE(d.table(1).cell(2, PDO_COB_ID), std::string("$201"));
        QCOMPARE(d.table(0).cell(1, PDO_COB_ID), std::string("0x181"));

        e.f.prompts.answers = {Answer::No};
        d.Btn_DelRow->click();
        QCOMPARE(e.f.prompts.last_text(), QStringLiteral("Are you sure to delete the Row number 1"));
        QCOMPARE(d.table(1).cell(2, PDO_COB_ID), std::string("$201"));
        d.Btn_DelRow->click(); // Yes
        QCOMPARE(d.table(1).cell(1, PDO_COB_ID), std::string("$201"));

        // Each table has its own copy flag: a receive row cannot be pasted into the
        // transmit table, and a copy in one table clears the other's flag.
        d.PageControl1->setCurrentIndex(0);
        d.sga->set_current_cell(1, PDO_COB_ID);
        d.Btn_CopyRow->click();
        QVERIFY(d.Do_Copy_Receive_PDO());
        e.f.prompts.clear();
        d.PageControl1->setCurrentIndex(1);
        d.sgb->set_current_cell(3, PDO_COB_ID);
        d.Btn_PasteRow->click();
        QCOMPARE(e.f.prompts.texts("error"), QStringList{QStringLiteral("Error!!! Copy a valid row before Paste it")});
        d.sgb->set_current_cell(1, PDO_COB_ID);
        d.Btn_CopyRow->click();
        QVERIFY(d.Do_Copy_Transmit_PDO());
        QVERIFY(!d.Do_Copy_Receive_PDO());
        d.sgb->set_current_cell(3, PDO_COB_ID);
        d.Btn_PasteRow->click();
        QCOMPARE(d.table(1).row_values(3), d.table(1).row_values(1));
    }

    void clickOnTheRowNumberSelectsTheRowOfThatTable()
    {
        Editors e;
        gui::SdoClientDialog d(e.f.ctx);
        QVERIFY(d.FormShow());
        d.show();
        d.PageControl1->setCurrentIndex(1);
        QTest::mouseClick(d.sgb->viewport(), Qt::LeftButton, {}, centre(d.sgb, 4, 0));
        QCOMPARE(d.sgb->current_row(), 4);
        QCOMPARE(d.sgb->selectionModel()->selectedIndexes().size(), d.table(1).column_count());
        QCOMPARE(d.sga->current_row(), 1);
        d.PageControl1->setCurrentIndex(0);
        QTest::mouseClick(d.sga->viewport(), Qt::LeftButton, {}, centre(d.sga, 2, 0));
        QCOMPARE(d.sga->current_row(), 2);
        QCOMPARE(d.sgb->current_row(), 4);
    }

    void unreadableFileIsNamedAndKept()
    {
        Editors e;
        const std::string broken = "<SDO_Client_CANopen><SDO_Read>";
        test::write_text(e.f.state.files.SDO_Client_CANopen_File, broken);
        gui::SdoClientDialog d(e.f.ctx);
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(e.f.prompts.texts("error").size(), 1);
        QVERIFY(e.f.prompts.last_text().contains(QStringLiteral("SDO_Client_CANopen.xml")));
        QCOMPARE(test::read_text(e.f.state.files.SDO_Client_CANopen_File), broken);
    }
};

QTEST_MAIN(CanopenEditorsTest)
#include "canopen_editors_test.moc"
