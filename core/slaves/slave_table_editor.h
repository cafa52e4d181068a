#pragma once

#include "core/tables/table_editor_spec.h"

namespace mirvane {

// The EtherNet/IP slave table as an editor: the ten rules of
// EtherNetIP_Master_Rules.xml, the DeviceNet sizes of ParGen.xml read at each
// opening (an unreadable ParGen.xml stops it) and the slave check against them.
TableEditorSpec slave_table_editor_spec();

} // namespace mirvane
