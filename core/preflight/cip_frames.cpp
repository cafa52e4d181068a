/*
 * Builds and parses EtherNet/IP encapsulation packets and the CIP messages they carry:
 * common-packet-format item lists, socket addresses, router requests and replies, Forward Open and
 * Close, List Identity and I/O packets. Multi-byte fields are little-endian except the port and
 * family of a socket address, which are big-endian. Each decoder runs a Reader over its bytes and
 * returns nullopt once any read went past the end, so a short frame never yields a partly filled
 * value. There is no shared state: encoders only append to a fresh buffer.
 */
#include "core/preflight/cip_frames.h"

#include <algorithm>
#include <cstdio>

namespace mirvane::eip {
namespace {

// Keeps the low eight bits of v; put16(0x1234) appends 0x34 then 0x12.
void put8(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
}
void put16(Bytes& out, std::uint32_t v)
{
    put8(out, v);
    put8(out, v >> 8);
}
void put32(Bytes& out, std::uint32_t v)
{
    put16(out, v & 0xFFFFu);
    put16(out, v >> 16);
}
void put16_be(Bytes& out, std::uint32_t v)
{
    put8(out, v >> 8);
    put8(out, v);
}
void append(Bytes& out, std::span<const std::uint8_t> bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads fields front to back; any read past the end marks the reader failed.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    // Gives 0 after a failure, so in.bytes(in.left()) then reads nothing.
    std::size_t left() const { return ok_ ? bytes_.size() - at_ : 0; }
    std::uint8_t u8() { return take(1) ? bytes_[at_ - 1] : 0; }
    std::uint16_t u16()
    {
        if (!take(2)) return 0;
        return static_cast<std::uint16_t>(bytes_[at_ - 2] | (bytes_[at_ - 1] << 8));
    }
    std::uint16_t u16_be()
    {
        if (!take(2)) return 0;
        return static_cast<std::uint16_t>((bytes_[at_ - 2] << 8) | bytes_[at_ - 1]);
    }
    std::uint32_t u32()
    {
        // The low half is read into its own variable first, because the order of two u16 calls
        // within one expression would be unspecified.
        const std::uint32_t low = u16();
        return low | (std::uint32_t{u16()} << 16);
    }
    std::span<const std::uint8_t> bytes(std::size_t n)
    {
        if (!take(n)) return {};
        return bytes_.subspan(at_ - n, n);
    }

private:
    bool take(std::size_t n)
    {
        // Compares the bytes left with n instead of adding n to at_, so a huge n cannot wrap
        // around and pass.
        if (!ok_ || bytes_.size() - at_ < n) {
            ok_ = false;
            return false;
        }
        at_ += n;
        return true;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

void put_network_params(Bytes& out, bool large, std::uint16_t size)
{
    // Point-to-point, scheduled priority, fixed size.
    if (large)
        put32(out, 0x48000000u | size);
    else
        put16(out, 0x4800u | (size & 0x1FFu));
}

} // namespace

Bytes encode_packet(const Header& header, std::span<const std::uint8_t> body)
{
    Bytes out;
    out.reserve(kHeaderSize + body.size());
    put16(out, header.command);
    // The length field always comes from the body size; header.length is not used when encoding.
    put16(out, static_cast<std::uint32_t>(body.size()));
    put32(out, header.session);
    put32(out, header.status);
    append(out, header.context);
    put32(out, header.options);
    append(out, body);
    return out;
}

std::optional<Header> decode_header(std::span<const std::uint8_t> bytes)
{
    Reader in(bytes);
    Header h;
    h.command = in.u16();
    h.length = in.u16();
    h.session = in.u32();
    h.status = in.u32();
    const auto context = in.bytes(8);
    h.options = in.u32();
    // Fewer than the header's 24 bytes gives nullopt; the context is copied only after all fields
    // were read.
    if (!in.ok()) return std::nullopt;
    std::copy(context.begin(), context.end(), h.context.begin());
    return h;
}

Bytes register_session_body()
{
    return {0x01, 0x00, 0x00, 0x00};
}

Bytes encode_cpf(const std::vector<CpfItem>& items)
{
    Bytes out;
    put16(out, static_cast<std::uint32_t>(items.size()));
    for (const CpfItem& item : items) {
        put16(out, item.type);
        put16(out, static_cast<std::uint32_t>(item.data.size()));
        append(out, item.data);
    }
    return out;
}

std::optional<std::vector<CpfItem>> decode_cpf(std::span<const std::uint8_t> bytes)
{
    Reader in(bytes);
    const std::uint16_t count = in.u16();
    std::vector<CpfItem> items;
    // A count of 0 gives an empty list; the loop stops at the first short item.
    for (std::uint16_t i = 0; i < count && in.ok(); ++i) {
        CpfItem item;
        item.type = in.u16();
        const std::uint16_t length = in.u16();
        const auto data = in.bytes(length);
        item.data.assign(data.begin(), data.end());
        items.push_back(std::move(item));
    }
    // Bytes after the last counted item are ignored.
    if (!in.ok()) return std::nullopt;
    return items;
}

Bytes sockaddr_item_data(const Endpoint& endpoint)
{
    Bytes out;
    put16_be(out, 2); // AF_INET
    put16_be(out, endpoint.port);
    append(out, endpoint.address);
    // Eight zero bytes of padding; with a four-byte address the item is 16 bytes, the size
    // decode_list_identity_reply skips.
    out.resize(out.size() + 8, 0);
    return out;
}

std::optional<Endpoint> decode_sockaddr(std::span<const std::uint8_t> data)
{
    Reader in(data);
    Endpoint e;
    const std::uint16_t family = in.u16_be();
    e.port = in.u16_be();
    const auto address = in.bytes(4);
    in.bytes(8);
    // Both the family 2 and the eight padding bytes must be present.
    if (!in.ok() || family != 2) return std::nullopt;
    std::copy(address.begin(), address.end(), e.address.begin());
    return e;
}

Bytes send_rr_data_body(std::span<const std::uint8_t> message, const std::optional<Endpoint>& t_to)
{
    Bytes out;
    put32(out, 0); // interface handle: CIP
    put16(out, 0); // timeout: the encapsulation's own
    // The null address item comes first, then the unconnected data item, then the optional socket
    // address item.
    std::vector<CpfItem> items = {{NullAddressItem, {}}, {UnconnectedDataItem, Bytes(message.begin(), message.end())}};
    if (t_to) items.push_back({SockaddrTtoO, sockaddr_item_data(*t_to)});
    append(out, encode_cpf(items));
    return out;
}

std::optional<Bytes> unconnected_reply(std::span<const std::uint8_t> body)
{
    // Skips the 4-byte interface handle and 2-byte timeout that send_rr_data_body writes before
    // the item list.
    if (body.size() < 6) return std::nullopt;
    const auto items = decode_cpf(body.subspan(6));
    if (!items) return std::nullopt;
    for (const CpfItem& item : *items)
        if (item.type == UnconnectedDataItem) return item.data;
    return std::nullopt;
}

void append_segment(Bytes& path, SegmentType type, std::uint16_t value)
{
    // Values up to 0xFF take two bytes; instance 0x0150 takes four: type|1, 0x00, 0x50, 0x01.
    if (value <= 0xFF) {
        put8(path, type);
        put8(path, value);
    } else {
        put8(path, type | 1u);
        put8(path, 0);
        put16(path, value);
    }
}

Bytes router_request(std::uint8_t service, std::span<const std::uint8_t> path, std::span<const std::uint8_t> data)
{
    Bytes out;
    put8(out, service);
    // The path size is counted in 16-bit words; append_segment always adds 2 or 4 bytes, so the
    // division is exact for such paths.
    put8(out, static_cast<std::uint32_t>(path.size() / 2));
    append(out, path);
    append(out, data);
    return out;
}

std::optional<RouterReply> decode_router_reply(std::span<const std::uint8_t> bytes)
{
    Reader in(bytes);
    RouterReply r;
    r.service = in.u8();
    in.u8(); // reserved
    r.general = in.u8();
    // Extended status length in 16-bit words, each word read after it.
    const std::uint8_t words = in.u8();
    for (std::uint8_t i = 0; i < words && in.ok(); ++i)
        r.extended.push_back(in.u16());
    // A reply without the reply bit in its service byte is rejected.
    if (!in.ok() || !(r.service & ReplyBit)) return std::nullopt;
    // Everything after the status words is reply data.
    const auto data = in.bytes(in.left());
    r.data.assign(data.begin(), data.end());
    return r;
}

Bytes assembly_attribute_request(std::uint16_t instance, std::uint8_t attribute)
{
    Bytes path;
    append_segment(path, ClassSegment, 0x04);
    append_segment(path, InstanceSegment, instance);
    append_segment(path, AttributeSegment, attribute);
    return router_request(GetAttributeSingle, path);
}

Bytes connection_manager_path()
{
    return {0x20, 0x06, 0x24, 0x01};
}

Bytes io_connection_path(const ConnectionPoints& points)
{
    Bytes path;
    append_segment(path, ClassSegment, 0x04);
    append_segment(path, InstanceSegment, points.instance_o_t);
    append_segment(path, PointSegment, points.point_o_t);
    // The T>O instance segment is added only when it differs from the O>T one; with equal
    // instances the path is class, instance, point, point.
    if (points.instance_t_o != points.instance_o_t) append_segment(path, InstanceSegment, points.instance_t_o);
    append_segment(path, PointSegment, points.point_t_o);
    return path;
}

Bytes forward_open_data(const OpenRequest& r)
{
    Bytes out;
    put8(out, 0x0A); // priority/tick: 1 ms ticks
    put8(out, 0xF0); // 240 ticks for the unconnected request
    put32(out, 0);   // O>T connection id: the target chooses
    put32(out, r.t_o_connection_id);
    put16(out, r.connection_serial);
    put16(out, r.originator_vendor);
    put32(out, r.originator_serial);
    put8(out, r.timeout_multiplier);
    put8(out, 0);
    put16(out, 0);
    // RPI and network parameters go first for O>T and then for T>O, each with its own size;
    // `large` picks the 32-bit forms for both.
    put32(out, r.rpi_us);
    put_network_params(out, r.large, r.o_t_size);
    put32(out, r.rpi_us);
    put_network_params(out, r.large, r.t_o_size);
    put8(out, 0x01); // class 1, cyclic, client
    put8(out, static_cast<std::uint32_t>(r.path.size() / 2));
    append(out, r.path);
    return out;
}

std::optional<OpenReply> decode_open_reply(std::span<const std::uint8_t> data)
{
    Reader in(data);
    OpenReply r;
    r.o_t_connection_id = in.u32();
    r.t_o_connection_id = in.u32();
    r.connection_serial = in.u16();
    in.u16(); // originator vendor
    in.u32(); // originator serial
    r.o_t_api_us = in.u32();
    r.t_o_api_us = in.u32();
    // Reads the size byte, then skips the reserved byte and size words of application reply.
    in.bytes(in.u8() * 2u + 1); // application reply size in words, reserved, application reply
    if (!in.ok()) return std::nullopt;
    return r;
}

Bytes forward_close_data(const OpenRequest& r)
{
    Bytes out;
    put8(out, 0x0A);
    put8(out, 0xF0);
    put16(out, r.connection_serial);
    put16(out, r.originator_vendor);
    put32(out, r.originator_serial);
    // Here a reserved zero byte follows the path size, unlike in forward_open_data, where the path
    // follows directly.
    put8(out, static_cast<std::uint32_t>(r.path.size() / 2));
    put8(out, 0);
    append(out, r.path);
    return out;
}

std::uint8_t timeout_multiplier_for(std::uint32_t rpi_us, std::uint32_t at_least_ms)
{
    // Finds the smallest m with rpi_us * (4 << m) reaching at_least_ms: 10000 us and 100 ms give m
    // = 2, since 10000 * 16 = 160000 >= 100000; 7 if none of 0..6 is enough.
    for (std::uint8_t m = 0; m < 7; ++m)
        if (std::uint64_t{rpi_us} * (4u << m) >= std::uint64_t{at_least_ms} * 1000u) return m;
    return 7;
}

Bytes list_identity_reply_body(const Identity& id, const Endpoint& endpoint)
{
    Bytes item;
    put16(item, 1); // encapsulation protocol version
    append(item, sockaddr_item_data(endpoint));
    put16(item, id.vendor);
    put16(item, id.device_type);
    put16(item, id.product_code);
    put8(item, id.major_revision);
    put8(item, id.minor_revision);
    put16(item, id.status);
    put32(item, id.serial);
    // The name length takes one byte.
    put8(item, static_cast<std::uint32_t>(id.product_name.size()));
    item.insert(item.end(), id.product_name.begin(), id.product_name.end());
    put8(item, id.state);
    // The reply body is a list holding just this one Identity item.
    return encode_cpf({{IdentityItem, item}});
}

std::optional<Identity> decode_list_identity_reply(std::span<const std::uint8_t> body)
{
    const auto items = decode_cpf(body);
    if (!items) return std::nullopt;
    for (const CpfItem& item : *items) {
        // Only the first Identity item is decoded; a short one gives nullopt rather than a later
        // item.
        if (item.type != IdentityItem) continue;
        Reader in(item.data);
        Identity id;
        in.u16();     // protocol version
        in.bytes(16); // socket address
        id.vendor = in.u16();
        id.device_type = in.u16();
        id.product_code = in.u16();
        id.major_revision = in.u8();
        id.minor_revision = in.u8();
        id.status = in.u16();
        id.serial = in.u32();
        const auto name = in.bytes(in.u8());
        id.state = in.u8();
        if (!in.ok()) return std::nullopt;
        id.product_name.assign(name.begin(), name.end());
        return id;
    }
    return std::nullopt;
}

Bytes io_packet(std::uint32_t connection_id, std::uint32_t sequence, std::span<const std::uint8_t> connected_data)
{
    Bytes address;
    put32(address, connection_id);
    put32(address, sequence);
    return encode_cpf(
        {{SequencedAddressItem, address}, {ConnectedDataItem, Bytes(connected_data.begin(), connected_data.end())}});
}

std::optional<IoPacket> decode_io_packet(std::span<const std::uint8_t> bytes)
{
    const auto items = decode_cpf(bytes);
    // The address item must come first and the data item second; further items are ignored.
    if (!items || items->size() < 2) return std::nullopt;
    const CpfItem& address = (*items)[0];
    const CpfItem& data = (*items)[1];
    if (address.type != SequencedAddressItem || address.data.size() != 8 || data.type != ConnectedDataItem)
        return std::nullopt;
    Reader in(address.data);
    IoPacket p;
    p.connection_id = in.u32();
    p.sequence = in.u32();
    // Only the size of the connected data is kept, not its bytes.
    p.data_size = data.data.size();
    return p;
}

std::string status_text(std::uint8_t general, const std::vector<std::uint16_t>& extended)
{
    // The longest text, "0xFF/0xFFFF", is 11 characters plus the terminator.
    char text[16];
    if (extended.empty())
        std::snprintf(text, sizeof text, "0x%02X", general);
    else
        std::snprintf(text, sizeof text, "0x%02X/0x%04X", general, extended.front());
    return text;
}

} // namespace mirvane::eip
