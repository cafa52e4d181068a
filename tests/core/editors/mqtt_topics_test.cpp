/*
 * Tests the MQTT topics editor: the shape of its two tables, the dollar-sign check on templates,
 * the row rules of the publish and subscribe tables, reading and writing the XML file, and its
 * keyword lists. `MqttTables` builds one empty table per table of the editor spec. `check` runs
 * `check_mqtt_topics` on the pair with fresh texts. `kPublish` and `kSubscribe` are valid rows
 * that cases and file tests start from and then change cell by cell.
 */
#include "core/editors/mqtt_topics.h"
#include "tests/core/editors/editor_table_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

// The two tables take their shapes from the spec's first and second table, so their columns match
// the column constants used below.
struct MqttTables {
    RuleTable publish{mqtt_topics_editor_spec().tables[0].shape};
    RuleTable subscribe{mqtt_topics_editor_spec().tables[1].shape};
};

// Returns the status for both tables together; a passing status converts to true.
Status check(const MqttTables& t)
{
    return check_mqtt_topics(t.publish, t.subscribe, MessageTable());
}

// Topic, Retained, QoS, Data Type, Dimension, Position, IP, Input Template, Template, OnChange, Mnemonic.
const std::vector<std::string> kPublish = {"plant/temp", "Y", "1", "Float", "4", "1569", "", "", "$VALUE$", "N", "t"};
// Topic, Retained, QoS, Data Type, Dimension, Position, IP, Port, Type, Input Template, Template, Mnemonic.
const std::vector<std::string> kSubscribe = {"plant/set", "", "0", "Int", "2", "0", "", "", "", "", "$VALUE$", "s"};

} // namespace

// Column 0 is extra to the listed values, so the 11 publish values fill 12 columns and the 12
// subscribe values fill 13.
TEST(MqttEditor, ShapeOfWorkingModeOne)
{
    const TableEditorSpec editor = mqtt_topics_editor_spec();
    EXPECT_EQ(editor.client_width, 1100);
    EXPECT_EQ(editor.file.version_comment, "");
    const TableSpec& pub = editor.tables[0].shape;
    const TableSpec& sub = editor.tables[1].shape;
    EXPECT_EQ(pub.rule_rows, 1024);
    EXPECT_EQ(pub.columns.size(), 12u);
    EXPECT_EQ(sub.columns.size(), 13u);
    // These columns are hidden in the editor, yet the file test below still writes and reads them.
    for (int c : {MqttPubIpAddress, MqttPubInputTemplate, MqttPubOnChange})
        EXPECT_TRUE(pub.columns[c].hidden) << c;
    for (int c : {MqttSubRetained, MqttSubIpAddress, MqttSubPort, MqttSubEthType, MqttSubInputTemplate})
        EXPECT_TRUE(sub.columns[c].hidden) << c;
    EXPECT_FALSE(pub.columns[MqttPubTemplate].hidden);
    EXPECT_EQ(pub.columns[MqttPubTemplate].kind, CellKind::EditableList);
    EXPECT_EQ(pub.columns[MqttPubDataType].items, (std::vector<std::string>{"Int", "Float", "String", "Base64"}));
    // The template column is 9 for the publish table and 11 for the subscribe table. Those are the
    // positions of "$VALUE$" in `kPublish` and `kSubscribe` once `set_row` starts at column 1.
    EXPECT_EQ(mqtt_template_column(0), 9);
    EXPECT_EQ(mqtt_template_column(1), 11);
}

// The cases show that a template is unbalanced when it holds an odd number of dollar signs. The
// empty text has 0, "$VALUE$ at $TIME$" has 4, "$VALUE$ $TIME" has 3 and "$" has 1.
TEST(MqttEditor, TemplateCheckCountsDollarSigns)
{
    EXPECT_FALSE(topic_template_unbalanced(""));
    EXPECT_FALSE(topic_template_unbalanced("$VALUE$ at $TIME$"));
    EXPECT_TRUE(topic_template_unbalanced("$VALUE$ $TIME"));
    EXPECT_TRUE(topic_template_unbalanced("$"));
}

TEST(MqttEditor, Rules)
{
    // Each case changes one cell of row 1 and expects prefix message 1851, or a pass for 0.
    // Dimension follows the data type: Float passes with 8 but fails with 2. "$621" passes as hex,
    // since 6*256+2*16+1 = 1569, and "0x8" is read as 8. Position 1569 passes while 1570 and -1
    // fail. A blank template passes, and the hidden IP column is not checked.
    test::expect_rule_cases(mqtt_topics_editor_spec(), kPublish, kSubscribe, 1851,
                            {
                                {false, MqttPubDataType, " ", 1852},
                                {false, MqttPubDimension, "2", 1854}, // Float with 2
                                {false, MqttPubDimension, "8", 0},
                                {false, MqttPubPosition, "1570", 1856},
                                {false, MqttPubPosition, "-1", 1856},
                                {false, MqttPubTemplate, "$VALUE$ $TIME", 1878},
                                {false, MqttPubTemplate, " ", 0},
                                {false, MqttPubIpAddress, "not an address", 0}, // hidden: unchecked
                                {true, MqttSubDataType, "", 1857},
                                {true, MqttSubDimension, "3", 1858}, // Int with 3
                                {true, MqttSubDimension, "0x8", 0},  // Int with 8
                                {true, MqttSubPosition, "$621", 0},  // 1569
                                {true, MqttSubTemplate, "$", 1880},
                            },
                            [](const RuleTable& publish, const RuleTable& subscribe) {
                                return check_mqtt_topics(publish, subscribe, MessageTable());
                            });
}

