#include "core/slaves/eds_decode.h"

#include "core/base/parse_int.h"
#include "core/slaves/eds_fields.h"
#include "core/slaves/eds_path.h"

namespace mirvane {
namespace {

// Fields 3 to 12: the sizes, formats and intervals of both directions and the configuration fields.
constexpr int kUnusedFieldsBeforeName = 10;

std::uint8_t header_size(std::int32_t parameters, int low_bit)
{
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(parameters) >> low_bit) & 7u);
}

// The path: up to a comma that comes before the first ";", else up to that
// ";"; nothing when the entry has no ";".
std::string_view path_text(std::string_view rest)
{
    const std::size_t semicolon = find_unquoted(rest, ';');
    if (semicolon == std::string_view::npos) return {};
    const std::size_t comma = find_unquoted(rest, ',');
    return rest.substr(0, comma < semicolon ? comma : semicolon);
}

} // namespace

std::optional<EdsConnection> DecodeConnStr(std::string_view entry, const EdsParamDefaults& params)
{
    EdsFields fields(entry);
    fields.skip(1); // trigger and transport

    EdsConnection conn;
    const std::int32_t parameters = parse_int_or(fields.take(), -1);
    conn.header_size_ot = header_size(parameters, 8);
    conn.header_size_to = header_size(parameters, 12);

    fields.skip(kUnusedFieldsBeforeName);
    conn.name = std::string(fields.take());
    conn.help = std::string(fields.take());

    const auto points = decode_eds_path(eds_path_bytes(path_text(fields.rest()), params));
    if (!points) return std::nullopt;
    conn.class_number = points->class_number;
    conn.instance_ot = points->instance_ot;
    conn.instance_to = points->instance_to;
    conn.point_ot = points->point_ot;
    conn.point_to = points->point_to;
    return conn;
}

} // namespace mirvane
