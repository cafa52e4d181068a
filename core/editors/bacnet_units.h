#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace mirvane {

// An engineering unit of BACnet: its enumeration code and its standard name.
struct EngineeringUnit {
    int code;
    std::string_view name;
};

// The units the chooser BacnetUnitDialog offers, in code order.
const std::vector<EngineeringUnit>& bacnet_engineering_units();

// The code of the unit named exactly `name`; none for an unknown name.
std::optional<int> engineering_unit_code(std::string_view name);

} // namespace mirvane
