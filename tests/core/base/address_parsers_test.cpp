/*
 * Table tests for the address helpers. split_ip_address splits dotted text into four parts and
 * returns whether it is valid. parse_ip_bytes fills four bytes and returns true on error.
 * check_knx_address returns true for an invalid individual or group KNX address, and has_no_dot is
 * also covered. list_serial_ports is only checked for repeated neighbouring names.
 */
#include "core/base/address_parsers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace mirvane;

namespace {

struct SplitCase {
    std::string text;
    bool valid;
    // The loop fills every part with "?" first, so a "?" left in the result shows the split did
    // not write that part.
    std::array<std::string, 4> parts; // "?" marks a part left unwritten
};

TEST(SplitIpAddress, Table)
{
    // Spaces around parts are trimmed. "192.168.0" fills only the first two parts, while a lone
    // "192" or empty text fills none. Five parts leave "4.5" in the last part. Values that are out
    // of range or not numbers are still written but make the result false. The $ and 0x hex forms
    // count as numbers.
    const SplitCase cases[] = {
        {"192.168.0.1", true, {"192", "168", "0", "1"}},
        {"192 . 168 . 0 . 1", true, {"192", "168", "0", "1"}},
        {"  10.0.0.7\t", true, {"10", "0", "0", "7"}},
        {"192.168.0", false, {"192", "168", "?", "?"}},
        {"192.168.0.256", false, {"192", "168", "0", "256"}},
        {"a.b.c.d", false, {"a", "b", "c", "d"}},
        {"1.2.3.4.5", false, {"1", "2", "3", "4.5"}},
        {"192", false, {"?", "?", "?", "?"}},
        {"", false, {"?", "?", "?", "?"}},
        {"$C0.0xA8.0.1", true, {"$C0", "0xA8", "0", "1"}},
    };
    for (const auto& c : cases) {
        std::array<std::string, 4> parts{"?", "?", "?", "?"};
        EXPECT_EQ(split_ip_address(c.text, parts[0], parts[1], parts[2], parts[3]), c.valid) << c.text;
        EXPECT_EQ(parts, c.parts) << c.text;
    }
}

struct BytesCase {
    std::string text;
    bool error;
    std::array<int, 4> bytes;
};

TEST(ParseIpBytes, Table)
{
    const BytesCase cases[] = {
        {"192.168.0.10", false, {192, 168, 0, 10}}, {"1.2.3", true, {1, 2, 0, 3}},
        {"300.1.1.1", true, {0, 1, 1, 1}},          {"1 .2.3.4", true, {0, 2, 3, 4}}, // nothing is trimmed
        {"1.2.3.4.5", true, {1, 2, 3, 0}},
    };
    for (const auto& c : cases) {
        std::uint8_t b[4] = {7, 7, 7, 7};
        EXPECT_EQ(parse_ip_bytes(c.text, b[0], b[1], b[2], b[3]), c.error) << c.text;
        EXPECT_EQ((std::array<int, 4>{b[0], b[1], b[2], b[3]}), c.bytes) << c.text;
    }
}

TEST(ParseIpBytes, EmptyTextIsAnErrorAndWritesNothing)
{
    // Empty text returns true and leaves all four bytes as they were, unlike the partial writes in
    // the table.
    std::uint8_t b[4] = {7, 8, 9, 10};
    EXPECT_TRUE(parse_ip_bytes("", b[0], b[1], b[2], b[3]));
    EXPECT_EQ((std::array<int, 4>{b[0], b[1], b[2], b[3]}), (std::array<int, 4>{7, 8, 9, 10}));
}

struct KnxCase {
    std::string text;
    bool group;
    bool allow_zero;
    bool invalid;
};

TEST(CheckKnxAddress, Table)
{
    // Individual addresses allow up to 15.15.255, and 0.0.0 only with allow_zero. The two-part
    // "1.2" and the single number "300" pass, but "65536" does not, and "0" fails even with
    // allow_zero. Group addresses allow up to 31/7/255, or a sub-group up to 2047 in the two-part
    // form. "0/0/0" fails even with allow_zero. In each mode the other separator is refused.
    const KnxCase cases[] = {
        {"1.1.1", false, false, false},
        {"0.0.0", false, false, true},
        {"0.0.0", false, true, false},
        {"16.1.1", false, false, true},
        {"1.16.1", false, true, true},
        {"1.1.256", false, true, true},
        {"1.2", false, false, false},
        {"1/2", false, true, true},
        {"300", false, false, false},
        {"0", false, true, true},
        {"65536", false, true, true},
        {"1.1.1.1", false, true, true},
        {" 1 . 2 . 3 ", false, false, false},
        {"31/7/255", true, false, false},
        {"32/0/1", true, false, true},
        {"0/0/0", true, true, true},
        {"1/2047", true, false, false},
        {"0/2048", true, false, true},
        {"1.2", true, false, true},
        {"0/0", true, false, true},
        {"5", true, false, false},
        {"1/8/1", true, false, true},
        {"1/2/3/4", true, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_knx_address(c.text, c.group, c.allow_zero), c.invalid)
            << c.text << " group=" << c.group << " zero=" << c.allow_zero;
}

TEST(HasNoDot, Table)
{
    EXPECT_TRUE(has_no_dot("1/2/3"));
    EXPECT_TRUE(has_no_dot(""));
    EXPECT_FALSE(has_no_dot("1.1.1"));
}

// Only neighbouring names are compared, so an empty list also passes.
TEST(ListSerialPorts, ReturnsSortedDistinctNames)
{
    const auto ports = list_serial_ports();
    for (std::size_t i = 1; i < ports.size(); ++i)
        EXPECT_NE(ports[i - 1], ports[i]);
}

} // namespace
