/*
 * Gives fuzz targets a temporary base folder holding a project with a bin folder. It writes inputs
 * into that folder and runs the command-line program against it, discarding its output. The folder
 * is made once per FuzzFolder and removed, with everything in it, on destruction. put_project_file
 * leaves only bin and the one named file in the project.
 */
#include "fuzz/fuzz_folder.h"

#include "cli/cli.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace mirvane::fuzz {

FuzzFolder::FuzzFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "mirvane-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and creates the folder; failure aborts, since no target
    // can run without it.
    if (!::mkdtemp(pattern.data())) std::abort();
    base_ = pattern;
    std::filesystem::create_directories(project() / "bin");
}

FuzzFolder::~FuzzFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
}

void FuzzFolder::put_project_file(const std::string& name, std::string_view bytes) const
{
    std::error_code ignored;
    // Removes the previous input so each run sees a single project file; bin is kept.
    for (const auto& entry : std::filesystem::directory_iterator(project()))
        if (entry.path().filename() != "bin") std::filesystem::remove_all(entry.path(), ignored);
    put_file(project() / name, bytes);
}

void FuzzFolder::put_file(const std::filesystem::path& file, std::string_view bytes) const
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const char* project_file_name(std::uint8_t selector)
{
    static constexpr std::array<const char*, 11> kNames = {
        "ParGen.xml",
        "EtherNetIP_Master_Rules.xml",
        "SNMP_Trap.xml",
        "CAN_Rec_Frames.xml",
        "CAN_Send_Frames.xml",
        "BACnet_Slave_SetAccess.xml",
        "KNX_SetAccess.xml",
        "MQTT_Set_Topic.xml",
        "SDO_Server_CANopen.xml",
        "SDO_Client_CANopen.xml",
        "PDO_CANopen.xml",
    };
    // Every selector byte maps to a name; e.g. 13 % 11 gives 2, SNMP_Trap.xml.
    return kNames[selector % kNames.size()];
}

int run_cli(const FuzzFolder& folder, std::initializer_list<std::string> args)
{
    // --base-dir comes before the caller's arguments.
    std::vector<std::string> argv = {"--base-dir", folder.base().string()};
    argv.insert(argv.end(), args);
    std::ostringstream out;
    std::ostringstream err;
    return cli::run(argv, folder.base().string(), out, err);
}

} // namespace mirvane::fuzz
