/*
 * Checks that text is UTF-8 an XML file can carry, and formats offending values for messages.
 * next_code_point feeds both the yes/no tests and shown_value. check_document_text walks every
 * node depth first and names the first bad name or value by its element path.
 */
#include "core/base/xml_text.h"

#include <cstdint>
#include <cstdio>

namespace mirvane::xml {
namespace {

constexpr std::uint32_t kInvalid = 0xFFFFFFFFu;

// Decodes one code point at `at` and moves past it; kInvalid (moving one byte)
// for a malformed, overlong or surrogate sequence.
std::uint32_t next_code_point(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t minimum = 0;
    // A lead outside 0xC2..0xF4, including a bare continuation byte, is refused at once.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, minimum = 0x10000;
    } else {
        ++at;
        return kInvalid;
    }
    if (text.size() - at < length) {
        ++at;
        return kInvalid;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if ((byte & 0xC0u) != 0x80u) {
            ++at;
            return kInvalid;
        }
        code = (code << 6) | (byte & 0x3Fu);
    }
    // An overlong form such as E0 80 80 decodes to 0, below the minimum 0x800, and is refused;
    // every refusal consumes one byte only, so decoding resumes at the next byte.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return kInvalid;
    }
    at += length;
    return code;
}

bool is_xml_char(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// TAB, LF and CR count as controls here, so is_plain_text rejects them while is_xml_text accepts
// them.
bool is_control(std::uint32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

template <typename Accept> bool all_code_points(std::string_view text, Accept accept)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t code = next_code_point(text, at);
        if (code == kInvalid || !accept(code)) return false;
    }
    return true;
}

void append_path(std::string& path, pugi::xml_node node)
{
    // Recurses up to the document before appending, so names come out root first; only element
    // nodes add a name, so a text node yields the path of its element.
    if (!node || node.type() == pugi::node_document) return;
    append_path(path, node.parent());
    if (node.type() != pugi::node_element) return;
    if (!path.empty()) path += '/';
    path += node.name();
}

std::string element_path(pugi::xml_node node)
{
    std::string path;
    append_path(path, node);
    // A node with no element on its path, such as a comment beside the root, is named "the
    // document".
    return path.empty() ? std::string("the document") : path;
}

Status check_node(pugi::xml_node node)
{
    const std::string source = element_path(node);
    // Checks the node's name, then its value, then each attribute's name and value, then the
    // children, and stops at the first failure.
    if (Status s = check_xml_text(node.name(), source); !s) return s;
    if (Status s = check_xml_text(node.value(), source); !s) return s;
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string attribute_source = source + " attribute " + attribute.name();
        if (Status s = check_xml_text(attribute.name(), attribute_source); !s) return s;
        if (Status s = check_xml_text(attribute.value(), attribute_source); !s) return s;
    }
    for (pugi::xml_node child : node.children())
        if (Status s = check_node(child); !s) return s;
    return Status::success();
}

} // namespace

bool is_xml_text(std::string_view text)
{
    return all_code_points(text, is_xml_char);
}

bool is_plain_text(std::string_view text)
{
    return all_code_points(text, [](std::uint32_t c) { return is_xml_char(c) && !is_control(c); });
}

std::string shown_value(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const std::uint32_t code = next_code_point(text, at);
        // Printable characters are copied as they are; anything else is escaped byte by byte, so
        // an invalid C3 before "(" shows as \xC3( and a TAB shows as \x09.
        if (code != kInvalid && is_xml_char(code) && !is_control(code)) {
            out.append(text.substr(start, at - start));
            continue;
        }
        for (std::size_t k = start; k < at; ++k) {
            char escaped[8];
            // Eight bytes hold the four characters of \xNN and the terminating zero.
            std::snprintf(escaped, sizeof escaped, "\\x%02X",
                          static_cast<unsigned>(static_cast<unsigned char>(text[k])));
            out += escaped;
        }
    }
    return out;
}

Status check_xml_text(std::string_view text, std::string_view source)
{
    if (is_xml_text(text)) return Status::success();
    return Status::failure("The value \"" + shown_value(text) + "\" of " + std::string(source) +
                           " holds a control character or a byte that is not UTF-8, which an XML file cannot carry.");
}

Status check_document_text(const pugi::xml_document& doc)
{
    // Every top-level node is checked, including a comment after the root.
    for (pugi::xml_node child : doc.children())
        if (Status s = check_node(child); !s) return s;
    return Status::success();
}

} // namespace mirvane::xml
