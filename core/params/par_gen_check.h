#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/params/par_gen_file.h"

#include <string_view>

namespace mirvane {

// The checks of the communication parameters dialog before it writes
// ParGen.xml: IP address, subnet mask, gateway (only when enabled), then the
// DeviceNet node ID and byte counts. The first failure gives its message from
// `texts`; the baud rate and the port are not checked.
Status check_parameters(const ParGenValues& values, const MessageTable& texts);

// True when `text` holds a character other than an ASCII digit or letter.
bool Check_Device_Name(std::string_view text);

} // namespace mirvane
