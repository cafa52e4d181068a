#pragma once

#include "core/base/status.h"

#include <array>
#include <filesystem>
#include <string>

namespace mirvane {

// The communication parameters of a project (ParGen.xml) as the dialog holds
// them: the texts of its fields, exactly as typed, plus the gateway box and the
// selected baud-rate item. The member initialisers are the values the dialog
// shows for a missing file or a missing element.
struct ParGenValues {
    static constexpr int kBaud125K = 0;
    static constexpr int kBaud250K = 1;
    static constexpr int kBaud500K = 2;

    std::array<std::string, 4> ip{"192", "168", "0", "5"};
    std::array<std::string, 4> mask{"255", "255", "255", "0"};
    std::array<std::string, 4> gateway{"192", "168", "0", "1"};
    bool gateway_enabled = false;
    std::string device_id = "10";
    int baud_index = kBaud500K; // item of the baud-rate list; -1 when none is selected
    std::string bytes_in = "455";
    std::string bytes_out = "455";

    bool operator==(const ParGenValues&) const = default;
};

inline constexpr const char* kParGenRoot = "Par_Gen";
inline constexpr const char* kParGenVersionComment = "SW_VERSION = 1.001";
inline constexpr const char* kEtherNetIpPortText = "44818"; // the port is fixed

// Reads `file` the way the communication parameters dialog does: `values`
// first takes every default, then each element found replaces its own field.
// A missing file is no error. A file that is not well-formed XML leaves all
// defaults and fails with a message naming the file.
Status read_par_gen(const std::filesystem::path& file, ParGenValues& values);

// The whole document: root, version comment after it, the eighteen elements
// in their fixed order, texts unchanged.
std::string par_gen_document_text(const ParGenValues& values);

// Writes the document atomically, replacing any existing file.
Status write_par_gen(const std::filesystem::path& file, const ParGenValues& values);

} // namespace mirvane
