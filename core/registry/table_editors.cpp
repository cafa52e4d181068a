/*
 * Registers the table editors, each with its editor spec, a flag, a button name and two numbers.
 * The list is a function-local static built on the first call and returned by reference for the
 * rest of the run.
 */
#include "core/registry/table_editors.h"

#include "core/editors/bacnet_access.h"
#include "core/editors/can_frames.h"
#include "core/editors/canopen_pdo.h"
#include "core/editors/canopen_sdo.h"
#include "core/editors/knx_access.h"
#include "core/editors/mqtt_topics.h"
#include "core/editors/snmp_trap_access.h"
#include "core/slaves/slave_table_editor.h"

namespace mirvane {

const std::vector<RegisteredEditor>& table_editors()
{
    // Callers see the entries in this order. Only the first entry has false and -1, where the
    // others have true and a non-negative number.
    static const std::vector<RegisteredEditor> editors = {
        {slave_table_editor_spec, false, "Btn_EtherNetIP_Access", 21, -1},
        {snmp_trap::editor_spec, true, "Btn_SNMP_Trap", 29, 1},
        {mqtt_topics_editor_spec, true, "Btn_MQTT_Set_Topic", 33, 3},
        {receive_can::editor_spec, true, "Btn_CAN_Rec_Frame", 35, 4},
        {transmit_can::editor_spec, true, "Btn_CAN_Send_Frame", 37, 5},
        {knx::editor_spec, true, "Btn_KNX_Access", 39, 6},
        {bacnet_editor_spec, true, "Btn_BACnet_SetAccess", 41, 7},
        {sdo_server_editor_spec, true, "Btn_SDO_Server_CANopen", 47, 10},
        {sdo_client_editor_spec, true, "Btn_SDO_Client_CANopen", 49, 11},
        {pdo_editor_spec, true, "Btn_PDO_CANopen", 51, 12},
    };
    return editors;
}

} // namespace mirvane
