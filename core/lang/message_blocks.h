#pragma once

#include <string_view>

namespace mirvane {

// Where the texts of a block of message indices are shown: the objectName of
// the dialog (or "message" for texts of boxes and status lines) and whether
// this product shows them or only the hidden editors of sibling models do.
struct MessageBlock {
    int first;
    int last;
    std::string_view place;
    bool shown_by_this_product;
};

// The block holding `index`; {0, -1, "", false} for an index outside every block.
MessageBlock message_block(int index);

} // namespace mirvane
