#pragma once

#include "core/base/status.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mirvane {

// What the update tool is to do: the device address and the choices of the
// update dialog, plus the folders that hold the two files it sends.
struct UpdateJob {
    std::string ip_address; // the four octet boxes joined with "."
    int update_option = 0;  // 0 firmware + configuration, 1 firmware, 2 configuration
    bool read_back = true;
    std::filesystem::path master_dir;  // holds the firmware Sim40312.sim
    std::filesystem::path project_dir; // holds bin/bank.bin
};

inline constexpr const char* kJobFileName = "Ethernet_Update.xml";
inline constexpr const char* kFirmwareFileName = "Sim40312.sim"; // in MASTER

// The job file's text: root Ethernet_Update, element texts only, no declaration.
std::string job_file_text(const UpdateJob& job);

// The files the job sends, in the order of its operations: the firmware
// (Sim40312.sim) for options 0 and 1, the configuration image (bank.bin) for 0 and 2.
std::vector<std::filesystem::path> job_files(const UpdateJob& job);

// A file of the job the tool could not send: it would fail on it only after
// connecting to the device, so it is reported before the tool starts.
struct UnusableJobFile {
    std::filesystem::path file;
    bool exists = false; // there, but no regular file that can be read (a folder, say)
};

// The first file of the job that is missing or cannot be read.
std::optional<UnusableJobFile> unusable_job_file(const UpdateJob& job);

// Writes Ethernet_Update.xml into `exe_dir`, atomically.
Status write_job_file(const UpdateJob& job, const std::filesystem::path& exe_dir);

} // namespace mirvane
