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
    FieldIp = 0,      // 0..3
    FieldMask = 4,    // 4..7
    FieldGateway = 8, // 8..11
    FieldDeviceId = 12,
    FieldBytesIn = 13,
    FieldBytesOut = 14,
};

// True when `text` holds a character other than an ASCII digit or letter.
bool check_device_name(std::string_view text);

} // namespace mirvane