// String with dimension 0 fails, but 200 passes. The data type is matched after trimming and
// without regard to case: " base64 " also passes.
TEST(MqttEditor, DimensionOfStringAndOtherTypes)
{
    const MessageTable texts;
    MqttTables t;
    test::set_row(t.publish, 1, kPublish);
    t.publish.set_cell(1, MqttPubDataType, "string");
    t.publish.set_cell(1, MqttPubDimension, "0");
    EXPECT_EQ(check(t).message, test::row_error(texts, 1851, 1, 1855));
    t.publish.set_cell(1, MqttPubDimension, "200");
    EXPECT_TRUE(check(t));
    t.publish.set_cell(1, MqttPubDataType, " base64 ");
    EXPECT_TRUE(check(t));
}

// Both position messages must name 1569, the highest position the rules accept.
TEST(MqttEditor, PositionMessagesNameTheAcceptedLimit)
{
    const MessageTable texts;
    EXPECT_NE(texts[1856].find("1569"), std::string::npos);
    EXPECT_NE(texts[1861].find("1569"), std::string::npos);
}

// Hidden columns are saved with their values, and the file ends at the root element without a
// version comment.
TEST(MqttEditor, FileKeepsHiddenColumnsAndHasNoVersionComment)
{
    test::TempDir dir;
    const auto file = dir / "MQTT_Set_Topic.xml";
    MqttTables t;
    test::set_row(t.publish, 1, kPublish);
    t.publish.set_cell(1, MqttPubIpAddress, "10.0.0.9");
    t.publish.set_cell(1, MqttPubOnChange, "Y");
    test::set_row(t.subscribe, 1, kSubscribe);
    t.subscribe.set_cell(1, MqttSubPort, "502");
    t.subscribe.set_cell(1, MqttSubEthType, "UDP");
    ASSERT_TRUE(write_rule_file(file, mqtt_topics_editor_spec().file, {&t.publish, &t.subscribe}));
    const std::string text = test::read_text(file);
    // Attributes follow the column order, and the publish element comes before the subscribe
    // element.
    EXPECT_EQ(text,
              "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"plant/temp\" Retained=\"Y\" QoS=\"1\" DataType=\"Float\" "
              "Dimension=\"4\" Position=\"1569\" IPAddress=\"10.0.0.9\" InputTemplate=\"\" Template=\"$VALUE$\" "
              "OnChange=\"Y\" Mnemonic=\"t\"/></MQTT_Publish><MQTT_Subscribe><row Topic=\"plant/set\" Retained=\"\" "
              "QoS=\"0\" DataType=\"Int\" Dimension=\"2\" Position=\"0\" IPAddress=\"\" Port=\"502\" EthType=\"UDP\" "
              "InputTemplate=\"\" Template=\"$VALUE$\" Mnemonic=\"s\"/></MQTT_Subscribe></MQTT_Set_Topic>");
    // Reading the written file back must give the same row values, hidden cells included.
    MqttTables back;
    ASSERT_TRUE(read_rule_file(file, mqtt_topics_editor_spec().file, {&back.publish, &back.subscribe}));
    EXPECT_EQ(back.publish.row_values(1), t.publish.row_values(1));
    EXPECT_EQ(back.subscribe.row_values(1), t.subscribe.row_values(1));
}

TEST(MqttEditor, MissingOnChangeReadsAsNAndOtherMissingAttributesAsEmpty)
{
    test::TempDir dir;
    const auto file = dir / "MQTT_Set_Topic.xml";
    test::write_text(file, "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"a\"/></MQTT_Publish></MQTT_Set_Topic>");
    MqttTables t;
    ASSERT_TRUE(read_rule_file(file, mqtt_topics_editor_spec().file, {&t.publish, &t.subscribe}));
    EXPECT_EQ(t.publish.cell(1, MqttPubTopic), "a");
    // Only rows present in the file get the "N" default for OnChange; row 2 is absent, so its cell
    // stays empty.
    EXPECT_EQ(t.publish.cell(1, MqttPubOnChange), "N");
    EXPECT_EQ(t.publish.cell(1, MqttPubQoS), "");
    EXPECT_EQ(t.publish.cell(2, MqttPubOnChange), "");
}

TEST(MqttEditor, KeywordsOfWorkingModeOne)
{
    // The cases show that `topic_keywords` returns keywords only for working mode 1 with the
    // second argument true: three for the publish table and one for the subscribe table.
    const auto publish = topic_keywords(1, true, 0);
    ASSERT_EQ(publish.size(), 3u);
    EXPECT_EQ(publish[0].keyword, "$VALUE$");
    EXPECT_EQ(publish[0].description_msg, 1912);
    EXPECT_EQ(publish[1].keyword, "$DESC$");
    EXPECT_EQ(publish[2].description_msg, 1915);
    const auto subscribe = topic_keywords(1, true, 1);
    ASSERT_EQ(subscribe.size(), 1u);
    EXPECT_EQ(subscribe[0].keyword, "$VALUE$");
    EXPECT_TRUE(topic_keywords(1, false, 0).empty());
    EXPECT_TRUE(topic_keywords(2, true, 0).empty());
}
