/*
 * Decides whether a text can serve as a file or folder name on the usual file systems. It needs a
 * nonempty name that xml::is_plain_text accepts, with at most kMaxPortableNameLength characters
 * and no slash or backslash. It also rejects a dot or blank where the rules forbid one and a
 * reserved device name.
 */
#include "core/base/portable_name.h"

#include "core/base/text_codec.h"
#include "core/base/xml_text.h"

#include <array>

namespace mirvane {
namespace {

std::size_t character_count(std::string_view utf8)
{
    std::size_t count = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é" in two bytes
    // counts once.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    return count;
}

bool is_reserved_device_name(std::string_view name)
{
    // Only the part before the first dot is compared, so "con.txt" and "Nul.tar.gz" are reserved.
    const std::string stem = to_upper_ascii(name.substr(0, name.find('.')));
    static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
    for (const std::string_view reserved : kPlain)
        if (stem == reserved) return true;
    // Digits 1 to 9 only: "COM0" and "COM10" are allowed names.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9';
}

} // namespace

bool is_portable_name(std::string_view name)
{
    if (name.empty() || !xml::is_plain_text(name)) return false;
    if (character_count(name) > kMaxPortableNameLength) return false;
    if (name.find_first_of("/\\") != std::string_view::npos) return false;
    if (name.front() == '.' || name.front() == ' ' || name.back() == ' ' || name.back() == '.') return false;
    return !is_reserved_device_name(name);
}

} // namespace mirvane
