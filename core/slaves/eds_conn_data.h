#pragma once

#include <cstdint>
#include <string>

namespace mirvane {

// One connection decoded from an EDS file's [Connection Manager] section.
struct TConnData {
    std::int32_t ConnIndex = 0; // position in the decoded list, from 1
    std::string ConnName;       // field 13, trimmed, quotes kept
    std::string HelpStr;        // field 14, trimmed, quotes kept
    std::uint8_t DimHeaderTO = 0;
    std::uint8_t DimHeaderOT = 0;
    std::uint8_t NumClass = 0; // carried along; never shown or copied
    // Instances hold the value of an 8-, 16- or 32-bit instance segment.
    std::uint32_t InstanceTO = 0;
    std::uint8_t ConnPointTO = 0;
    std::uint32_t InstanceOT = 0;
    std::uint8_t ConnPointOT = 0;

    bool operator==(const TConnData&) const = default;
};

} // namespace mirvane
