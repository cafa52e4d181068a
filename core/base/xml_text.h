#pragma once

#include "core/base/status.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace mirvane::xml {

// True when `text` is valid UTF-8 holding only characters XML 1.0 can carry
// (TAB, LF, CR and everything from U+0020 on, less surrogates, U+FFFE and U+FFFF).
bool is_xml_text(std::string_view text);

// True when `text` is valid UTF-8 without any control character (C0, DEL or C1).
bool is_plain_text(std::string_view text);

// `text` for a message: control characters and bytes that are not UTF-8 as \xNN.
std::string shown_value(std::string_view text);

// A failure naming the value and its source when `text` is not XML text.
Status check_xml_text(std::string_view text, std::string_view source);

// Every name and value in `doc` checked with check_xml_text; the source
// named is the element path, for example Ethernet_Update/Operations/Operation/Ope_FileName.
Status check_document_text(const pugi::xml_document& doc);

} // namespace mirvane::xml
