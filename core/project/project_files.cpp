#include "core/project/project_files.h"

namespace mirvane {

ProjectFiles Set_Files(const std::filesystem::path& project_dir)
{
    ProjectFiles f;
    f.ParGen_File = project_dir / "ParGen.xml";
    f.EtherNetIP_Master_Rules_File = project_dir / "EtherNetIP_Master_Rules.xml";
    f.SNMP_Trap_File = project_dir / "SNMP_Trap.xml";
    f.CAN_Rec_Frames_File = project_dir / "CAN_Rec_Frames.xml";
    f.CAN_Send_Frames_File = project_dir / "CAN_Send_Frames.xml";
    f.BACnet_Slave_SetAccess_File = project_dir / "BACnet_Slave_SetAccess.xml";
    f.KNX_SetAccess_File = project_dir / "KNX_SetAccess.xml";
    f.MQTT_Set_Topic_File = project_dir / "MQTT_Set_Topic.xml";
    f.SDO_Server_CANopen_File = project_dir / "SDO_Server_CANopen.xml";
    f.SDO_Client_CANopen_File = project_dir / "SDO_Client_CANopen.xml";
    f.PDO_CANopen_File = project_dir / "PDO_CANopen.xml";
    return f;
}

} // namespace mirvane
