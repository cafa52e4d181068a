/*
 * Reads the default value of each ParamN entry of an EDS [Params] section. collect_eds_entries
 * walks the section, with starts_param_entry opening an entry and starts_other_entry closing it.
 * Each entry's text is cut at its first unquoted ";" and split into fields. eds_param_number is
 * shared with the path decoder, which looks up "[ParamN]" pieces in the resulting map.
 */
#include "core/slaves/eds_params.h"

#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/slaves/eds_entries.h"
#include "core/slaves/eds_fields.h"

#include <cctype>

namespace mirvane {
namespace {

constexpr int kDefaultValueField = 12;

bool starts_param_entry(std::string_view line)
{
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && eds_param_number(trim(line.substr(0, equals))).has_value();
}

// A "keyword =" line: another entry of the section begins.
bool starts_other_entry(std::string_view line)
{
    // Any other keyword line, such as "Enum1 = ...", closes a pending ParamN entry so its lines
    // are not joined to the parameter text; ParamN lines never get here because starts_entry is
    // tried first.
    const std::string_view key = trim(line.substr(0, line.find('=')));
    if (key.empty()) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

} // namespace

std::optional<std::uint32_t> eds_param_number(std::string_view name)
{
    constexpr std::string_view prefix = "PARAM";
    constexpr std::size_t max_digits = 9; // keeps N within 32 bits
    if (name.size() <= prefix.size() || name.size() > prefix.size() + max_digits) return std::nullopt;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = name[i];
        // Letter case is folded by hand for ASCII only, so "param12" gives 12.
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != prefix[i]) return std::nullopt;
    }
    std::uint32_t number = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return number;
}

EdsParamDefaults read_eds_param_defaults(std::string_view eds_text)
{
    static constexpr EdsEntryRules rules{"[Params]", starts_param_entry, starts_other_entry};
    EdsParamDefaults defaults;
    for (const EdsEntry& entry : collect_eds_entries(eds_text, rules)) {
        const auto number = eds_param_number(entry.key);
        if (!number) continue; // text outside any ParamN entry
        std::string_view body = entry.text;
        body = body.substr(0, find_unquoted(body, ';'));
        EdsFields fields(body);
        fields.skip(kDefaultValueField - 1);
        defaults.insert_or_assign(*number, parse_int_or(fields.take(), -1));
    }
    return defaults;
}

} // namespace mirvane
