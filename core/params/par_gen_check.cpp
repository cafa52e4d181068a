#include "core/params/par_gen_check.h"

#include "core/base/int_or_default.h"

#include <array>

namespace mirvane {
namespace {

// Messages of the byte checks, in field order.
constexpr int kIpMessage = 450;      // 450..453
constexpr int kMaskMessage = 454;    // 454..457
constexpr int kGatewayMessage = 458; // 458..461
constexpr int kDeviceIdMessage = 552;
constexpr int kBytesInMessage = 553;
constexpr int kBytesOutMessage = 554;

constexpr int kMaxByte = 255;
constexpr int kMaxDeviceId = 63;
constexpr int kMaxDataBytes = 455;

// Every field is converted with the default -1, so a text that is not a number
// fails its range check.
bool in_range(const std::string& text, int max)
{
    const int value = Int_Or_Default(text, -1);
    return value >= 0 && value <= max;
}

Status check_bytes(const std::array<std::string, 4>& bytes, int first_message, const MessageTable& texts)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!in_range(bytes[i], kMaxByte)) return Status::failure(texts[first_message + static_cast<int>(i)]);
    return Status::success();
}

} // namespace

Status check_parameters(const ParGenValues& values, const MessageTable& texts)
{
    if (Status s = check_bytes(values.ip, kIpMessage, texts); !s) return s;
    if (Status s = check_bytes(values.mask, kMaskMessage, texts); !s) return s;
    if (values.gateway_enabled)
        if (Status s = check_bytes(values.gateway, kGatewayMessage, texts); !s) return s;
    if (!in_range(values.device_id, kMaxDeviceId)) return Status::failure(texts[kDeviceIdMessage]);
    if (!in_range(values.bytes_in, kMaxDataBytes)) return Status::failure(texts[kBytesInMessage]);
    if (!in_range(values.bytes_out, kMaxDataBytes)) return Status::failure(texts[kBytesOutMessage]);
    return Status::success();
}

bool Check_Device_Name(std::string_view text)
{
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lower = c >= 'a' && c <= 'z';
        if (!digit && !upper && !lower) return true;
    }
    return false;
}

} // namespace mirvane
