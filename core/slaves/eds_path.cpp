/*
 * Turns a connection path text into bytes and reads the class, instances and connection points
 * from them. eds_path_bytes resolves each blank-separated piece through piece_value, using the
 * ParamN defaults for bracketed pieces. decode_eds_path then scans the byte list by segment codes,
 * with find_byte locating each connection-point or instance segment after the previous one.
 */
#include "core/slaves/eds_path.h"

#include "core/base/parse_int.h"
#include "core/base/text_codec.h"

#include <string>

namespace mirvane {
namespace {

constexpr std::uint8_t kClass8 = 0x20;
constexpr std::uint8_t kInstance8 = 0x24;
constexpr std::uint8_t kInstance16 = 0x25;
constexpr std::uint8_t kInstance32 = 0x26;
constexpr std::uint8_t kConnPoint8 = 0x2C;
constexpr std::size_t kMinPathBytes = 6;

// The byte a piece stands for, or -1 when it gives none.
int piece_value(std::string_view piece, const EdsParamDefaults& params, std::string& scratch)
{
    if (piece.size() > 2 && piece.front() == '[' && piece.back() == ']') {
        if (const auto number = eds_param_number(piece.substr(1, piece.size() - 2))) {
            const auto found = params.find(*number);
            return found != params.end() && found->second >= 0 && found->second <= 255 ? found->second : -1;
        }
    }
    // The piece is read as hexadecimal by prefixing "0x" for parse_int_or, so "2C" gives 44;
    // scratch is reused across pieces.
    scratch.assign("0x");
    scratch.append(piece);
    const std::int32_t value = parse_int_or(scratch, -1);
    return value >= 0 && value <= 255 ? value : -1;
}

// First index from `from` on whose byte is one of `a`, `b`.
std::optional<std::size_t> find_byte(const std::vector<std::uint8_t>& path, std::size_t from, std::uint8_t a,
                                     std::uint8_t b)
{
    for (std::size_t i = from; i < path.size(); ++i)
        if (path[i] == a || path[i] == b) return i;
    return std::nullopt;
}

std::uint32_t little_endian(const std::vector<std::uint8_t>& path, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    // Bytes are combined from the highest index down, so 01 02 at width 2 gives 0x0201, which is
    // 513.
    for (std::size_t i = width; i-- > 0;)
        value = (value << 8) | path[at + i];
    return value;
}

} // namespace

std::vector<std::uint8_t> eds_path_bytes(std::string_view path_text, const EdsParamDefaults& params)
{
    std::string unquoted;
    unquoted.reserve(path_text.size());
    for (char c : trim(path_text))
        if (c != '"') unquoted += c;
    const std::string_view text = trim(unquoted);

    std::vector<std::uint8_t> bytes;
    std::string scratch;
    std::size_t start = 0;
    while (start < text.size() && bytes.size() < kMaxEdsPathBytes) {
        // Only the space character separates pieces; a tab stays inside a piece.
        if (text[start] == ' ') {
            ++start;
            continue;
        }
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const int value = piece_value(text.substr(start, end - start), params, scratch);
        if (value >= 0) bytes.push_back(static_cast<std::uint8_t>(value));
        start = end;
    }
    return bytes;
}

std::optional<EdsPathPoints> decode_eds_path(const std::vector<std::uint8_t>& b)
{
    const std::size_t n = b.size();
    if (n < kMinPathBytes || b[0] != kClass8) return std::nullopt;
    EdsPathPoints points;
    points.class_number = b[1];

    // k: the last byte of the instance segment (or of the class segment's
    // second byte when there is none); the scan goes on after it.
    std::uint32_t instance = 1;
    std::size_t k = 1;
    if (b[2] == kInstance8) {
        instance = b[3];
        k = 3;
    } else if (b[2] == kInstance16) {
        // The 16-bit segment has a pad byte at index 3, so the value sits at indices 4 and 5,
        // inside the six bytes already required.
        instance = little_endian(b, 4, 2); // after a pad byte
        k = 5;
    } else if (b[2] == kInstance32) {
        if (n <= 7) return std::nullopt; // the segment is cut short: no connection point can follow
        instance = little_endian(b, 4, 4);
        k = 7;
    }
    points.instance_ot = instance;
    points.instance_to = instance;

    // Example "20 04 24 01 2C 64 2C 65": class 4, instance 1 in both directions, k is 3, m is 4,
    // point_ot is 0x64 = 100.
    const auto m = find_byte(b, k + 1, kConnPoint8, kConnPoint8);
    if (!m || *m + 1 >= n) return std::nullopt;
    points.point_ot = b[*m + 1];

    // The segment after the O > T point decides the form. Another connection point (0x2C at index
    // 6 above) gives point_to 0x65 = 101 directly. An 8-bit instance segment first sets a separate
    // instance_to, so "... 24 02 2C 65" gives instance_to 2.
    const auto p = find_byte(b, *m + 2, kInstance8, kConnPoint8);
    if (!p || *p + 1 >= n) return std::nullopt;
    if (b[*p] == kConnPoint8) {
        points.point_to = b[*p + 1];
        return points;
    }
    points.instance_to = b[*p + 1];
    const auto q = find_byte(b, *p + 2, kConnPoint8, kConnPoint8);
    if (!q || *q + 1 >= n) return std::nullopt;
    points.point_to = b[*q + 1];
    return points;
}

} // namespace mirvane
