#pragma once

#include "core/base/status.h"
#include "core/base/xml_file.h"
#include "core/update/bank_layout.h"

#include <filesystem>
#include <string_view>

namespace mirvane {

// The configuration image of a project, or why it could not be built (a
// project file that is not well-formed XML; the message names the file).
struct BankImageBuild {
    Status status;
    bank::Image image{};
};

// Builds bank.bin from ParGen.xml and EtherNetIP_Master_Rules.xml. Missing
// files, elements and attributes take the image's own defaults; enabled rows
// after the tenth are ignored.
BankImageBuild build_bank_image(const std::filesystem::path& par_gen_file, const std::filesystem::path& rules_file);

// The same with the rules given as the text the rules file would hold (the
// slave table as it stands in its editor, before it is saved).
BankImageBuild build_bank_image_with_rules_text(const std::filesystem::path& par_gen_file, std::string_view rules_text);
// The same from documents already loaded (either may be missing).
BankImageBuild build_bank_image_from(const xml::Document& par_gen, const xml::Document& rules);

// Whether the image takes a rules row: its Enable, trimmed, is "Y" in any case.
bool slave_row_used(pugi::xml_node row);

// project_dir/bin/bank.bin.
std::filesystem::path bank_file_path(const std::filesystem::path& project_dir);

// Writes `image` to `file` atomically, creating its folder when missing.
Status save_bank_file(const std::filesystem::path& file, const bank::Image& image);

} // namespace mirvane
