/*
 * check_parameters walks the ParGenValues fields in a fixed order: the four IP, mask and gateway
 * texts, then device id, bytes in and bytes out. It stops at the first bad one. The failure
 * message is read from the MessageTable passed in, and place.column numbers the field in that same
 * order. check_device_name reports whether a name holds any character that is not an ASCII letter
 * or digit.
 */
#include "core/params/par_gen_check.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mirvane;

namespace {

class ParGenCheck : public ::testing::Test {
protected:
    MessageTable texts; // the built-in English table

    // Folds a result into one comparable string: "passes" on success, otherwise the message the
    // check took from texts.
    std::string failure(const ParGenValues& values) const
    {
        const Status status = check_parameters(values, texts);
        return status.ok ? std::string("passes") : status.message;
    }
};

using Edit = std::function<void(ParGenValues&)>;

TEST_F(ParGenCheck, DefaultsPass)
{
    EXPECT_TRUE(check_parameters(ParGenValues{}, texts).ok);
}

TEST_F(ParGenCheck, EachStepFailsWithItsMessage)
{
    // Each edit spoils one field of otherwise default values. Texts 450 to 461 cover the twelve
    // IP, mask and gateway texts in order, and 552 to 554 cover device id, bytes in and bytes out.
    // A trailing blank, a decimal point, 0x100 (256) and a value past 32 bits all fail. Device ids
    // stop at 63, byte counts at 455.
    const std::vector<std::pair<Edit, int>> rows = {
        {[](ParGenValues& v) { v.ip[0] = ""; }, 450},
        {[](ParGenValues& v) { v.ip[1] = "256"; }, 451},
        {[](ParGenValues& v) { v.ip[2] = "-1"; }, 452},
        {[](ParGenValues& v) { v.ip[3] = "12 "; }, 453},
        {[](ParGenValues& v) { v.mask[0] = "2.5"; }, 454},
        {[](ParGenValues& v) { v.mask[1] = "x"; }, 455},
        {[](ParGenValues& v) { v.mask[2] = "0x100"; }, 456},
        {[](ParGenValues& v) { v.mask[3] = "4294967296"; }, 457},
        {[](ParGenValues& v) { v.gateway_enabled = true, v.gateway[0] = "256"; }, 458},
        {[](ParGenValues& v) { v.gateway_enabled = true, v.gateway[1] = ""; }, 459},
        {[](ParGenValues& v) { v.gateway_enabled = true, v.gateway[2] = "256"; }, 460},
        {[](ParGenValues& v) { v.gateway_enabled = true, v.gateway[3] = "a"; }, 461},
        {[](ParGenValues& v) { v.device_id = "64"; }, 552},
        {[](ParGenValues& v) { v.device_id = "1."; }, 552},
        {[](ParGenValues& v) { v.bytes_in = "456"; }, 553},
        {[](ParGenValues& v) { v.bytes_in = "-1"; }, 553},
        {[](ParGenValues& v) { v.bytes_out = "456"; }, 554},
        {[](ParGenValues& v) { v.bytes_out = ""; }, 554},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ParGenValues values;
        rows[i].first(values);
        EXPECT_EQ(failure(values), texts[rows[i].second]) << "row " << i;
        // The field at fault, numbered in check order as its message is.
        const int message = rows[i].second;
        // Worked numbers: message 461 (the fourth gateway text) gives column 11, and message 553
        // (bytes in) gives FieldDeviceId + 1.
        const int field = message < 552 ? message - 450 : FieldDeviceId + (message - 552);
        EXPECT_EQ(check_parameters(values, texts).place.column, field) << "row " << i;
    }
}

TEST_F(ParGenCheck, AcceptedNotationsAndLimitsPass)
{
    // These texts pass: a leading blank, a plus or minus sign, leading zeros, and hexadecimal
    // written as 0x, 0X, $ or a bare x. The gateway texts pass whatever they hold while its box is
    // cleared, and baud_index is never checked.
    const std::vector<Edit> rows = {
        [](ParGenValues& v) {
            v.ip = {" 12", "0xFF", "$ff", "+7"};
        },
        [](ParGenValues& v) {
            v.ip = {"007", "x1F", "0X0", "-0"};
        },
        [](ParGenValues& v) {
            v.mask = {"0", "0", "0", "0"};
        },
        [](ParGenValues& v) {
            v.mask = {"255", "0", "255", "0"};
        },
        [](ParGenValues& v) {
            v.ip = {"255", "255", "255", "255"};
        },
        [](ParGenValues& v) {
            v.gateway = {"not", "a", "number", ""};
        }, // box cleared: not checked
        [](ParGenValues& v) {
            v.gateway_enabled = true, v.gateway = {"0", "255", "0", "255"};
        },
        [](ParGenValues& v) { v.device_id = "63", v.bytes_in = "455", v.bytes_out = "455"; },
        [](ParGenValues& v) { v.device_id = "0", v.bytes_in = "0", v.bytes_out = "0"; },
        [](ParGenValues& v) { v.baud_index = -1; }, // the baud rate and the port are not checked
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ParGenValues values;
        rows[i](values);
        EXPECT_EQ(failure(values), "passes") << "row " << i;
    }
}

TEST_F(ParGenCheck, FirstFailureWinsInFieldOrder)
{
    ParGenValues values;
    // With every checked field spoiled, each pass reports only the earliest one, so setting it to
    // "1" exposes the next.
    values.ip = values.mask = values.gateway = {"x", "x", "x", "x"};
    values.gateway_enabled = true;
    values.device_id = values.bytes_in = values.bytes_out = "x";

    // Correcting the reported field each time walks the steps in order.
    std::vector<std::string*> fields;
    for (auto* bytes : {&values.ip, &values.mask, &values.gateway})
        for (auto& b : *bytes)
            fields.push_back(&b);
    fields.insert(fields.end(), {&values.device_id, &values.bytes_in, &values.bytes_out});
    const std::vector<int> messages = {450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 552, 553, 554};
    ASSERT_EQ(fields.size(), messages.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(failure(values), texts[messages[i]]) << "step " << i + 1;
        *fields[i] = "1";
    }
    EXPECT_EQ(failure(values), "passes");
}

TEST_F(ParGenCheck, ClearedGatewayBoxSkipsTheGatewayBytes)
{
    // With the box cleared, the bad gateway text is skipped and the device id fails first. Ticking
    // the box makes the gateway, which comes earlier, win.
    ParGenValues values;
    values.gateway[2] = "256";
    values.device_id = "64";
    EXPECT_EQ(failure(values), texts[552]);
    values.gateway_enabled = true;
    EXPECT_EQ(failure(values), texts[460]);
}

TEST_F(ParGenCheck, MessageComesFromTheCurrentTable)
{
    // Only the table given to check_parameters changes; a freshly built table still holds the
    // English text.
    texts.set(450, "Errore IP 1");
    ParGenValues values;
    values.ip[0] = "300";
    EXPECT_EQ(failure(values), "Errore IP 1");
    EXPECT_EQ(MessageTable()[450], "Error EtherNet/IP Master!! IP Address 1 must be between 0 and 255");
}

TEST(CheckDeviceName, TrueOnlyForACharacterOutsideAsciiLettersAndDigits)
{
    // True flags a disallowed character: blanks, punctuation and bytes outside ASCII all count,
    // while the empty name passes.
    const std::vector<std::pair<std::string, bool>> rows = {
        {"devicename1", false}, {"", false},           {"ABCxyz09", false},   {"device name", true},
        {"device-name", true},  {"device_name", true}, {"caf\xC3\xA9", true}, {"a.b", true}};
    for (const auto& [text, result] : rows)
        EXPECT_EQ(check_device_name(text), result) << '"' << text << '"';
}

} // namespace
