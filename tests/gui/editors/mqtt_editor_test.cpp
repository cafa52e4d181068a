/*
 * Tests the MQTT topic editor made from mqtt_topics_editor_spec() and its topic template dialog.
 * Editor opens a project, writes kTopicsFile and builds the table editor with a provider for the
 * template dialog; answer_template_dialog queues a reply that fills in and closes that dialog once
 * it runs modally, and double_click hits a cell by its 1-based row. The tests cover the
 * working-mode-one layout, hidden columns kept across a load and save, the template check on OK,
 * opening the template dialog by double click, the dialog on its own, and row insert and delete on
 * the subscribe tab.
 */
#include "core/editors/mqtt_topics.h"
#include "gui/editors/topic_template_dialog.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace mirvane;

namespace {

// One publish and one subscribe row, with values for columns the grids hide in mode one, such as
// the publish IPAddress and OnChange; saving must give back this text unchanged.
const std::string kTopicsFile =
    "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"plant/temp\" Retained=\"Y\" QoS=\"1\" DataType=\"Float\" "
    "Dimension=\"4\" Position=\"10\" IPAddress=\"10.0.0.9\" InputTemplate=\"in\" Template=\"$VALUE$\" "
    "OnChange=\"Y\" Mnemonic=\"t\"/></MQTT_Publish><MQTT_Subscribe><row Topic=\"plant/set\" Retained=\"N\" "
    "QoS=\"0\" DataType=\"Int\" Dimension=\"2\" Position=\"0\" IPAddress=\"10.0.0.8\" Port=\"502\" EthType=\"UDP\" "
    "InputTemplate=\"x\" Template=\"$VALUE$\" Mnemonic=\"s\"/></MQTT_Subscribe></MQTT_Set_Topic>";

// Owns the fixture, the editor and the template dialog the editor calls on.
struct Editor {
    test::GuiFixture f;
    gui::TopicTemplateDialog* topic_template = nullptr;
    std::unique_ptr<gui::TableEditorDialog> d;
    Editor()
    {
        f.open_project("Plant");
        test::write_text(f.state.project.files.mqtt_topics_file, kTopicsFile);
        // The program's template dialog, shared with the editor.
        d = test::make_editor(f.ctx, mqtt_topics_editor_spec(),
                              {{}, [this]() -> gui::TopicTemplateDialog& { return *topic_template; }});
        // Created after d because d is its parent and deletes it; the provider given to
        // make_editor dereferences topic_template only when called, so the editor must not ask for
        // it before this line.
        topic_template = new gui::TopicTemplateDialog(f.ctx, d.get());
    }
};

// What the template dialog showed when it opened, then its answer.
struct TemplateSeen {
    QString caption;
    QString text;
    // Each keyword row as "keyword|description".
    QStringList keywords;
};

// Queues a zero-delay callback that runs inside the template dialog's modal loop, records what it
// shows, replaces its text with new_text and clicks OK or Cancel. seen is captured by reference,
// so it must outlive the reply; callers keep it on their stack while the double click runs the
// dialog. A failed QVERIFY inside only leaves the callback.
void answer_template_dialog(TemplateSeen& seen, const QString& new_text, bool ok)
{
    QTimer::singleShot(0, [&seen, new_text, ok] {
        auto* dialog = qobject_cast<gui::TopicTemplateDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen.caption = dialog->windowTitle();
        seen.text = dialog->text();
        for (int r = 0; r < test::child<QTableWidget>(dialog, "ASG_Keywords")->rowCount(); ++r)
            seen.keywords << test::child<QTableWidget>(dialog, "ASG_Keywords")->item(r, 0)->text() + "|" +
                                 test::child<QTableWidget>(dialog, "ASG_Keywords")->item(r, 1)->text();
        test::child<QTextEdit>(dialog, "RE_TopicTemplate")->setPlainText(new_text);
        (ok ? test::child<QPushButton>(dialog, "Btn_OK") : test::child<QPushButton>(dialog, "Btn_Cancel"))->click();
    });
}

void double_click(gui::RuleTableView* view, int row, int column)
{
    // Rule rows are 1-based and model rows 0-based, hence row - 1; an invalid rect means the cell
    // is not on screen.
    const QRect cell = view->visualRect(view->model()->index(row - 1, column));
    QVERIFY(cell.isValid());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class MqttEditorTest : public QObject {
    Q_OBJECT
private slots:
    void shapeOfWorkingModeOne()
    {
        Editor e;
        gui::TableEditorDialog& d = *e.d;
        QCOMPARE(d.objectName(), QStringLiteral("FMQTT_Set_Topic"));
        QCOMPARE(d.size(), QSize(1100, 337));
        QCOMPARE(d.windowTitle(), QStringLiteral("Set MQTT Topics"));
        QCOMPARE(test::button(d, "Btn_OK")->toolTip(), QStringLiteral("Confirm and save the MQTT Set Topics List"));
        QCOMPARE(test::tabs(d)->tabText(1), QStringLiteral("MQTT Subscribe"));
        QCOMPARE(test::tabs(d)->widget(0)->objectName(), QStringLiteral("TS_MQTT_Publish"));
        QVERIFY(d.open_session());
        // After open_session the publish table holds 1025 rows.
        QCOMPARE(d.table(0).row_count(), 1025);
        QVERIFY(test::grid(d, "ACG_Pub")->isColumnHidden(MqttPubIpAddress));
        QVERIFY(test::grid(d, "ACG_Pub")->isColumnHidden(MqttPubOnChange));
        QVERIFY(!test::grid(d, "ACG_Pub")->isColumnHidden(MqttPubTemplate));
        QVERIFY(test::grid(d, "ACG_Sub")->isColumnHidden(MqttSubRetained));
        QVERIFY(test::grid(d, "ACG_Sub")->isColumnHidden(MqttSubEthType));
        QVERIFY(!test::grid(d, "ACG_Sub")->isColumnHidden(MqttSubQoS));
    }

    void hiddenColumnsSurviveOpeningAndSaving()
    {
        Editor e;
        QVERIFY(e.d->open_session());
        // Table 1, the subscribe table, still holds the file's Port 502 after loading.
        QCOMPARE(e.d->table(1).cell(1, MqttSubPort), std::string("502"));
        test::button(*e.d, "Btn_OK")->click();
        QVERIFY(e.f.prompts.shown.empty());
        // OK with no change rewrites the file to exactly kTopicsFile, hidden values included.
        QCOMPARE(test::read_text(e.f.state.project.files.mqtt_topics_file), kTopicsFile);
    }

    void templateCheckOnOk()
    {
        Editor e;
        QVERIFY(e.d->open_session());
        // $TIME lacks its closing "$", which the template check on OK refuses.
        e.d->set_cell(0, 1, MqttPubTemplate, "$VALUE$ $TIME");
        test::button(*e.d, "Btn_OK")->click();
        QCOMPARE(
            e.f.prompts.texts("error"),
            QStringList{QStringLiteral(
                "Error row 1!! [MQTT Publish] Template is not correct (every keyword must begin and end with \"$\")")});
        // The refused OK leaves the file as it was.
        QCOMPARE(test::read_text(e.f.state.project.files.mqtt_topics_file), kTopicsFile);
    }

    void doubleClickOnTheTemplateOpensTheTemplateDialog()
    {
        Editor e;
        gui::TableEditorDialog& d = *e.d;
        QVERIFY(d.open_session());
        d.show();

        TemplateSeen seen;
        // The reply must be queued before the double click, because the double click does not
        // return until the modal dialog closes.
        answer_template_dialog(seen, QStringLiteral("$VALUE$;$TIME$"), true);
        double_click(test::grid(d, "ACG_Pub"), 1, MqttPubTemplate);
        // Row 1 of the publish table opens the dialog with its current template and three
        // keywords.
        QCOMPARE(seen.caption, QStringLiteral("Set Template"));
        QCOMPARE(seen.text, QStringLiteral("$VALUE$"));
        QCOMPARE(seen.keywords, (QStringList{QStringLiteral("$VALUE$|Modbus Values of Registers/Status"),
                                             QStringLiteral("$DESC$|Modbus Description"),
                                             QStringLiteral("$TIME$|Modbus Timestamp of Frame")}));
        // OK writes the dialog's text back into the cell.
        QCOMPARE(d.table(0).cell(1, MqttPubTemplate), std::string("$VALUE$;$TIME$"));
        // The double click was the dialog's: no in-place drop-down opened.
        QVERIFY(test::grid(d, "ACG_Pub")->viewport()->findChildren<QComboBox*>().isEmpty());

        // A first click on the current template cell schedules an edit; the
        // double click that follows must cancel it.
        TemplateSeen again;
        d.activateWindow();
        // The window must be active with the grid focused, so the single click lands on the
        // current cell.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        test::grid(d, "ACG_Pub")->setFocus();
        test::grid(d, "ACG_Pub")->set_current_cell(1, MqttPubTemplate);
        answer_template_dialog(again, QStringLiteral("$A$"), true);
        QTest::mouseClick(test::grid(d, "ACG_Pub")->viewport(), Qt::LeftButton, {},
                          test::grid(d, "ACG_Pub")
                              ->visualRect(test::grid(d, "ACG_Pub")->model()->index(0, MqttPubTemplate))
                              .center());
        double_click(test::grid(d, "ACG_Pub"), 1, MqttPubTemplate);
        // Waiting past the double-click interval lets any delayed edit fire; none may appear, and
        // the cell holds the dialog's $A$.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(test::grid(d, "ACG_Pub")->viewport()->findChildren<QComboBox*>().isEmpty());
        QCOMPARE(d.table(0).cell(1, MqttPubTemplate), std::string("$A$"));

        test::tabs(d)->setCurrentIndex(1);
        TemplateSeen cancelled;
        // On the subscribe tab the dialog's text is changed and then cancelled.
        answer_template_dialog(cancelled, QStringLiteral("changed"), false);
        double_click(test::grid(d, "ACG_Sub"), 1, MqttSubTemplate);
        // The subscribe template offers only $VALUE$.
        QCOMPARE(cancelled.keywords, QStringList{QStringLiteral("$VALUE$|Modbus Values of Registers/Status")});
        // Cancel keeps the cell's old template.
        QCOMPARE(d.table(1).cell(1, MqttSubTemplate), std::string("$VALUE$"));
    }

    void templateDialogWithoutKeywordsShowsOneEmptyRow()
    {
        test::GuiFixture f;
        gui::TopicTemplateDialog t(f.ctx);
        QCOMPARE(t.size(), QSize(635, 396));
        QCOMPARE(test::child<QLabel>(&t, "L_List_Keywords")->text(), QStringLiteral("List of keywords"));
        // With template column 0 in working mode 1, prepare_showing sets the dialog up as Set
        // Topic.
        t.template_column = 0;
        t.working_mode = 1;
        t.prepare_showing();
        QCOMPARE(t.windowTitle(), QStringLiteral("Set Topic"));
        QCOMPARE(test::child<QLabel>(&t, "L_SW_Desc")->text(), QStringLiteral("Set Topic"));
        // With no keywords the table still shows one empty row whose keyword cell is editable and
        // description cell is not.
        QCOMPARE(test::child<QTableWidget>(&t, "ASG_Keywords")->rowCount(), 1);
        QCOMPARE(test::child<QTableWidget>(&t, "ASG_Keywords")->item(0, 0)->text(), QString());
        QVERIFY(test::child<QTableWidget>(&t, "ASG_Keywords")->item(0, 0)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(test::child<QTableWidget>(&t, "ASG_Keywords")->item(0, 1)->flags() & Qt::ItemIsEditable));
    }

    void tabLeavesTheTemplateForTheKeywordsAndTheButtons()
    {
        test::GuiFixture f;
        gui::TopicTemplateDialog t(f.ctx);
        t.template_column = 1;
        t.working_mode = 1;
        t.set_text(QStringLiteral("$VALUE$"));
        QStringList chain;
        // Runs once exec has started the modal loop: records the focused widget and presses Tab
        // four times, then rejects.
        QTimer::singleShot(0, &t, [&] {
            for (int step = 0; step < 4; ++step) {
                QWidget* focused = t.focusWidget();
                chain << (focused ? focused->objectName() : QString());
                if (focused) QTest::keyClick(focused, Qt::Key_Tab);
            }
            t.reject();
        });
        t.exec();
        // Tab moves from the template text to the keywords and on to OK and Cancel without typing
        // into the text, which stays $VALUE$.
        QCOMPARE(chain, (QStringList{"RE_TopicTemplate", "ASG_Keywords", "Btn_OK", "Btn_Cancel"}));
        QCOMPARE(t.text(), QStringLiteral("$VALUE$"));
    }

    void insertRowOnTheSubscribeTab()
    {
        Editor e;
        gui::TableEditorDialog& d = *e.d;
        QVERIFY(d.open_session());
        test::tabs(d)->setCurrentIndex(1);
        test::grid(d, "ACG_Sub")->set_current_cell(1, MqttSubTopic);
        // Insert acts on the current table only: the subscribe row 1 moves to row 2, a blank row
        // takes its place, and the publish table is untouched.
        test::button(d, "Btn_InsRow")->click();
        QCOMPARE(d.table(1).cell(2, MqttSubTopic), std::string("plant/set"));
        QCOMPARE(d.table(1).cell(1, MqttSubTopic), std::string());
        QCOMPARE(d.table(0).cell(1, MqttPubTopic), std::string("plant/temp"));
        // Answers No to the delete confirmation, which names the current row.
        e.f.prompts.answers = {gui::Prompts::Answer::No};
        test::button(d, "Btn_DelRow")->click();
        QCOMPARE(e.f.prompts.last_text(), QStringLiteral("Are you sure to delete the Row number 1"));
    }
};

MIRVANE_GUI_TEST(MqttEditorTest);
#include "mqtt_editor_test.moc"
