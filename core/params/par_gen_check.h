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
// A failure names its field in `place.column`, numbered as below.
Status check_parameters(const ParGenValues& values, const MessageTable& texts);

// The checked fields in check order: the four bytes of the IP address, of
// the subnet mask and of the gateway, then node ID, bytes in, bytes out.
enum ParGenField : int {
    Field_Ip = 0,      // 0..3
    Field_Mask = 4,    // 4..7
    Field_Gateway = 8, // 8..11
    Field_Device_Id = 12,
    Field_Bytes_In = 13,
    Field_Bytes_Out = 14,
};

// True when `text` holds a character other than an ASCII digit or letter.
bool Check_Device_Name(std::string_view text);

} // namespace mirvane
