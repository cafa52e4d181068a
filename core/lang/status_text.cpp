/*
 * Joins a status's pieces into one text, taking an index piece from the table and any other piece
 * as its literal text.
 */
#include "core/lang/status_text.h"

namespace mirvane {

std::string status_text(const Status& status, const MessageTable& texts)
{
    if (status.pieces.empty()) return status.message;
    std::string text;
    for (const MessagePiece& piece : status.pieces)
        text += piece.index >= 0 ? texts[piece.index] : piece.text;
    return text;
}

} // namespace mirvane
