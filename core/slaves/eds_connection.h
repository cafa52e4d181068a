#pragma once

#include <cstdint>
#include <string>

namespace mirvane {

// One connection decoded from an EDS file's [Connection Manager] section.
struct EdsConnection {
    std::int32_t index = 0; // position in the decoded list, from 1
    std::string name;       // field 13, trimmed, quotes kept
    std::string help;       // field 14, trimmed, quotes kept
    std::uint8_t header_size_to = 0;
    std::uint8_t header_size_ot = 0;
    std::uint8_t class_number = 0; // carried along; never shown or copied
    // Instances hold the value of an 8-, 16- or 32-bit instance segment.
    std::uint32_t instance_to = 0;
    std::uint8_t point_to = 0;
    std::uint32_t instance_ot = 0;
    std::uint8_t point_ot = 0;

    bool operator==(const EdsConnection&) const = default;
};

} // namespace mirvane
