#pragma once

#include <string>
#include <vector>

namespace mirvane {

// messages: every user-visible text, addressed by a fixed index.
class MessageTable {
public:
    static constexpr int kSize = 2400;

    MessageTable();

    // The built-in English texts; unused indices hold " ".
    void fill_english();

    // Index 0..kSize-1; anything else gives a blank (never throws).
    const std::string& operator[](int index) const;
    const std::string& text(int index) const { return (*this)[index]; }
    void set(int index, std::string text);

    int size() const { return kSize; }

    // The language the texts are in: "English" after fill_english, else the
    // name of the language file applied last.
    const std::string& language() const { return language_; }
    void set_language(std::string name) { language_ = std::move(name); }

private:
    std::vector<std::string> entries_;
    std::string language_ = "English";
};

} // namespace mirvane
