/*
 * Checks and splits the address texts the program accepts: dotted IPv4 addresses and KNX
 * individual and group addresses. Every number goes through parse_int_or, so hexadecimal forms
 * such as "$A" count as well as decimal ones. The KNX checks answer "invalid?" rather than
 * "valid?". They reject a text with the wrong separator, a range check fails on any part, and the
 * all-zero address fails unless allowed. parse_ip_bytes also reports an error with true, while
 * split_ip_address reports success with true.
 */
#include "core/base/address_parsers.h"

#include "core/base/parse_int.h"
#include "core/base/text_codec.h"

namespace mirvane {
namespace {

bool in_range(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

// The fallback -1 lies below every range checked here, so an empty or non-numeric part always
// fails.
std::int32_t knx_number(std::string_view part)
{
    return parse_int_or(trim(part), -1);
}

bool individual_invalid(std::string_view text, bool allow_zero)
{
    if (text.find('/') != std::string_view::npos) return true;
    const auto dot = text.find('.');
    // A bare number is a raw 16-bit address: "4660" passes, "0" and "70000" fail.
    if (dot == std::string_view::npos) return !in_range(knx_number(text), 1, 65535);
    const std::string_view area = text.substr(0, dot);
    const std::string_view rest = text.substr(dot + 1);
    const auto dot2 = rest.find('.');
    if (dot2 == std::string_view::npos) return false; // area.line: accepted as it stands
    const std::string_view line = rest.substr(0, dot2);
    const std::string_view device = rest.substr(dot2 + 1);
    if (device.find('.') != std::string_view::npos) return true;
    const auto a = knx_number(area);
    const auto l = knx_number(line);
    const auto d = knx_number(device);
    // Example: "1.1.5" passes; "15.15.256" fails on the device; "0.0.0" passes only when
    // allow_zero is set.
    const bool valid = in_range(a, 0, 15) && in_range(l, 0, 15) && in_range(d, 0, 255) &&
                       (allow_zero || !(a == 0 && l == 0 && d == 0));
    return !valid;
}

bool group_invalid(std::string_view text)
{
    if (text.find('.') != std::string_view::npos) return true;
    const auto slash = text.find('/');
    // As with individual addresses, a bare number must be 1..65535.
    if (slash == std::string_view::npos) return !in_range(knx_number(text), 1, 65535);
    const auto main = knx_number(text.substr(0, slash));
    const std::string_view rest = text.substr(slash + 1);
    const auto slash2 = rest.find('/');
    if (slash2 == std::string_view::npos) {
        const auto sub = knx_number(rest);
        // Two-level form main/sub: "31/2047" passes, "32/0" fails on main, and "0/0" always fails.
        return !(in_range(main, 0, 31) && in_range(sub, 0, 2047) && !(main == 0 && sub == 0));
    }
    const std::string_view sub_text = rest.substr(slash2 + 1);
    if (sub_text.find('/') != std::string_view::npos) return true;
    const auto middle = knx_number(rest.substr(0, slash2));
    const auto sub = knx_number(sub_text);
    // Three-level form: "31/7/255" is the largest accepted, "1/8/0" fails on the middle part, and
    // "0/0/0" always fails.
    return !(in_range(main, 0, 31) && in_range(middle, 0, 7) && in_range(sub, 0, 255) &&
             !(main == 0 && middle == 0 && sub == 0));
}

} // namespace

bool split_ip_address(std::string_view text, std::string& part1, std::string& part2, std::string& part3,
                      std::string& part4)
{
    std::string_view rest = trim(text);
    std::string* parts[3] = {&part1, &part2, &part3};
    for (std::string* part : parts) {
        const auto dot = rest.find('.');
        // With fewer than three dots, only the parts before the missing dot have been written.
        if (dot == std::string_view::npos) return false;
        *part = std::string(trim(rest.substr(0, dot)));
        rest = trim(rest.substr(dot + 1));
    }
    // The last split already checked that a dot existed before part 3; part 4 is the remainder.
    part4 = std::string(rest);
    bool valid = true;
    // The fallback 1000 is outside 0..255, so an empty or non-numeric part makes the result false.
    // Example: "10. 0.0.x" splits into "10", "0", "0", "x" and fails on "x".
    for (const std::string* part : {&part1, &part2, &part3, &part4})
        valid = valid && in_range(parse_int_or(*part, 1000), 0, 255);
    return valid;
}

bool parse_ip_bytes(std::string_view text, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3, std::uint8_t& b4)
{
    // An empty text counts as an error, and all four bytes keep their old values.
    if (text.empty()) return true;
    bool error = false;
    std::string_view current = text;
    std::uint8_t* bytes[4] = {&b1, &b2, &b3, &b4};
    for (int i = 0; i < 4; ++i) {
        const auto dot = current.find('.');
        std::string_view field;
        // The fourth field is the whole remainder, so "1.2.3.4.5" gives the field "4.5", which
        // fails to parse.
        if (i == 3)
            field = current;
        else if (dot != std::string_view::npos)
            field = current.substr(0, dot);
        const auto value = parse_int_or(field, -1);
        if (in_range(value, 0, 255)) {
            *bytes[i] = static_cast<std::uint8_t>(value);
        } else {
            *bytes[i] = 0;
            // Parsing goes on after an error, so every valid field is still written.
            error = true;
        }
        if (dot != std::string_view::npos) current = current.substr(dot + 1);
    }
    return error;
}

bool check_knx_address(std::string_view text, bool group_form, bool allow_zero)
{
    // The result is true for an invalid address; allow_zero matters only for the individual form.
    return group_form ? group_invalid(text) : individual_invalid(text, allow_zero);
}

bool has_no_dot(std::string_view text)
{
    return text.find('.') == std::string_view::npos;
}

} // namespace mirvane
