#pragma once

#include "core/tables/table_editor_spec.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// Columns of the publish table ACG_Pub (real indices).
enum MqttPubColumn : int {
    MQTT_Pub_Topic = 1,
    MQTT_Pub_Retained = 2,
    MQTT_Pub_QoS = 3,
    MQTT_Pub_DataType = 4,
    MQTT_Pub_Dimension = 5,
    MQTT_Pub_Position = 6,
    MQTT_Pub_IPAddress = 7,
    MQTT_Pub_InputTemplate = 8,
    MQTT_Pub_Template = 9,
    MQTT_Pub_OnChange = 10,
    MQTT_Pub_Mnemonic = 11,
};

// Columns of the subscribe table ACG_Sub.
enum MqttSubColumn : int {
    MQTT_Sub_Topic = 1,
    MQTT_Sub_Retained = 2,
    MQTT_Sub_QoS = 3,
    MQTT_Sub_DataType = 4,
    MQTT_Sub_Dimension = 5,
    MQTT_Sub_Position = 6,
    MQTT_Sub_IPAddress = 7,
    MQTT_Sub_Port = 8,
    MQTT_Sub_EthType = 9,
    MQTT_Sub_InputTemplate = 10,
    MQTT_Sub_Template = 11,
    MQTT_Sub_Mnemonic = 12,
};

inline constexpr int MQTT_Rule_Rows = 1024;
// The mode whose columns the editor shows; set at every opening.
inline constexpr int MQTT_Working_Mode = 1;
// Largest index of the internal data array a topic may start at.
inline constexpr std::int32_t MQTT_Max_Position = 1569;

// The MQTT topics editor: "MQTT Publish" and "MQTT Subscribe", 1024 topics
// each, the columns of working mode 1 shown and the others hidden (but kept in
// the file), file MQTT_Set_Topic.xml without version comment.
TableEditorSpec mqtt_topics_editor_spec();

// The column of the template in the publish (Pub_Sub 0) or subscribe (1) table.
int mqtt_template_column(int pub_sub);

// True when the text holds an odd number of "$".
bool topic_template_unbalanced(std::string_view text);

// The check: publish table then subscribe table, rows up to the first blank
// Topic, only the columns shown in working mode 1.
Status check_mqtt_topics(const RuleTable& publish, const RuleTable& subscribe, const MessageTable& texts);

// One entry of the template dialog's keyword list.
struct TopicKeyword {
    std::string keyword;
    int description_msg;
};

// The keywords a template of the given table may use in the
// given working mode; none when the dialog edits something else than a template.
std::vector<TopicKeyword> topic_keywords(int working_mode, bool topic_template, int pub_sub);

} // namespace mirvane
