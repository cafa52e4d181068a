#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/tables/rule_table.h"
#include "core/tables/rule_table_file.h"
#include "core/tables/table_editor_spec.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace mirvane {

// Columns of the BACnet object table (real indices).
enum BACnetColumn : int {
    BacnetEnable = 1,
    BacnetObjectType = 2,
    BacnetInstance = 3,
    BacnetName = 4, // the key: a row is saved while its name is not blank
    BacnetPosition = 5,
    BacnetLength = 6,
    BacnetEngUnit = 7,
    BacnetMnemonic = 8,
};

inline constexpr int kBacnetRuleRows = 256;
inline constexpr int kBacnetNameMaxLength = 64;
inline constexpr std::int32_t kBacnetArraySize = 1440;
inline constexpr std::int32_t kBacnetMaxInstance = 4194302;
inline constexpr const char* kBacnetVersionComment = "SW_VERSION = 1.001";

// An object type the device exposes: its text in the table, its BACnet code
// and the abbreviation EDE key names use.
struct BACnetObjectType {
    std::string_view name;
    int code;
    std::string_view abbreviation;
};

// Analog, binary and multi-state inputs, outputs and values.
const std::vector<BACnetObjectType>& bacnet_object_types();
std::optional<BACnetObjectType> bacnet_object_type(std::string_view name);

// The table: Enable, Object Type, Instance, Object Name, Position, Length,
// Eng. Unit, Mnemonic; 256 objects.
TableSpec bacnet_table_spec();

// BACnet_Slave_SetAccess.xml: root `BACnet_Slave_SetAccess`, the version
// comment after it, one `row` per saved object directly under the root.
RuleFileSpec bacnet_file_spec();

Status read_bacnet_objects(const std::filesystem::path& file, RuleTable& table);
Status write_bacnet_objects(const std::filesystem::path& file, const RuleTable& table);

// The BACnet object editor: the table, BACnet_Slave_SetAccess.xml and the check.
TableEditorSpec bacnet_editor_spec();

// The check: enabled rows up to the first blank name, each rule in order;
// then no two enabled objects may share a name, nor a type and an instance.
Status check_bacnet_objects(const RuleTable& table, const MessageTable& texts);

} // namespace mirvane
