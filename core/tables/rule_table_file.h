#pragma once

#include "core/base/status.h"
#include "core/tables/rule_table.h"

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mirvane {

// Where one table lives in its file.
struct RuleFileTable {
    std::string group; // element under the root holding the rows; empty = the rows are the root's children
    // Called after a file row has filled table row `row`, for fallbacks that depend
    // on other cells or on what the file held; may be empty.
    std::function<void(pugi::xml_node file_row, RuleTable& table, int row)> after_row;
};

// The layout of a rule file: root element, version comment after it (empty =
// none), and its tables in order.
struct RuleFileSpec {
    std::string root;
    std::string version_comment;
    std::vector<RuleFileTable> tables;
};

// Fills the tables from the file, which the caller has reset: the first
// top-level node is the root (its name is not checked); each table's rows are
// the element children of the root or of its first child element named as the
// group (a missing group leaves that table as it is). The i-th element fills row
// i + 1 whatever its name; each column with an attribute name takes that
// attribute, or `missing` when absent, or `load_as` always. Elements beyond the
// table's capacity and non-element nodes are ignored. A missing file reads
// nothing; a file that is not well-formed fails, naming the file, and leaves
// the tables unchanged.
Status read_rule_file(const std::filesystem::path& file, const RuleFileSpec& shape,
                      const std::vector<RuleTable*>& tables);

// The document text: root, version comment, and for each table (under its group
// element when it has one) one `row` element per table row from row 1 up to the
// first row whose key cell is empty after trimming, with one attribute per
// stored column in column order holding the cell text unchanged (or `save_as`).
std::string rule_file_text(const RuleFileSpec& shape, const std::vector<const RuleTable*>& tables);

// Writes that document atomically, replacing the file.
Status write_rule_file(const std::filesystem::path& file, const RuleFileSpec& shape,
                       const std::vector<const RuleTable*>& tables);

} // namespace mirvane
