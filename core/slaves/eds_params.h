#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace mirvane {

// Default value (field 12, read with parse_int_or, -1 when it is not a
// number) of each ParamN entry of the [Params] section, by N. A later entry
// with the same N replaces an earlier one.
using EdsParamDefaults = std::unordered_map<std::uint32_t, std::int32_t>;

EdsParamDefaults read_eds_param_defaults(std::string_view eds_text);

// N of a name "ParamN" ("Param" in any letter case, N decimal); nothing for any other text.
std::optional<std::uint32_t> eds_param_number(std::string_view name);

} // namespace mirvane
