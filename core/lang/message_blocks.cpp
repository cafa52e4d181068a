/*
 * Describes ranges of message indices by where their texts appear. message_block scans the fixed
 * list in order and returns the first range that holds the index.
 */
#include "core/lang/message_blocks.h"

#include <array>

namespace mirvane {
namespace {

// Ranges are inclusive, ascending and do not overlap; the gaps between them, such as 111..199,
// belong to no block.
constexpr std::array kBlocks{
    MessageBlock{0, 54, "FMirvaneFirmWare", true},
    MessageBlock{55, 99, "message", true},
    MessageBlock{100, 110, "FNew_Project", true},
    MessageBlock{200, 207, "FOpenConf", true},
    MessageBlock{300, 321, "FSoftOptions", true},
    MessageBlock{400, 767, "FParGen", true},
    MessageBlock{800, 899, "FEtherNetIP_Master_Access", true},
    MessageBlock{900, 911, "FProfinetFileName", false},
    MessageBlock{1000, 1099, "FBoot", true},
    MessageBlock{1100, 1102, "message", true},
    MessageBlock{1103, 1105, "message", false},
    MessageBlock{1200, 1286, "FSNMP_Trap_Access", false},
    MessageBlock{1300, 1363, "FTransmitCAN", false},
    MessageBlock{1400, 1458, "FReceiveCAN", false},
    MessageBlock{1500, 1560, "FBACnetSlaveSetAccess", false},
    MessageBlock{1600, 1608, "FBACnet_Eng_Unit", false},
    MessageBlock{1700, 1760, "FKNXAccess", false},
    MessageBlock{1770, 1799, "message", true}, // questions of every rule table
    MessageBlock{1800, 1882, "FMQTT_Set_Topic", false},
    MessageBlock{1900, 1967, "FTopicTemplate", false},
    MessageBlock{2000, 2091, "FSet_PDO_Access", false},
    MessageBlock{2100, 2179, "FSet_SDO_Client_Access", false},
    MessageBlock{2200, 2265, "FSet_SDO_Server_Access", false},
    MessageBlock{2300, 2315, "FEtherNEtIP_EDS", true},
};

} // namespace

MessageBlock message_block(int index)
{
    for (const MessageBlock& block : kBlocks)
        if (index >= block.first && index <= block.last) return block;
    // first 0 with last -1 is an empty range, and the empty place tells the caller that no block
    // was found; 150, for example, lands here.
    return {0, -1, "", false};
}

} // namespace mirvane
