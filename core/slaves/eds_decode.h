#pragma once

#include "core/slaves/eds_connection.h"
#include "core/slaves/eds_params.h"

#include <optional>
#include <string_view>

namespace mirvane {

// Decodes the text of one [Connection Manager] entry (what follows
// "ConnectionN ="): the header sizes from field 2, the name and help text
// from fields 13 and 14, the instances and connection points from the path
// after them. `params` resolves "[ParamN]" pieces of the path. Nothing when
// the entry names no usable path. index is left 0 for the caller.
std::optional<EdsConnection> DecodeConnStr(std::string_view entry, const EdsParamDefaults& params);

} // namespace mirvane
