#pragma once

#include "core/slaves/eds_params.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mirvane {

// A connection path keeps at most this many bytes; later ones are dropped.
inline constexpr std::size_t kMaxEdsPathBytes = 1001;

// The bytes of a connection path text such as "20 04 24 01 2C 64 2C 65":
// quotes removed, split at blank runs, each piece read as hexadecimal. A
// piece "[ParamN]" stands for the default of ParamN when that is 0 to 255.
// Pieces that give no byte (other bracketed names, prefixed or too large
// values, undefined parameters) are skipped and the others close up.
std::vector<std::uint8_t> eds_path_bytes(std::string_view path_text, const EdsParamDefaults& params);

// The instances and connection points a connection path names.
struct EdsPathPoints {
    std::uint8_t class_number = 0;
    std::uint32_t instance_ot = 0;
    std::uint32_t instance_to = 0;
    std::uint8_t point_ot = 0;
    std::uint8_t point_to = 0;
};

// Reads an 8-bit class segment, an optional instance segment (8, 16 or 32
// bits; instance 1 without one), the originator-to-target connection point,
// an optional separate target-to-originator instance and the
// target-to-originator connection point. Nothing when the path lacks any of
// the required parts.
std::optional<EdsPathPoints> decode_eds_path(const std::vector<std::uint8_t>& path);

} // namespace mirvane
