#pragma once

#include "core/base/status.h"

#include <array>

// Texts of the update errors built below the message table; the message
// table holds the same English texts at the same indices (a test keeps them
// equal).
namespace mirvane::update_messages {

inline constexpr MessageText The_Update_Tool{1038, "The update tool "};
inline constexpr MessageText Cannot_Be_Started{1039, " cannot be started: "};
inline constexpr MessageText No_Icmp_Socket{1040, "cannot open an ICMP socket: "};
inline constexpr MessageText Cannot_Send_To{1041, "cannot send to "};
inline constexpr MessageText Not_An_Ipv4_Address{1042, " is not an IPv4 address"};

inline constexpr std::array all{The_Update_Tool, Cannot_Be_Started, No_Icmp_Socket, Cannot_Send_To,
                                Not_An_Ipv4_Address};

} // namespace mirvane::update_messages
