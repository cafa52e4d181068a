#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// Splits a dotted IPv4 text into its four trimmed parts; true when all four
// convert (parse_int_or, default 1000) to 0..255. Parts are written in
// text order as far as the splitting gets.
bool split_ip_address(std::string_view text, std::string& part1, std::string& part2, std::string& part3,
                      std::string& part4);

// Four bytes of a dotted IPv4 text; returns true when an error was found.
// An empty text writes no byte. Out-of-range or missing fields give 0.
bool parse_ip_bytes(std::string_view text, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3, std::uint8_t& b4);

// True when `text` is not a valid KNX address: individual area.line.device
// (group_form false) or group main/middle/sub or main/sub (group_form true).
bool check_knx_address(std::string_view text, bool group_form, bool allow_zero);

bool has_no_dot(std::string_view text);

// The serial ports present: on Windows the numbers of the COM ports that open
// or are busy; elsewhere the device names (/dev/ttyS0, /dev/ttyUSB0, ...).
std::vector<std::string> list_serial_ports();

} // namespace mirvane
