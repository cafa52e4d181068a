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
};

} // namespace mirvane
