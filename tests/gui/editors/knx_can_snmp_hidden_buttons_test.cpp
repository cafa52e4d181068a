/*
 * Drives the main window's hidden CAN, KNX and SNMP trap buttons and the dialog set's language
 * update. The buttons are not visible, yet click() still fires them; each editor they open runs
 * modally, so its checks are queued with a zero-delay timer that runs inside the dialog's event
 * loop. The second test builds every dialog first, so apply_language has built dialogs to reach.
 */
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/editors/can_frames_dialogs.h"
#include "gui/editors/knx_access_dialog.h"
#include "gui/editors/snmp_trap_access_dialog.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace mirvane;

// The hidden buttons of the CAN, KNX and SNMP trap editors open them, and a
// language change reaches them.
class KnxCanSnmpHiddenButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void eachHiddenButtonOpensItsEditorForTheOpenProject()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        // The project opens after the window is built; each button must still use the files of
        // this project.
        f.open_project("P");
        const struct {
            const char* button;
            const char* dialog;
            std::filesystem::path file;
        } rows[] = {
            {"Btn_SNMP_Trap", "FSNMP_Trap_Access", f.state.files.SNMP_Trap_File},
            {"Btn_CAN_Rec_Frame", "FReceiveCAN", f.state.files.CAN_Rec_Frames_File},
            {"Btn_CAN_Send_Frame", "FTransmitCAN", f.state.files.CAN_Send_Frames_File},
            {"Btn_KNX_Access", "FKNXAccess", f.state.files.KNX_SetAccess_File},
        };
        for (const auto& row : rows) {
            auto* button = test::child<gui::FlatButton>(&window, row.button);
            // Each button exists but stays hidden.
            QVERIFY2(button && !button->isVisible(), row.button);
            QString opened;
            // The timer fires inside the modal loop that click() enters and confirms the open
            // editor; if no modal RuleEditorDialog is up, opened stays empty and the comparison
            // below fails.
            QTimer::singleShot(0, [&opened] {
                auto* dialog = qobject_cast<gui::RuleEditorDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                opened = dialog->objectName();
                dialog->Btn_OKClick(); // empty tables pass and are written
            });
            button->click();
            QCOMPARE(opened, QString::fromLatin1(row.dialog));
            // Confirming wrote the editor's file into the project.
            QVERIFY2(std::filesystem::is_regular_file(row.file), row.button);
        }
        // None of the four editors raised a prompt.
        QVERIFY(f.prompts.shown.empty());
    }

    void languageChangesReachTheEditors()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        gui::DialogSet& dialogs = window.dialogs();
        dialogs.build_all();
        // New texts are put in the language list before apply_language, which carries them into
        // titles, tab labels, column headers and buttons.
        f.state.Lang_List.set(1700, "KNX Zugriff");
        f.state.Lang_List.set(1209, "SNMP Schreiben");
        f.state.Lang_List.set(1409, "Aktiv");
        f.state.Lang_List.set(1302, "Gut");
        dialogs.apply_language();
        QCOMPARE(dialogs.knx_access().windowTitle(), QStringLiteral("KNX Zugriff"));
        QCOMPARE(dialogs.snmp_trap().PageControl1->tabText(1), QStringLiteral("SNMP Schreiben"));
        QCOMPARE(dialogs.can_receive().ACG_CAN_Receive->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Aktiv"));
        QCOMPARE(dialogs.can_transmit().Btn_OK->text(), QStringLiteral("Gut"));
    }
};

QTEST_MAIN(KnxCanSnmpHiddenButtonsTest)
#include "knx_can_snmp_hidden_buttons_test.moc"
