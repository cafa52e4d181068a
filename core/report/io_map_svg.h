#pragma once

#include "core/lang/message_table.h"
#include "core/report/slave_io_map.h"

#include <string>

namespace mirvane {

// "Num Input → Number Byte Out: used / limit": the direction by its column in
// the slave table and its limit by the communication parameter that sets it.
std::string io_bar_caption(const IoMap& map, bool inputs, const MessageTable& texts);

// What a slice says on hover: row, IP address, slave and DeviceNet byte ranges.
std::string io_slice_description(const IoMapEntry& entry, bool inputs, const MessageTable& texts);

// The bar of one direction as an inline SVG element: each slave's slice in its
// colour and labelled with its row (and mnemonic where it fits), rows the check
// refuses hatched, the unused tail grey, bytes past the limit red.
std::string io_bar_svg(const SlaveIoMap& checked, bool inputs, const MessageTable& texts);

} // namespace mirvane
