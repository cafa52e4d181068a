/*
 * Checks the table editors listed by table_editors() as the main window and its DialogSet expose
 * them. The tests index the registry and DialogSet::table_editor by the same position, so editor
 * i's button, dialog, texts and output file must line up. Editors are built lazily on the first
 * press unless build_all() is called. A modal dialog is handled by scheduling a zero-delay timer
 * before the click that opens it, so the timer runs inside the dialog's event loop and closes it.
 */
#include "core/editors/bacnet_access.h"
#include "core/registry/table_editors.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/editors/bacnet_unit_dialog.h"
#include "gui/tables/table_editor_dialog.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

using namespace mirvane;

// Every registered table editor, through the main window and the dialog set:
// its button, its dialog built at the first press, its layout and texts, and
// an OK on empty tables.
class TableEditorButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void everyEditorOpensFromItsButton()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        f.open_project("P");
        gui::DialogSet& set = window.dialogs();
        const std::vector<RegisteredEditor>& editors = table_editors();
        // The registry order is fixed: slave_table comes first, and the tests below also rely on
        // positions 6 and 8.
        QCOMPARE(editors.front().spec().id, std::string("slave_table"));
        for (std::size_t i = 0; i < editors.size(); ++i) {
            const TableEditorSpec spec = editors[i].spec();
            const QString id = QString::fromStdString(spec.id);
            auto* button = test::child<gui::FlatButton>(&window, editors[i].button_name);
            QVERIFY2(button, editors[i].button_name);
            QCOMPARE(button->isHidden(), editors[i].hidden);
            QVERIFY2(!set.table_editor_built(i), qPrintable(id)); // built on first use only

            QString opened;
            // If the active modal widget is not a TableEditorDialog, opened stays empty and the
            // compare after the click fails.
            QTimer::singleShot(0, [&opened] {
                auto* dialog = qobject_cast<gui::TableEditorDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                opened = dialog->objectName();
                test::click(*dialog, "Btn_OK"); // empty tables pass and are written
            });
            button->click();
            QCOMPARE(opened, QString::fromStdString(spec.dialog_name));
            QVERIFY2(set.table_editor_built(i), qPrintable(id));
            // spec.file_path is a pointer to member into the project's file set, so each editor
            // names which of the project's paths its OK writes.
            QVERIFY2(std::filesystem::is_regular_file(f.state.project.files.*spec.file_path), qPrintable(id));

            gui::TableEditorDialog& d = set.table_editor(i);
            QCOMPARE(d.windowTitle(), f.ctx.msg(spec.texts.caption));
            QCOMPARE(test::child<QLabel>(&d, "L_SW_Desc")->text(), f.ctx.msg(spec.texts.subtitle));
            const char* band[] = {"Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"};
            for (int b = 0; b < 6; ++b) {
                // The six buttons sit in one band, each 110 wide with an 8-pixel gap, so for b =
                // 5, the paste button, x = 16 + 590 = 606.
                QCOMPARE(test::button(d, band[b])->geometry(), QRect(16 + 118 * b, 6, 110, 28));
                // Captions and hints use consecutive message numbers from the spec's base, one per
                // button in band order.
                QCOMPARE(test::button(d, band[b])->text(), f.ctx.msg(spec.texts.button_captions + b));
                // The row buttons' hints end with their keys.
                QVERIFY(test::button(d, band[b])->toolTip().startsWith(f.ctx.msg(spec.texts.button_hints + b)));
            }
            for (std::size_t t = 0; t < spec.tables.size(); ++t) {
                gui::RuleTableView* grid = test::grid(d, spec.tables[t].grid_name.c_str());
                QVERIFY2(grid, spec.tables[t].grid_name.c_str());
                QCOMPARE(grid->model()->rowCount(), spec.tables[t].shape.rule_rows);
                // A single table sits directly in the dialog at (0, 69) with no tab widget; with
                // several tables, each gets a tab page whose name and caption come from the spec.
                if (spec.tables.size() == 1) {
                    QVERIFY(!test::tabs(d));
                    QCOMPARE(grid->geometry().topLeft(), QPoint(0, 69));
                } else {
                    QCOMPARE(test::tabs(d)->widget(static_cast<int>(t))->objectName(),
                             QString::fromStdString(spec.tables[t].tab_name));
                    QCOMPARE(test::tabs(d)->tabText(static_cast<int>(t)), f.ctx.msg(spec.tables[t].tab_caption_msg));
                }
            }
        }
        // No editor may raise a prompt, since OK on empty tables must pass without warnings.
        QVERIFY(f.prompts.shown.empty());
    }

    void hiddenButtonsKeepTheirPlaces()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        const char* names[] = {"Btn_PROFINET_XML",   "Btn_SNMP_Trap",          "Btn_SNMP_MIB",
                               "Btn_MQTT_Set_Topic", "Btn_CAN_Rec_Frame",      "Btn_CAN_Send_Frame",
                               "Btn_KNX_Access",     "Btn_BACnet_SetAccess",   "Btn_BACnet_EDE_File",
                               "Btn_PROFIBUS_GSD",   "Btn_SDO_Server_CANopen", "Btn_SDO_Client_CANopen",
                               "Btn_PDO_CANopen",    "Btn_CANopen_EDS"};
        for (int i = 0; i < 14; ++i) {
            auto* button = test::child<gui::FlatButton>(&window, names[i]);
            QVERIFY2(button && button->isHidden(), names[i]);
            // Hidden buttons still hold a three-column grid: i = 4 gives column 1, row 1, so x =
            // 80 + 178 = 258 and y = 244 + 60 + 44 = 348.
            QCOMPARE(button->geometry(), QRect(80 + 178 * (i % 3), 244 + 60 + 44 * (i / 3), 170, 36));
            // Each button takes a caption and hint pair of message numbers, from 27 and 28 for the
            // first to 53 and 54 for the fourteenth.
            QCOMPARE(button->text(), f.ctx.msg(27 + 2 * i));
            QCOMPARE(button->toolTip(), f.ctx.msg(28 + 2 * i));
        }
    }

    void aLanguageChangeReachesTheEditorsBuiltSoFar()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        gui::DialogSet& set = window.dialogs();
        // Building every dialog first means apply_language must retitle dialogs that already
        // exist, not only ones created later.
        set.build_all();
        for (const RegisteredEditor& editor : table_editors()) {
            const TableEditorSpec spec = editor.spec();
            // A distinct text per editor shows that each dialog reads its own message numbers and
            // not a neighbour's.
            f.state.messages.set(spec.texts.caption, "caption of " + spec.id);
            f.state.messages.set(spec.texts.button_captions, "OK of " + spec.id);
        }
        f.state.messages.set(2114, "Lesen"); // a tab of the SDO client
        set.apply_language();
        for (std::size_t i = 0; i < table_editors().size(); ++i) {
            const std::string id = table_editors()[i].spec().id;
            gui::TableEditorDialog& d = set.table_editor(i);
            QCOMPARE(d.windowTitle(), QString::fromStdString("caption of " + id));
            QCOMPARE(test::button(d, "Btn_OK")->text(), QString::fromStdString("OK of " + id));
        }
        // Position 8 in the registry is the SDO client, whose first tab caption is message 2114.
        gui::TableEditorDialog& sdo_client = set.table_editor(8);
        QCOMPARE(sdo_client.objectName(), QStringLiteral("FSet_SDO_Client_Access"));
        QCOMPARE(test::tabs(sdo_client)->tabText(0), QStringLiteral("Lesen"));
    }

    void theBacnetEditorUsesTheProgramsUnitChooser()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        f.open_project("P");
        gui::DialogSet& set = window.dialogs();
        gui::TableEditorDialog& d = set.table_editor(6);
        QCOMPARE(d.objectName(), QStringLiteral("FBACnetSlaveSetAccess"));
        // The dialog is opened and shown outside any modal loop, so the double-click below hits a
        // real, exposed cell of row 0.
        QVERIFY(d.open_session());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QWidget* shown = nullptr;
        // The timer is scheduled before the double-click so that it runs inside the unit chooser's
        // modal loop; it records which widget that is and rejects it to end the loop.
        QTimer::singleShot(0, [&shown] {
            shown = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(shown)) dialog->reject();
        });
        gui::RuleTableView* grid = test::grid(d, "ACG_BACnet");
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           grid->visualRect(grid->model()->index(0, BacnetEngUnit)).center());
        // The chooser must be the DialogSet's shared bacnet_units instance, not a dialog made by
        // the editor itself.
        QCOMPARE(shown, static_cast<QWidget*>(&set.bacnet_units()));
    }
};

MIRVANE_GUI_TEST(TableEditorButtonsTest);
#include "table_editor_buttons_test.moc"
