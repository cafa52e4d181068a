/*
 * Checks that the main window's hidden CANopen, MQTT and BACnet buttons open the dialogs held by
 * the DialogSet, that dialogs which use other dialogs get the set's own instances, that the EDE
 * export button writes a CSV file, and the order in which build_all creates the dialogs. Modal
 * dialogs are answered from a zero-delay timer that runs inside their event loop. Language entries
 * set after building are taken up by apply_language.
 */
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/editors/bacnet_slave_access_dialog.h"
#include "gui/editors/bacnet_unit_dialog.h"
#include "gui/editors/canopen_pdo_dialog.h"
#include "gui/editors/canopen_sdo_client_dialog.h"
#include "gui/editors/canopen_sdo_server_dialog.h"
#include "gui/editors/mqtt_topics_dialog.h"
#include "gui/editors/topic_template_dialog.h"
#include "gui/slaves/eds_connection_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"

#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace mirvane;

// The hidden buttons of the CANopen, MQTT and BACnet editors and the place of
// their dialogs in the dialog set.
class MqttCanopenBacnetButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void hiddenButtonsOpenTheirDialogs()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        f.open_project("P");
        gui::DialogSet& set = window.dialogs();
        // Each button is paired with the set's instance it must show; pointer equality proves the
        // button does not make a second copy.
        const std::pair<const char*, QDialog*> buttons[] = {
            {"Btn_PDO_CANopen", &set.pdo()},
            {"Btn_SDO_Client_CANopen", &set.sdo_client()},
            {"Btn_SDO_Server_CANopen", &set.sdo_server()},
            {"Btn_MQTT_Set_Topic", &set.mqtt_topics()},
            {"Btn_BACnet_SetAccess", &set.bacnet_slave_access()},
        };
        for (const auto& [name, expected] : buttons) {
            auto* button = test::child<gui::FlatButton>(&window, name);
            QVERIFY2(button && !button->isVisible(), name);
            QDialog* shown = nullptr;
            // Rejected so the loop goes on to the next button and nothing is written.
            QTimer::singleShot(0, [&shown] {
                shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (shown) shown->reject();
            });
            button->click();
            // Fails when no modal dialog was up or when it was another object than the set's.
            QVERIFY2(shown && shown == expected, name);
        }
        // The MQTT editor's template dialog and the BACnet editor's unit dialog are the set's
        // instances, not private ones.
        QCOMPARE(set.mqtt_topics().FTopicTemplate, &set.topic_template());
        QCOMPARE(set.bacnet_slave_access().FBACnet_Eng_Unit, &set.bacnet_units());

        // Pre-answers the save prompt with a name that has no extension; the export adds .csv, as
        // the file check below shows.
        f.prompts.file_names = {gui::qpath(f.state.Project_Dir / "objects")};
        test::child<gui::FlatButton>(&window, "Btn_BACnet_EDE_File")->click();
        // A single save prompt, offering only the CSV filter.
        QCOMPARE(f.prompts.texts("save"), QStringList{QStringLiteral("CSV (MS-DOS) (*.csv)")});
        QVERIFY(std::filesystem::is_regular_file(f.state.Project_Dir / "objects.csv"));
    }

    void creationOrderAndLanguageChange()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        gui::DialogSet& set = window.dialogs();
        set.build_all();
        const auto& all = set.built();
        // Position of a dialog in the built list; a dialog not found gives the list size.
        const auto at = [&](const gui::ConfigDialog* dialog) {
            return std::find(all.begin(), all.end(), dialog) - all.begin();
        };
        const gui::ConfigDialog* const order[] = {
            &set.bacnet_units(), &set.bacnet_slave_access(), &set.mqtt_topics(), &set.topic_template(),
            &set.pdo(),          &set.sdo_client(),          &set.sdo_server(),  &set.eds_connections()};
        // Each dialog must come after the one listed before it.
        for (std::size_t i = 1; i < std::size(order); ++i)
            QVERIFY(at(order[i - 1]) < at(order[i]));

        // Language entries set after build_all reach the dialogs only through apply_language.
        f.state.Lang_List.set(2000, "PDO");
        f.state.Lang_List.set(2114, "Read");
        f.state.Lang_List.set(1800, "Topics");
        f.state.Lang_List.set(1500, "Objects");
        f.state.Lang_List.set(1600, "Units");
        set.apply_language();
        QCOMPARE(set.pdo().windowTitle(), QStringLiteral("PDO"));
        QCOMPARE(set.sdo_client().PageControl1->tabText(0), QStringLiteral("Read"));
        QCOMPARE(set.mqtt_topics().windowTitle(), QStringLiteral("Topics"));
        QCOMPARE(set.bacnet_slave_access().windowTitle(), QStringLiteral("Objects"));
        QCOMPARE(set.bacnet_units().windowTitle(), QStringLiteral("Units"));
    }
};

QTEST_MAIN(MqttCanopenBacnetButtonsTest)
#include "mqtt_canopen_bacnet_buttons_test.moc"
