#pragma once

#include <string>
#include <utility>

namespace mirvane {

// Outcome of a check or of a file operation: ok, or the text to show the user.
struct Status {
    bool ok = true;
    std::string message;

    static Status success() { return {}; }
    static Status failure(std::string text) { return {false, std::move(text)}; }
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
