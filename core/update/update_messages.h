#pragma once

#include "core/base/status.h"

#include <array>

// Texts of the update errors built below the message table; the message
// table holds the same English texts at the same indices (a test keeps them
// equal).
namespace mirvane::update_messages {

inline constexpr MessageText kTheUpdateTool{1038, "The update tool "};
inline constexpr MessageText kCannotBeStarted{1039, " cannot be started: "};
inline constexpr MessageText kNoIcmpSocket{1040, "cannot open an ICMP socket: "};
inline constexpr MessageText kCannotSendTo{1041, "cannot send to "};
inline constexpr MessageText kNotAnIpv4Address{1042, " is not an IPv4 address"};

inline constexpr std::array all{kTheUpdateTool, kCannotBeStarted, kNoIcmpSocket, kCannotSendTo, kNotAnIpv4Address};

} // namespace mirvane::update_messages
