/*
 * Turns a message index into a description of where it is shown, using the exact place table first
 * and the index's block second.
 */
#include "core/lang/message_places.h"

#include "core/lang/message_blocks.h"

#include <algorithm>

namespace mirvane {

std::string message_place(int index)
{
    const auto& table = message_place_table();
    const auto found =
        std::lower_bound(table.begin(), table.end(), index, [](const auto& entry, int i) { return entry.first < i; });
    if (found != table.end() && found->first == index) return std::string(found->second);
    const MessageBlock block = message_block(index);
    // Blocks named "message" and indices outside every block both give the plain "message".
    if (block.place.empty() || block.place == "message") return "message";
    return std::string(block.place) + ": message";
}

} // namespace mirvane
