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
        const gui::DialogSet& set = window.dialogs();
        const std::pair<const char*, QDialog*> buttons[] = {
            {"Btn_PDO_CANopen", set.FSet_PDO_Access},
            {"Btn_SDO_Client_CANopen", set.FSet_SDO_Client_Access},
            {"Btn_SDO_Server_CANopen", set.FSet_SDO_Server_Access},
            {"Btn_MQTT_Set_Topic", set.FMQTT_Set_Topic},
            {"Btn_BACnet_SetAccess", set.FBACnetSlaveSetAccess},
        };
        for (const auto& [name, expected] : buttons) {
            auto* button = test::child<gui::FlatButton>(&window, name);
            QVERIFY2(button && !button->isVisible(), name);
            QDialog* shown = nullptr;
            QTimer::singleShot(0, [&shown] {
                shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (shown) shown->reject();
            });
            button->click();
            QVERIFY2(shown && shown == expected, name);
        }
        QCOMPARE(set.FMQTT_Set_Topic->FTopicTemplate, set.FTopicTemplate);
        QCOMPARE(set.FBACnetSlaveSetAccess->FBACnet_Eng_Unit, set.FBACnet_Eng_Unit);

        f.prompts.file_names = {gui::qpath(f.state.Project_Dir / "objects")};
        test::child<gui::FlatButton>(&window, "Btn_BACnet_EDE_File")->click();
        QCOMPARE(f.prompts.texts("save"), QStringList{QStringLiteral("CSV (MS-DOS) (*.csv)")});
        QVERIFY(std::filesystem::is_regular_file(f.state.Project_Dir / "objects.csv"));
    }

    void creationOrderAndLanguageChange()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        gui::DialogSet& set = window.dialogs();
        const auto& all = set.all();
        const auto at = [&](const gui::ConfigDialog* dialog) {
            return std::find(all.begin(), all.end(), dialog) - all.begin();
        };
        const gui::ConfigDialog* const order[] = {
            set.FBACnet_Eng_Unit, set.FBACnetSlaveSetAccess,  set.FMQTT_Set_Topic,        set.FTopicTemplate,
            set.FSet_PDO_Access,  set.FSet_SDO_Client_Access, set.FSet_SDO_Server_Access, set.FEtherNEtIP_EDS};
        for (std::size_t i = 1; i < std::size(order); ++i)
            QVERIFY(at(order[i - 1]) < at(order[i]));

        f.state.Lang_List.set(2000, "PDO");
        f.state.Lang_List.set(2114, "Read");
        f.state.Lang_List.set(1800, "Topics");
        f.state.Lang_List.set(1500, "Objects");
        f.state.Lang_List.set(1600, "Units");
        set.Change_Language();
        QCOMPARE(set.FSet_PDO_Access->windowTitle(), QStringLiteral("PDO"));
        QCOMPARE(set.FSet_SDO_Client_Access->PageControl1->tabText(0), QStringLiteral("Read"));
        QCOMPARE(set.FMQTT_Set_Topic->windowTitle(), QStringLiteral("Topics"));
        QCOMPARE(set.FBACnetSlaveSetAccess->windowTitle(), QStringLiteral("Objects"));
        QCOMPARE(set.FBACnet_Eng_Unit->windowTitle(), QStringLiteral("Units"));
    }
};

QTEST_MAIN(MqttCanopenBacnetButtonsTest)
#include "mqtt_canopen_bacnet_buttons_test.moc"
