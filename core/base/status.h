#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mirvane {

// A text of the message table named where the message table cannot be seen:
// its index and its built-in English text.
struct MessageText {
    int index;
    const char* english;
};

// One piece of a message: a text of the message table (index >= 0, `text` its
// English) or a variable part such as a path or the system's reason (index -1).
struct MessagePiece {
    int index = -1;
    std::string text;

    MessagePiece(MessageText message) : index(message.index), text(message.english) {}
    MessagePiece(std::string variable) : text(std::move(variable)) {}
    MessagePiece(const char* variable) : text(variable) {}
};

// Outcome of a check or of a file operation: ok, or the text to show the user.
struct Status {
    bool ok = true;
    std::string message;              // in English
    std::vector<MessagePiece> pieces; // when not empty: what `message` is made of, to show it in any language

    static Status success() { return {}; }
    static Status failure(std::string text) { return {false, std::move(text), {}}; }
    static Status failure(std::vector<MessagePiece> pieces)
    {
        std::string english;
        for (const MessagePiece& piece : pieces)
            english += piece.text;
        return {false, std::move(english), std::move(pieces)};
    }
    explicit operator bool() const { return ok; }

    // Where a check failed, for the dialog to put the focus there: a cell of
    // a table editor (table, row, column), or a form's field (its number in
    // `column`); -1 where not known.
    struct Place {
        int table = -1;
        int row = -1;
        int column = -1;
    };
    Place place{};

    Status at(Place where) const
    {
        Status placed = *this;
        placed.place = where;
        return placed;
    }
};

} // namespace mirvane
