#pragma once

#include "core/base/status.h"
#include "core/tables/rule_table.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mirvane {

// One slave as the configuration image uses it: the values of its entry and
// the slave table row it came from.
struct SlaveRow {
    int row = 0; // 1..10 in the slave table
    std::string ip;
    std::uint16_t start_input = 0;
    std::uint16_t num_input = 0;
    std::uint16_t start_output = 0;
    std::uint16_t num_output = 0;
    std::uint32_t time_poll_ms = 0;
    std::uint16_t instance_t_o = 0;
    std::uint16_t point_t_o = 0;
    std::uint16_t instance_o_t = 0;
    std::uint16_t point_o_t = 0;
    std::uint8_t header_t_o = 0;
    std::uint8_t header_o_t = 0;
    std::string mnemonic;
};

// The converter's own address and mask, to tell a slave outside its subnet.
struct ConverterAddress {
    std::array<std::uint8_t, 4> ip{};
    std::array<std::uint8_t, 4> mask{};
};

struct SlavePlan {
    Status status; // a project file that is not well-formed
    std::vector<SlaveRow> rows;
    ConverterAddress converter;
};

// The slaves of the project's saved files, in image order.
SlavePlan plan_from_files(const std::filesystem::path& par_gen_file, const std::filesystem::path& rules_file);

// The slaves of the table as it stands (unsaved edits included), read as the
// saved file would be.
SlavePlan plan_from_table(const RuleTable& table, const std::filesystem::path& par_gen_file);

// Rows not in `only` are dropped (0 keeps all).
void keep_only_row(SlavePlan& plan, int only);

} // namespace mirvane
