#pragma once

#include "core/slaves/eds_connection.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace mirvane {

// The nine cell texts of a connection's row in the connection chooser:
// "Connection" + number, name, help text, Instance O > T, Conn. Point O > T,
// Instance T > O, Conn. Point T > O, Dim Header O > T ("Default" for 4),
// Dim Header T > O ("Default" for 0).
using EdsConnectionRow = std::array<std::string, 9>;
EdsConnectionRow connection_row_cells(const EdsConnection& conn);

// One cell of the slave table that an import fills.
struct EdsImportCell {
    int column;
    std::string text;
};

// The six slave-table cells taken from a chooser row; the other cells of the
// target row keep what they hold.
std::array<EdsImportCell, 6> eds_import_cells(const EdsConnectionRow& row);

// The slave-table columns that tell a row is free: IP Address and Instance T > O.
inline constexpr int kSlaveIpAddressColumn = 2;
inline constexpr int kSlaveInstanceTOColumn = 8;

// The first data row, from `first_row` to `last_row`, whose IP Address and
// Instance T > O cells are both empty after trimming blanks; nothing when
// every row is taken. `cell(row, column)` reads the slave table.
std::optional<int> first_free_slave_row(int first_row, int last_row,
                                        const std::function<std::string(int row, int column)>& cell);

} // namespace mirvane
