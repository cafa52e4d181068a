/*
 * Maps ParGenValues to and from the ParGen XML document using fixed element names. read_par_gen
 * starts from the defaults and lets each element that is present replace only its own field.
 * build_document writes every element in one fixed order and serves both the text preview and the
 * saved file, so the two always match.
 */
#include "core/params/par_gen_file.h"

#include "core/base/parse_int.h"
#include "core/base/xml_file.h"

namespace mirvane {
namespace {

using Bytes = std::array<std::string, 4>;

// Element i of each name array belongs to byte i of the matching value array.
constexpr std::array<const char*, 4> kIpElements = {"EtherNetIP_Master_IP1", "EtherNetIP_Master_IP2",
                                                    "EtherNetIP_Master_IP3", "EtherNetIP_Master_IP4"};
constexpr std::array<const char*, 4> kMaskElements = {"EtherNetIP_Master_SM1", "EtherNetIP_Master_SM2",
                                                      "EtherNetIP_Master_SM3", "EtherNetIP_Master_SM4"};
constexpr std::array<const char*, 4> kGatewayElements = {"EtherNetIP_Master_GAT1", "EtherNetIP_Master_GAT2",
                                                         "EtherNetIP_Master_GAT3", "EtherNetIP_Master_GAT4"};
constexpr const char* kGatewayEnabled = "EtherNetIP_Master_EN_GAT";
constexpr const char* kPort = "EtherNetIP_Master_Port";
constexpr const char* kDeviceId = "DNETS_ID_DEV";
constexpr const char* kBaudRate = "DNETS_BAUDRATE";
constexpr const char* kBytesIn = "DNETS_NB_IN";
constexpr const char* kBytesOut = "DNETS_NB_OUT";

void read_bytes(pugi::xml_node root, const std::array<const char*, 4>& names, Bytes& bytes)
{
    // The field's current value is passed as the fallback, so a missing element keeps the default.
    for (std::size_t i = 0; i < names.size(); ++i)
        bytes[i] = xml::child_text(root, names[i], bytes[i]);
}

void add_bytes(pugi::xml_node root, const std::array<const char*, 4>& names, const Bytes& bytes)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        xml::add_text_element(root, names[i], bytes[i]);
}

// The list holds three items; any other number selects none of them.
int baud_item(const std::string& text)
{
    // A missing or non-numeric text gives item 2 (500K); "1" gives 1, and "5" gives -1, which
    // selects no item.
    const int index = parse_int_or(text, ParGenValues::kBaud500K);
    return index >= ParGenValues::kBaud125K && index <= ParGenValues::kBaud500K ? index : -1;
}

void build_document(pugi::xml_document& doc, const ParGenValues& values)
{
    const pugi::xml_node root = xml::reset_with_root(doc, kParGenRoot, kParGenVersionComment);
    add_bytes(root, kIpElements, values.ip);
    add_bytes(root, kMaskElements, values.mask);
    add_bytes(root, kGatewayElements, values.gateway);
    xml::add_text_element(root, kGatewayEnabled, values.gateway_enabled ? "1" : "0");
    // The port is always written as the fixed text and is never read back.
    xml::add_text_element(root, kPort, kEtherNetIpPortText);
    xml::add_text_element(root, kDeviceId, values.device_id);
    // A baud index of -1 is written as "-1", and baud_item turns it back into -1 on reading.
    xml::add_text_element(root, kBaudRate, std::to_string(values.baud_index));
    xml::add_text_element(root, kBytesIn, values.bytes_in);
    xml::add_text_element(root, kBytesOut, values.bytes_out);
}

} // namespace

Status read_par_gen(const std::filesystem::path& file, ParGenValues& values)
{
    // Defaults are set before anything is loaded, so a malformed file also leaves every field at
    // its default.
    values = ParGenValues{};
    xml::Document document;
    xml::load(file, document);
    if (document.malformed()) return document.error;
    // The first top-level node is the root whatever its name; anything but an
    // element there (a declaration, a comment) leaves every default.
    const pugi::xml_node root = document.root();
    if (document.missing() || root.type() != pugi::node_element) return Status::success();

    read_bytes(root, kIpElements, values.ip);
    read_bytes(root, kMaskElements, values.mask);
    read_bytes(root, kGatewayElements, values.gateway);
    // Only the exact text "1" enables the gateway; any other text turns it off.
    values.gateway_enabled = xml::child_text(root, kGatewayEnabled) == "1";
    values.device_id = xml::child_text(root, kDeviceId, values.device_id);
    // The baud index changes only when the element exists; a present but bad value gives -1 or
    // 500K as in baud_item.
    if (root.child(kBaudRate)) values.baud_index = baud_item(xml::child_text(root, kBaudRate));
    values.bytes_in = xml::child_text(root, kBytesIn, values.bytes_in);
    values.bytes_out = xml::child_text(root, kBytesOut, values.bytes_out);
    return Status::success();
}

std::string par_gen_document_text(const ParGenValues& values)
{
    pugi::xml_document doc;
    build_document(doc, values);
    return xml::to_string(doc);
}

// Writes the same document as par_gen_document_text, so the file matches the preview.
Status write_par_gen(const std::filesystem::path& file, const ParGenValues& values)
{
    pugi::xml_document doc;
    build_document(doc, values);
    return xml::save(doc, file);
}

} // namespace mirvane
