#pragma once

#include "core/tables/table_editor_spec.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// Columns of the publish table ACG_Pub (real indices).
enum MqttPubColumn : int {
    MqttPubTopic = 1,
    MqttPubRetained = 2,
    MqttPubQoS = 3,
    MqttPubDataType = 4,
    MqttPubDimension = 5,
    MqttPubPosition = 6,
    MqttPubIpAddress = 7,
    MqttPubInputTemplate = 8,
    MqttPubTemplate = 9,
    MqttPubOnChange = 10,
    MqttPubMnemonic = 11,
};

// Columns of the subscribe table ACG_Sub.
enum MqttSubColumn : int {
    MqttSubTopic = 1,
    MqttSubRetained = 2,
    MqttSubQoS = 3,
    MqttSubDataType = 4,
    MqttSubDimension = 5,
    MqttSubPosition = 6,
    MqttSubIpAddress = 7,
    MqttSubPort = 8,
    MqttSubEthType = 9,
    MqttSubInputTemplate = 10,
    MqttSubTemplate = 11,
    MqttSubMnemonic = 12,
};

inline constexpr int kMqttRuleRows = 1024;
// The mode whose columns the editor shows; set at every opening.
inline constexpr int kMqttWorkingMode = 1;
// Largest index of the internal data array a topic may start at.
inline constexpr std::int32_t kMqttMaxPosition = 1569;

// The MQTT topics editor: "MQTT Publish" and "MQTT Subscribe", 1024 topics
// each, the columns of working mode 1 shown and the others hidden (but kept in
// the file), file MQTT_Set_Topic.xml without version comment.
TableEditorSpec mqtt_topics_editor_spec();

// The column of the template in the publish (table_kind 0) or subscribe (1) table.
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
