/*
 * Describes the EtherNet/IP slave table editor as data for the shared editor machinery, and maps
 * the editor's generic limits to the slave check's limits. At each opening, the prepare step reads
 * the DeviceNet sizes from ParGen.xml into the opening's limits. The check step later turns those
 * limits back into SlaveLimits and checks the first table against them.
 */
#include "core/slaves/slave_table_editor.h"

#include "core/slaves/ethernetip_rules.h"
#include "core/slaves/slave_check.h"

namespace mirvane {

// Maps bytes_in to num_byte_in and bytes_out to num_byte_out, the reverse of what the prepare step
// stores.
SlaveLimits slave_limits(const EditorLimits& limits)
{
    return {limits.bytes_in, limits.bytes_out};
}

TableEditorSpec slave_table_editor_spec()
{
    TableEditorSpec spec;
    spec.id = "slave_table";
    spec.dialog_name = "FEtherNetIP_Master_Access";
    spec.client_width = 1180;
    spec.client_height = 337;
    spec.texts = {800, 801, 802, 808, 840};
    spec.tables = {EditorTable{ethernetip_rules_table_spec(), "ACG", {}, kNoMessage}};
    spec.file = ethernetip_rules_file_spec();
    spec.file_path = &ProjectFiles::ethernetip_rules_file;
    spec.prepare = [](const PrepareContext& context) {
        SlaveLimits limits;
        const Status read = read_slave_limits(context.files.par_gen_file, limits);
        // The limits are stored before the read status is returned, so a later check sees the
        // sizes from this opening.
        context.limits = {limits.num_byte_in, limits.num_byte_out};
        return read;
    };
    spec.check = [](const ConstRuleTablePtrs& tables, const CheckContext& context) {
        // Only table 0 is checked, and at() throws if the editor has no table.
        return check_slave_table(*tables.at(0), slave_limits(context.limits), context.texts);
    };
    return spec;
}

} // namespace mirvane
