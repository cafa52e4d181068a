/*
 * Checks the dialog's texts of ParGenValues in a fixed order and stops at the first field out of
 * range. It reports the failure with its message from the table and the field's number in the
 * place column. Message numbers and field numbers run in step within each group of four bytes.
 */
#include "core/params/par_gen_check.h"

#include "core/base/parse_int.h"

#include <array>

namespace mirvane {
namespace {

// Messages of the byte checks, in field order.
constexpr int kIpMessage = 450;      // 450..453
// Byte i of a group uses message first + i and field first + i: a third mask byte of "256" (i = 2)
// gives message 456 and field 6.
constexpr int kMaskMessage = 454;    // 454..457
constexpr int kGatewayMessage = 458; // 458..461
constexpr int kDeviceIdMessage = 552;
constexpr int kBytesInMessage = 553;
constexpr int kBytesOutMessage = 554;

constexpr int kMaxByte = 255;
// Limits are inclusive: 0..63 for the node ID and 0..455 for each byte count.
constexpr int kMaxDeviceId = 63;
constexpr int kMaxDataBytes = 455;

// Every field is converted with the default -1, so a text that is not a number
// fails its range check.
bool in_range(const std::string& text, int max)
{
    const int value = parse_int_or(text, -1);
    return value >= 0 && value <= max;
}

Status field_failure(const MessageTable& texts, int message, int field)
{
    // Only the column of the place is set; row and the first coordinate stay -1.
    return Status::failure(texts[message]).at({-1, -1, field});
}

Status check_bytes(const std::array<std::string, 4>& bytes, int first_message, int first_field,
                   const MessageTable& texts)
{
    for (int i = 0; i < 4; ++i)
        if (!in_range(bytes[static_cast<std::size_t>(i)], kMaxByte))
            return field_failure(texts, first_message + i, first_field + i);
    return Status::success();
}

} // namespace

Status check_parameters(const ParGenValues& values, const MessageTable& texts)
{
    if (Status s = check_bytes(values.ip, kIpMessage, FieldIp, texts); !s) return s;
    if (Status s = check_bytes(values.mask, kMaskMessage, FieldMask, texts); !s) return s;
    // With the gateway disabled its bytes are not checked and may hold any text.
    if (values.gateway_enabled)
        if (Status s = check_bytes(values.gateway, kGatewayMessage, FieldGateway, texts); !s) return s;
    if (!in_range(values.device_id, kMaxDeviceId)) return field_failure(texts, kDeviceIdMessage, FieldDeviceId);
    if (!in_range(values.bytes_in, kMaxDataBytes)) return field_failure(texts, kBytesInMessage, FieldBytesIn);
    if (!in_range(values.bytes_out, kMaxDataBytes)) return field_failure(texts, kBytesOutMessage, FieldBytesOut);
    return Status::success();
}

bool check_device_name(std::string_view text)
{
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lower = c >= 'a' && c <= 'z';
        // Returns true at the first character outside ASCII digits and letters, so every byte of a
        // multi-byte UTF-8 character counts; an empty text gives false.
        if (!digit && !upper && !lower) return true;
    }
    return false;
}

} // namespace mirvane
