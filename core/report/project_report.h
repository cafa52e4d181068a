#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/params/par_gen_file.h"
#include "core/report/slave_io_map.h"
#include "core/slaves/ethernetip_rules.h"
#include "core/tables/rule_table.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace mirvane {

// Everything the project report shows.
struct ProjectReport {
    std::string project_name;
    std::string date; // as printed
    ParGenValues params;
    RuleTable slaves{ethernetip_rules_table_spec()};
    SlaveIoMap io;
    std::size_t image_size = 0;
    std::uint32_t image_checksum = 0;
};

// The report of the project's saved files: the communication parameters, the
// slave table as the dialog opens it, the I/O map and the image built from
// them. A file that is not well-formed fails naming it.
Status load_project_report(const std::filesystem::path& project_dir, const MessageTable& texts, ProjectReport& out);

// The same with the slave table as it stands in its editor (unsaved edits
// included) and the editor's limits; the image is the one saving would give.
Status load_project_report(const std::filesystem::path& project_dir, const RuleTable& slaves, const SlaveLimits& limits,
                           const MessageTable& texts, ProjectReport& out);

// One self-contained HTML document: no external file, inline SVG for the map,
// print styles that fit A4 and Letter.
std::string project_report_html(const ProjectReport& report, const MessageTable& texts);

} // namespace mirvane
