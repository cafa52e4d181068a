/*
 * Each CIP and EtherNet/IP encoder here is checked against exact expected bytes: register session,
 * assembly attribute requests, connection paths, Forward_Open in both sizes, Forward_Close and
 * SendRRData bodies. Decoders must refuse replies that are too short or cut off, and must accept
 * what the matching encoders produce. timeout_multiplier_for is checked to pick the multiplier
 * that keeps a connection's timeout at two seconds or more.
 */
#include "core/preflight/cip_frames.h"

#include <gtest/gtest.h>

using namespace mirvane::eip;

namespace {

TEST(CipFrames, RequestsAreByteExact)
{
    // Eight arbitrary sender-context bytes, which the encoded packet must carry unchanged.
    const SenderContext context = {1, 2, 3, 4, 5, 6, 7, 8};
    OpenRequest open;
    open.t_o_connection_id = 0x11223344;
    open.connection_serial = 0xBEEF;
    open.originator_vendor = 0xFFFF;
    open.originator_serial = 0x01020304;
    open.timeout_multiplier = 3;
    // The RPI is given in microseconds, so 100000 is 100 ms.
    open.rpi_us = 100000;
    open.o_t_size = 38;
    open.t_o_size = 34;
    // When the first and third values are equal the path holds one instance segment; the second
    // path case differs there and holds two.
    open.path = io_connection_path({1, 101, 1, 100});
    OpenRequest large = open;
    large.large = true;
    // An O>T size of 602 is over the 511-byte limit of the ordinary Forward_Open connection size
    // field, the case the large variant exists for.
    large.o_t_size = 602;

    struct Case {
        const char* name;
        Bytes bytes;
        Bytes expected;
    };
    const std::vector<Case> cases = {
        {"register session",
         encode_packet({RegisterSession, 0, 0, 0, context, 0}, register_session_body()),
         {0x65, 0x00, 0x04, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0x01, 0x00, 0x00, 0x00}},
        {"size of assembly 100", assembly_attribute_request(100, 4), {0x0E, 0x03, 0x20, 0x04, 0x24, 0x64, 0x30, 0x04}},
        {"16-bit instance",
         assembly_attribute_request(0x0300, 3),
         {0x0E, 0x04, 0x20, 0x04, 0x25, 0x00, 0x00, 0x03, 0x30, 0x03}},
        {"path, one instance", io_connection_path({1, 101, 1, 100}), {0x20, 0x04, 0x24, 0x01, 0x2C, 0x65, 0x2C, 0x64}},
        {"path, two instances",
         io_connection_path({1, 150, 2, 100}),
         {0x20, 0x04, 0x24, 0x01, 0x2C, 0x96, 0x24, 0x02, 0x2C, 0x64}},
        {"forward open", forward_open_data(open), {0x0A, 0xF0, 0,    0,    0,    0,    0x44, 0x33, 0x22, 0x11, 0xEF,
                                                   0xBE, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x03, 0,    0,    0,
                                                   0xA0, 0x86, 0x01, 0x00, 0x26, 0x48, 0xA0, 0x86, 0x01, 0x00, 0x22,
                                                   0x48, 0x01, 0x04, 0x20, 0x04, 0x24, 0x01, 0x2C, 0x65, 0x2C, 0x64}},
        {"large forward open",
         forward_open_data(large),
         {0x0A, 0xF0, 0,    0,    0,    0,    0x44, 0x33, 0x22, 0x11, 0xEF, 0xBE, 0xFF, 0xFF, 0x04, 0x03,
          0x02, 0x01, 0x03, 0,    0,    0,    0xA0, 0x86, 0x01, 0x00, 0x5A, 0x02, 0x00, 0x48, 0xA0, 0x86,
          0x01, 0x00, 0x22, 0x00, 0x00, 0x48, 0x01, 0x04, 0x20, 0x04, 0x24, 0x01, 0x2C, 0x65, 0x2C, 0x64}},
        {"forward close", forward_close_data(open), {0x0A, 0xF0, 0xEF, 0xBE, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01,
                                                     0x04, 0x00, 0x20, 0x04, 0x24, 0x01, 0x2C, 0x65, 0x2C, 0x64}},
        {"send rr data with T>O socket address",
         send_rr_data_body(Bytes{0x0E, 0x00}, Endpoint{{127, 0, 0, 9}, 2222}),
         {0,    0,    0,    0,    0,    0,    0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB2,
          0x00, 0x02, 0x00, 0x0E, 0x00, 0x01, 0x80, 0x10, 0x00, 0x00, 0x02, 0x08, 0xAE,
          127,  0,    0,    9,    0,    0,    0,    0,    0,    0,    0,    0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, c.expected) << c.name;
}

TEST(CipFrames, RepliesDecodeAndShortOnesAreRefused)
{
    const Bytes size_refused = {0xD4, 0x00, 0x01, 0x02, 0x27, 0x01, 0x26, 0x00, 0xEF, 0xBE};
    const auto reply = decode_router_reply(size_refused);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->general, 0x01);
    EXPECT_EQ(reply->extended, (std::vector<std::uint16_t>{0x0127, 38}));
    // The text gives the general status and only the first extended word, so the 38 that follows
    // it is left out. With no extended words, only the general status appears.
    EXPECT_EQ(status_text(reply->general, reply->extended), "0x01/0x0127");
    EXPECT_EQ(status_text(0x08, {}), "0x08");

    struct Bad {
        const char* name;
        Bytes bytes;
    };
    for (const Bad& bad : std::vector<Bad>{
             {"no reply bit", {0x54, 0x00, 0x00, 0x00}},
             {"extended status cut", {0xD4, 0x00, 0x01, 0x02, 0x27}},
             {"empty", {}},
         })
        EXPECT_FALSE(decode_router_reply(bad.bytes)) << bad.name;

    EXPECT_FALSE(decode_cpf(Bytes{0x01, 0x00, 0xB2, 0x00, 0x10, 0x00, 0x01})) << "item longer than the data";
    // This is one byte short of the 24-byte encapsulation header that the register-session packet
    // above begins with.
    EXPECT_FALSE(decode_header(Bytes(23, 0)));
    EXPECT_FALSE(decode_open_reply(Bytes(25, 0)));
    EXPECT_FALSE(decode_io_packet(encode_cpf({{ConnectedDataItem, {1, 2}}, {SequencedAddressItem, Bytes(8, 0)}})));
}

TEST(CipFrames, IdentityAndIoPacketsRoundTrip)
{
    Identity id;
    id.vendor = 0x1234;
    id.product_code = 77;
    id.major_revision = 3;
    id.minor_revision = 1;
    id.product_name = "IO Block";
    const Bytes body = list_identity_reply_body(id, {{10, 0, 0, 2}, kDefaultPort});
    const auto decoded = decode_list_identity_reply(body);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->vendor, 0x1234);
    EXPECT_EQ(decoded->product_name, "IO Block");
    // A name longer than its item is refused.
    Bytes cut = body;
    cut.resize(cut.size() - 4);
    // The last four bytes are dropped and byte 2 is lowered by four to match, so the reply can
    // only be refused because of the name.
    cut[2] = static_cast<std::uint8_t>(cut[2] - 4);
    EXPECT_FALSE(decode_list_identity_reply(cut));

    const auto packet = decode_io_packet(io_packet(0xCAFE, 9, Bytes(34, 0)));
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->connection_id, 0xCAFEu);
    EXPECT_EQ(packet->sequence, 9u);
    EXPECT_EQ(packet->data_size, 34u);
}

TEST(CipFrames, TimeoutMultiplierGivesAtLeastTwoSeconds)
{
    struct Case {
        std::uint32_t rpi_ms;
        std::uint8_t multiplier;
    };
    // Each expected value is the smallest m for which RPI × (4 << m) reaches 2000 ms, capped at 7.
    // For example, 100 ms needs m = 3, giving 3200 ms, since m = 2 gives only 1600 ms. At 1 ms
    // even 7 gives only 512 ms.
    for (const Case c : std::vector<Case>{{1000, 0}, {500, 0}, {100, 3}, {10, 6}, {1, 7}})
        EXPECT_EQ(timeout_multiplier_for(c.rpi_ms * 1000, 2000), c.multiplier) << c.rpi_ms;
}

} // namespace
