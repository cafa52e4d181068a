#include "core/slaves/eds_import.h"

#include "core/base/text_codec.h"

namespace mirvane {
namespace {

// Header sizes that mean "the usual size" in each direction.
constexpr std::uint8_t kDefaultHeaderOT = 4;
constexpr std::uint8_t kDefaultHeaderTO = 0;

std::string header_text(std::uint8_t size, std::uint8_t usual)
{
    return size == usual ? std::string("Default") : std::to_string(size);
}

} // namespace

EdsConnectionRow connection_row_cells(const EdsConnection& conn)
{
    return {"Connection" + std::to_string(conn.index),
            conn.name,
            conn.help,
            std::to_string(conn.instance_ot),
            std::to_string(conn.point_ot),
            std::to_string(conn.instance_to),
            std::to_string(conn.point_to),
            header_text(conn.header_size_ot, kDefaultHeaderOT),
            header_text(conn.header_size_to, kDefaultHeaderTO)};
}

std::array<EdsImportCell, 6> eds_import_cells(const EdsConnectionRow& row)
{
    // {chooser column, slave-table column}
    static constexpr std::array<std::array<int, 2>, 6> mapping = {{
        {3, 10}, // Instance O > T
        {4, 11}, // Conn. Point O > T
        {5, 8},  // Instance T > O
        {6, 9},  // Conn. Point T > O
        {8, 12}, // Dim Header T > O
        {7, 13}, // Dim Header O > T
    }};
    std::array<EdsImportCell, 6> cells;
    for (std::size_t i = 0; i < mapping.size(); ++i)
        cells[i] = {mapping[i][1], row[static_cast<std::size_t>(mapping[i][0])]};
    return cells;
}

std::optional<int> first_free_slave_row(int first_row, int last_row,
                                        const std::function<std::string(int row, int column)>& cell)
{
    for (int row = first_row; row <= last_row; ++row)
        if (trim(cell(row, kSlaveIpAddressColumn)).empty() && trim(cell(row, kSlaveInstanceTOColumn)).empty())
            return row;
    return std::nullopt;
}

} // namespace mirvane
