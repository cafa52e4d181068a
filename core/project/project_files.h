#pragma once

#include <filesystem>

namespace mirvane {

// Paths of the project's files, computed from Project_Dir by Set_Files.
struct ProjectFiles {
    std::filesystem::path ParGen_File;
    std::filesystem::path EtherNetIP_Master_Rules_File;
    std::filesystem::path SNMP_Trap_File;
    std::filesystem::path CAN_Rec_Frames_File;
    std::filesystem::path CAN_Send_Frames_File;
    std::filesystem::path BACnet_Slave_SetAccess_File;
    std::filesystem::path KNX_SetAccess_File;
    std::filesystem::path MQTT_Set_Topic_File;
    std::filesystem::path SDO_Server_CANopen_File;
    std::filesystem::path SDO_Client_CANopen_File;
    std::filesystem::path PDO_CANopen_File;
};

ProjectFiles Set_Files(const std::filesystem::path& project_dir);

} // namespace mirvane
