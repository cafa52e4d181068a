/*
 * Defines the MQTT topics editor with a publish and a subscribe table, validates both, and lists
 * the keywords a topic template may use. check_mqtt_topics runs check_table on publish (table 0),
 * then on subscribe (table 1). check_table consults each column's hidden flag from the spec, so
 * only columns left visible are checked.
 */
#include "core/editors/mqtt_topics.h"

#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/tables/rule_table_check.h"

#include <algorithm>

namespace mirvane {

namespace {

constexpr int kMsgErrorRow = 1851;

const std::vector<std::string> kQoS = {"0", "1", "2"};
const std::vector<std::string> kDataTypes = {"Int", "Float", "String", "Base64"};
const std::vector<std::string> kTemplates = {"$VALUE$"};

ColumnSpec column(CellKind kind, int header, int hint, int width, std::string attribute)
{
    return make_column(kind, header, hint, width, std::move(attribute));
}

// Entry k is column k, so this order must follow MqttPubColumn, Topic at 1 through Mnemonic at 11.
// Neither table sets a key column.
TableSpec publish_spec()
{
    TableSpec shape;
    shape.rule_rows = kMqttRuleRows;
    shape.columns = {
        row_number_column(1814, 40),
        column(CellKind::Text, 1815, 1819, 250, "Topic"),
        column(CellKind::CheckBox, 1816, 1820, 60, "Retained"),
        column(CellKind::List, 1817, 1821, 45, "QoS").with_items(kQoS),
        column(CellKind::List, 1837, 1840, 75, "DataType").with_items(kDataTypes),
        column(CellKind::Text, 1838, 1841, 70, "Dimension"),
        column(CellKind::Text, 1839, 1842, 60, "Position"),
        column(CellKind::Text, 1862, 1864, 100, "IPAddress").with_hidden(),
        column(CellKind::Text, 1863, 1865, 150, "InputTemplate").with_hidden(),
        column(CellKind::EditableList, 1835, 1836, 250, "Template").with_items(kTemplates),
        column(CellKind::CheckBox, 1881, 1882, 70, "OnChange").with_hidden().with_missing(kCheckNo),
        column(CellKind::Text, 1818, 1822, 230, "Mnemonic"),
    };
    return shape;
}

// The same layout rule holds against MqttSubColumn: Port and EthType push Template to 11 and
// Mnemonic to 12. Retained is hidden here, though it is shown in publish.
TableSpec subscribe_spec()
{
    TableSpec shape;
    shape.rule_rows = kMqttRuleRows;
    shape.columns = {
        row_number_column(1824, 40),
        column(CellKind::Text, 1825, 1829, 250, "Topic"),
        column(CellKind::CheckBox, 1826, 1830, 60, "Retained").with_hidden(),
        column(CellKind::List, 1827, 1831, 45, "QoS").with_items(kQoS),
        column(CellKind::List, 1843, 1847, 75, "DataType").with_items(kDataTypes),
        column(CellKind::Text, 1844, 1848, 70, "Dimension"),
        column(CellKind::Text, 1845, 1849, 60, "Position"),
        column(CellKind::Text, 1866, 1870, 100, "IPAddress").with_hidden(),
        column(CellKind::Text, 1867, 1871, 50, "Port").with_hidden(),
        column(CellKind::List, 1868, 1872, 50, "EthType").with_items({"TCP", "UDP"}).with_hidden(),
        column(CellKind::Text, 1869, 1873, 150, "InputTemplate").with_hidden(),
        column(CellKind::EditableList, 1846, 1850, 250, "Template").with_items(kTemplates),
        column(CellKind::Text, 1828, 1832, 270, "Mnemonic"),
    };
    return shape;
}

// The message indices of one table's rules, in rule order.
struct MqttMessages {
    int data_type;
    int int_dimension;
    int float_dimension;
    int other_dimension;
    int position;
    int template_msg;
};

constexpr MqttMessages kPublishMessages{1852, 1853, 1854, 1855, 1856, 1878};
constexpr MqttMessages kSubscribeMessages{1857, 1858, 1859, 1860, 1861, 1880};

// The rule of the Dimension for a Data Type (trimmed, upper case): the message
// when it fails, or kNoMessage.
int dimension_failure(const std::string& data_type, std::int32_t dimension, const MqttMessages& messages)
{
    // Examples: INT with 3 fails, FLOAT with 2 fails, and STRING or BASE64 with 0 fails. An
    // unparsable Dimension arrives as -1 and fails under every type.
    if (data_type == "INT")
        return (dimension == 1 || dimension == 2 || dimension == 4 || dimension == 8) ? kNoMessage
                                                                                      : messages.int_dimension;
    if (data_type == "FLOAT") return (dimension == 4 || dimension == 8) ? kNoMessage : messages.float_dimension;
    return dimension > 0 ? kNoMessage : messages.other_dimension;
}

// Dimension and Position are taken as the two columns after Data Type, which holds in both enums
// (4, 5, 6). t only tags a failure with its table.
Status check_table(const RuleTable& table, int t, int data_type_col, int template_col, const MqttMessages& messages,
                   const MessageTable& texts)
{
    const int dimension_col = data_type_col + 1;
    const int position_col = data_type_col + 2;
    auto shown = [&](int c) { return !table.column(c).hidden; };
    for (int r = 1; r < table.row_count(); ++r) {
        // Column 1 is Topic; the first blank one ends the table.
        if (trim(table.cell(r, 1)).empty()) break;
        auto fail = [&](int column, int message) {
            return in_table(cell_failure(texts, kMsgErrorRow, r, column, message), t);
        };
        const std::string data_type = to_upper_ascii(trim(table.cell(r, data_type_col)));
        // Dimension is judged only when Data Type is shown and not empty; a hidden Data Type skips
        // both checks.
        if (shown(data_type_col)) {
            if (data_type.empty()) return fail(data_type_col, messages.data_type);
            if (shown(dimension_col)) {
                const int failure =
                    dimension_failure(data_type, parse_int_or(table.cell(r, dimension_col), -1), messages);
                if (failure != kNoMessage) return fail(dimension_col, failure);
            }
        }
        // Position must be an integer from 0 to kMqttMaxPosition (1569).
        if (shown(position_col) && !int_in_range(table.cell(r, position_col), 0, kMqttMaxPosition))
            return fail(position_col, messages.position);
        if (shown(template_col) && topic_template_unbalanced(trim(table.cell(r, template_col))))
            return fail(template_col, messages.template_msg);
    }
    return Status::success();
}

} // namespace

TableEditorSpec mqtt_topics_editor_spec()
{
    TableEditorSpec spec;
    spec.id = "mqtt_topics";
    spec.dialog_name = "FMQTT_Set_Topic";
    spec.client_width = 1100;
    spec.client_height = 337;
    spec.texts = {1800, 1801, 1802, 1808, 1823};
    // Table 0 is publish and table 1 is subscribe; the check lambda and mqtt_template_column rely
    // on that order.
    spec.tables = {EditorTable{publish_spec(), "ACG_Pub", "TS_MQTT_Publish", 1833},
                   EditorTable{subscribe_spec(), "ACG_Sub", "TS_MQTT_Subscribe", 1834}};
    // No version text, unlike the KNX and SNMP files.
    spec.file = {"MQTT_Set_Topic", "", {{"MQTT_Publish", {}}, {"MQTT_Subscribe", {}}}};
    spec.file_path = &ProjectFiles::mqtt_topics_file;
    spec.insert_enables = false;
    spec.check = [](const ConstRuleTablePtrs& tables, const CheckContext& context) {
        // Only the message texts of the context are used.
        return check_mqtt_topics(*tables.at(0), *tables.at(1), context.texts);
    };
    return spec;
}

int mqtt_template_column(int pub_sub)
{
    // Any pub_sub other than 0 yields the subscribe template column 11; 0 yields 9.
    return pub_sub == 0 ? static_cast<int>(MqttPubTemplate) : static_cast<int>(MqttSubTemplate);
}

bool topic_template_unbalanced(std::string_view text)
{
    // Only the count is tested: "$VALUE$" passes, "$VALUE" fails, and an empty pair "$$" passes.
    return std::count(text.begin(), text.end(), '$') % 2 != 0;
}

Status check_mqtt_topics(const RuleTable& publish, const RuleTable& subscribe, const MessageTable& texts)
{
    // The subscribe table is checked only once publish passes, so one run reports at most one
    // failure.
    if (Status status = check_table(publish, 0, MqttPubDataType, MqttPubTemplate, kPublishMessages, texts); !status)
        return status;
    return check_table(subscribe, 1, MqttSubDataType, MqttSubTemplate, kSubscribeMessages, texts);
}

std::vector<TopicKeyword> topic_keywords(int working_mode, bool topic_template, int pub_sub)
{
    std::vector<TopicKeyword> keywords;
    // The list is empty unless the mode is kMqttWorkingMode and a template is being edited.
    // Publish (0) adds $DESC$ and $TIME$ to $VALUE$; any other pub_sub gets $VALUE$ alone.
    if (working_mode != kMqttWorkingMode || !topic_template) return keywords;
    keywords.push_back({"$VALUE$", 1912});
    if (pub_sub == 0) {
        keywords.push_back({"$DESC$", 1914});
        keywords.push_back({"$TIME$", 1915});
    }
    return keywords;
}

} // namespace mirvane
