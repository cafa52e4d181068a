/*
 * Maps a project folder to the fixed file names that the editors and the general parameters read
 * and write, by joining each name to the folder.
 */
#include "core/project/project_files.h"

namespace mirvane {

ProjectFiles project_files_in(const std::filesystem::path& project_dir)
{
    // An empty project_dir gives bare file names, which are relative to the current folder.
    ProjectFiles f;
    f.par_gen_file = project_dir / "ParGen.xml";
    f.ethernetip_rules_file = project_dir / "EtherNetIP_Master_Rules.xml";
    f.snmp_trap_file = project_dir / "SNMP_Trap.xml";
    f.can_receive_frames_file = project_dir / "CAN_Rec_Frames.xml";
    f.can_transmit_frames_file = project_dir / "CAN_Send_Frames.xml";
    f.bacnet_access_file = project_dir / "BACnet_Slave_SetAccess.xml";
    f.knx_access_file = project_dir / "KNX_SetAccess.xml";
    f.mqtt_topics_file = project_dir / "MQTT_Set_Topic.xml";
    f.canopen_sdo_server_file = project_dir / "SDO_Server_CANopen.xml";
    f.canopen_sdo_client_file = project_dir / "SDO_Client_CANopen.xml";
    f.canopen_pdo_file = project_dir / "PDO_CANopen.xml";
    return f;
}

} // namespace mirvane
