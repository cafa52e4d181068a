#pragma once

#include "core/slaves/slave_check.h"
#include "core/tables/table_editor_spec.h"

namespace mirvane {

// The EtherNet/IP slave table as an editor: the ten rules of
// EtherNetIP_Master_Rules.xml, the DeviceNet sizes of ParGen.xml read at each
// opening (an unreadable ParGen.xml stops it) and the slave check against them.
TableEditorSpec slave_table_editor_spec();

// The limits of an opening of that editor (bytes_in, bytes_out) as the slave check takes them.
SlaveLimits slave_limits(const EditorLimits& limits);

} // namespace mirvane
