/*
 * Declares the per-project file paths and the function that fills them. The struct carries no
 * logic, so each path is valid only for the folder it was computed from and must be recomputed
 * when that folder changes.
 */
#pragma once

#include <filesystem>

namespace mirvane {

// Paths of the project's files, computed from project_dir by project_files_in.
struct ProjectFiles {
    std::filesystem::path par_gen_file;
    std::filesystem::path ethernetip_rules_file;
    std::filesystem::path snmp_trap_file;
    std::filesystem::path can_receive_frames_file;
    std::filesystem::path can_transmit_frames_file;
    std::filesystem::path bacnet_access_file;
    std::filesystem::path knx_access_file;
    std::filesystem::path mqtt_topics_file;
    std::filesystem::path canopen_sdo_server_file;
    std::filesystem::path canopen_sdo_client_file;
    std::filesystem::path canopen_pdo_file;
};

ProjectFiles project_files_in(const std::filesystem::path& project_dir);

} // namespace mirvane
