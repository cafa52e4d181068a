#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// EtherNet/IP encapsulation and the CIP services the slave check speaks, as
// pure encoders and bounds-checked decoders. Integers are little-endian except
// inside socket address items, which are in network order.
namespace mirvane::eip {

using Bytes = std::vector<std::uint8_t>;
using SenderContext = std::array<std::uint8_t, 8>;

inline constexpr std::uint16_t kDefaultPort = 44818;
inline constexpr std::size_t kHeaderSize = 24;
// No reply of the services used here comes near this; a larger announced
// length is treated as a fault, not waited for.
inline constexpr std::size_t kMaxBodySize = 4096;

enum Command : std::uint16_t {
    ListIdentity = 0x0063,
    RegisterSession = 0x0065,
    UnregisterSession = 0x0066,
    SendRRData = 0x006F,
};

enum ItemType : std::uint16_t {
    NullAddressItem = 0x0000,
    ConnectedDataItem = 0x00B1,
    UnconnectedDataItem = 0x00B2,
    IdentityItem = 0x000C,
    SockaddrOtoT = 0x8000,
    SockaddrTtoO = 0x8001,
    SequencedAddressItem = 0x8002,
};

enum Service : std::uint8_t {
    GetAttributeSingle = 0x0E,
    ForwardClose = 0x4E,
    ForwardOpen = 0x54,
    LargeForwardOpen = 0x5B,
    ReplyBit = 0x80,
};

struct Header {
    std::uint16_t command = 0;
    std::uint16_t length = 0;
    std::uint32_t session = 0;
    std::uint32_t status = 0;
    SenderContext context{};
    std::uint32_t options = 0;
};

Bytes encode_packet(const Header& header, std::span<const std::uint8_t> body); // sets the length
std::optional<Header> decode_header(std::span<const std::uint8_t> bytes);      // needs 24 bytes

// RegisterSession request data: protocol version 1, no options.
Bytes register_session_body();

// An IPv4 endpoint as carried by socket address items.
struct Endpoint {
    std::array<std::uint8_t, 4> address{};
    std::uint16_t port = 0;
};

struct CpfItem {
    std::uint16_t type = 0;
    Bytes data;
};

Bytes encode_cpf(const std::vector<CpfItem>& items);
std::optional<std::vector<CpfItem>> decode_cpf(std::span<const std::uint8_t> bytes);
Bytes sockaddr_item_data(const Endpoint& endpoint);
std::optional<Endpoint> decode_sockaddr(std::span<const std::uint8_t> data);

// SendRRData body: interface handle 0, timeout 0, a null address item, the
// unconnected message and, when given, a T>O socket address item.
Bytes send_rr_data_body(std::span<const std::uint8_t> message, const std::optional<Endpoint>& t_to = {});
// The unconnected data item of a SendRRData reply body.
std::optional<Bytes> unconnected_reply(std::span<const std::uint8_t> body);

// Logical segments: class 0x20, instance 0x24, connection point 0x2C,
// attribute 0x30; 8-bit when the value fits, else the padded 16-bit form.
enum SegmentType : std::uint8_t {
    ClassSegment = 0x20,
    InstanceSegment = 0x24,
    PointSegment = 0x2C,
    AttributeSegment = 0x30
};
void append_segment(Bytes& path, SegmentType type, std::uint16_t value);

// Message router request: service, path size in words, path, data.
Bytes router_request(std::uint8_t service, std::span<const std::uint8_t> path, std::span<const std::uint8_t> data = {});

struct RouterReply {
    std::uint8_t service = 0; // with the reply bit
    std::uint8_t general = 0;
    std::vector<std::uint16_t> extended;
    Bytes data;
};
std::optional<RouterReply> decode_router_reply(std::span<const std::uint8_t> bytes);

// Get_Attribute_Single of an attribute of an Assembly (class 4) instance.
Bytes assembly_attribute_request(std::uint16_t instance, std::uint8_t attribute);
// The path of the Connection Manager: class 6, instance 1.
Bytes connection_manager_path();

// The I/O connection path: configuration assembly, O>T point, the T>O
// instance when it differs from the O>T one, T>O point.
struct ConnectionPoints {
    std::uint16_t instance_o_t = 1;
    std::uint16_t point_o_t = 101;
    std::uint16_t instance_t_o = 1;
    std::uint16_t point_t_o = 100;
};
Bytes io_connection_path(const ConnectionPoints& points);

struct OpenRequest {
    bool large = false;
    std::uint32_t t_o_connection_id = 0;
    std::uint16_t connection_serial = 0;
    std::uint16_t originator_vendor = 0;
    std::uint32_t originator_serial = 0;
    std::uint8_t timeout_multiplier = 0; // timeout = RPI x 4 << multiplier
    std::uint32_t rpi_us = 0;            // both directions
    std::uint16_t o_t_size = 0;          // bytes on the wire, sequence count included
    std::uint16_t t_o_size = 0;
    Bytes path;
};
// Largest size of the 16-bit network connection parameters.
inline constexpr std::uint16_t kMaxSmallSize = 511;
// Forward Open (or Large Forward Open) request data, point-to-point both ways,
// fixed size, scheduled priority, class 1 cyclic transport.
Bytes forward_open_data(const OpenRequest& request);

struct OpenReply {
    std::uint32_t o_t_connection_id = 0;
    std::uint32_t t_o_connection_id = 0;
    std::uint16_t connection_serial = 0;
    std::uint32_t o_t_api_us = 0;
    std::uint32_t t_o_api_us = 0;
};
std::optional<OpenReply> decode_open_reply(std::span<const std::uint8_t> data);

// Forward Close request data for the connection opened with `request`.
Bytes forward_close_data(const OpenRequest& request);

// The smallest multiplier whose timeout reaches `at_least_ms` at the RPI
// (the largest, 7, when none does).
std::uint8_t timeout_multiplier_for(std::uint32_t rpi_us, std::uint32_t at_least_ms);

// The identity item of a ListIdentity reply.
struct Identity {
    std::uint16_t vendor = 0;
    std::uint16_t device_type = 0;
    std::uint16_t product_code = 0;
    std::uint8_t major_revision = 0;
    std::uint8_t minor_revision = 0;
    std::uint16_t status = 0;
    std::uint32_t serial = 0;
    std::string product_name;
    std::uint8_t state = 0;
};
Bytes list_identity_reply_body(const Identity& identity, const Endpoint& endpoint);
std::optional<Identity> decode_list_identity_reply(std::span<const std::uint8_t> body);

// A class 1 packet: sequenced address item and connected data item.
struct IoPacket {
    std::uint32_t connection_id = 0;
    std::uint32_t sequence = 0;
    std::size_t data_size = 0; // connected data bytes, sequence count included
};
Bytes io_packet(std::uint32_t connection_id, std::uint32_t sequence, std::span<const std::uint8_t> connected_data);
std::optional<IoPacket> decode_io_packet(std::span<const std::uint8_t> bytes);

// "0xGG/0xEEEE", "0xGG" without an extended status.
std::string status_text(std::uint8_t general, const std::vector<std::uint16_t>& extended);

} // namespace mirvane::eip
