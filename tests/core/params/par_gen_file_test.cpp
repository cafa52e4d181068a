/*
 * ParGen.xml is read into ParGenValues with read_par_gen and written with write_par_gen, whose
 * text par_gen_document_text gives as one string. Reading starts from the dialog defaults and lets
 * each known child element of the root replace one field. A missing file, an empty root, or
 * anything placed before the root leaves every default in place. Writing always emits all eighteen
 * elements in a fixed order, keeping texts exactly as typed. keep_unreadable_copy and
 * unreadable_file_notice set aside a file that cannot be read, without overwriting an earlier
 * copy.
 */
#include "core/base/atomic_file.h"
#include "core/params/par_gen_file.h"
#include "core/params/unreadable_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>
#include <iterator>

using namespace mirvane;

namespace {

std::string wrap(const std::string& children)
{
    return "<Par_Gen>" + children + "</Par_Gen>";
}

// device_id is seeded with "left over" so that any expectation of defaults also proves the reader
// resets values before parsing. Every content passed here must read successfully.
ParGenValues read_text_file(const test::TempDir& dir, const std::string& content)
{
    const auto file = dir / "ParGen.xml";
    test::write_text(file, content);
    ParGenValues values;
    values.device_id = "left over";
    EXPECT_TRUE(read_par_gen(file, values).ok);
    return values;
}

// A missing file is not an error: it resets whatever the values held to the defaults listed below.
TEST(ParGenFile, MissingFileGivesTheDialogDefaults)
{
    test::TempDir dir;
    ParGenValues values;
    values.ip[0] = "1";
    values.baud_index = 0;
    ASSERT_TRUE(read_par_gen(dir / "ParGen.xml", values).ok);
    EXPECT_EQ(values, ParGenValues{});

    const ParGenValues defaults;
    EXPECT_EQ(defaults.ip, (std::array<std::string, 4>{"192", "168", "0", "5"}));
    EXPECT_EQ(defaults.mask, (std::array<std::string, 4>{"255", "255", "255", "0"}));
    EXPECT_EQ(defaults.gateway, (std::array<std::string, 4>{"192", "168", "0", "1"}));
    EXPECT_FALSE(defaults.gateway_enabled);
    EXPECT_EQ(defaults.device_id, "10");
    EXPECT_EQ(defaults.baud_index, 2);
    EXPECT_EQ(defaults.bytes_in, "455");
    EXPECT_EQ(defaults.bytes_out, "455");
}

// Eighteen elements are written: four each for IP, mask and gateway, the gateway flag, the port,
// and four device settings. kBaud250K comes out as 1, and the port is always 44818.
TEST(ParGenFile, WritesTheEighteenElementsInOrderThenTheComment)
{
    ParGenValues values;
    values.ip = {"10", "0", "0", "7"};
    values.device_id = "5";
    values.baud_index = ParGenValues::kBaud250K;
    values.bytes_in = "32";
    values.bytes_out = "16";
    EXPECT_EQ(par_gen_document_text(values),
              "<Par_Gen>"
              "<EtherNetIP_Master_IP1>10</EtherNetIP_Master_IP1><EtherNetIP_Master_IP2>0</EtherNetIP_Master_IP2>"
              "<EtherNetIP_Master_IP3>0</EtherNetIP_Master_IP3><EtherNetIP_Master_IP4>7</EtherNetIP_Master_IP4>"
              "<EtherNetIP_Master_SM1>255</EtherNetIP_Master_SM1><EtherNetIP_Master_SM2>255</EtherNetIP_Master_SM2>"
              "<EtherNetIP_Master_SM3>255</EtherNetIP_Master_SM3><EtherNetIP_Master_SM4>0</EtherNetIP_Master_SM4>"
              "<EtherNetIP_Master_GAT1>192</EtherNetIP_Master_GAT1><EtherNetIP_Master_GAT2>168</EtherNetIP_Master_GAT2>"
              "<EtherNetIP_Master_GAT3>0</EtherNetIP_Master_GAT3><EtherNetIP_Master_GAT4>1</EtherNetIP_Master_GAT4>"
              "<EtherNetIP_Master_EN_GAT>0</EtherNetIP_Master_EN_GAT>"
              "<EtherNetIP_Master_Port>44818</EtherNetIP_Master_Port>"
              "<DNETS_ID_DEV>5</DNETS_ID_DEV><DNETS_BAUDRATE>1</DNETS_BAUDRATE>"
              "<DNETS_NB_IN>32</DNETS_NB_IN><DNETS_NB_OUT>16</DNETS_NB_OUT>"
              "</Par_Gen><!--SW_VERSION = 1.001-->");
}

// Texts are stored unnormalised: leading zeros, blanks, hex prefixes, empty strings, non-ASCII
// bytes and XML special characters all come back byte for byte. A baud_index of -1 is written
// literally.
TEST(ParGenFile, RoundTripKeepsTextsAsTyped)
{
    test::TempDir dir;
    ParGenValues written;
    written.ip = {"007", " 12", "0x0A", "+4"};
    written.mask = {"", "255", "255", "0"};
    written.gateway = {"any", "text & <more>", "", "\xC3\xA8"}; // the box is cleared: written whatever they hold
    written.device_id = "63";
    written.baud_index = -1; // no item selected
    written.bytes_in = "$10";
    written.bytes_out = "0";
    const auto file = dir / "ParGen.xml";
    ASSERT_TRUE(write_par_gen(file, written).ok);
    EXPECT_NE(test::read_text(file).find("<DNETS_BAUDRATE>-1</DNETS_BAUDRATE>"), std::string::npos);

    ParGenValues read;
    ASSERT_TRUE(read_par_gen(file, read).ok);
    EXPECT_EQ(read, written);

    written.gateway_enabled = true;
    ASSERT_TRUE(write_par_gen(file, written).ok);
    ASSERT_TRUE(read_par_gen(file, read).ok);
    EXPECT_EQ(read, written);
}

TEST(ParGenFile, EachElementReplacesOnlyItsOwnField)
{
    struct Row {
        const char* element;
        const char* text;
        std::function<void(ParGenValues&)> expect;
    };
    // Each row reads a document holding one element, and expects only the matching field to
    // change. The port element is read but changes nothing.
    const std::vector<Row> rows = {
        {"EtherNetIP_Master_IP1", "1", [](ParGenValues& v) { v.ip[0] = "1"; }},
        {"EtherNetIP_Master_IP4", "", [](ParGenValues& v) { v.ip[3] = ""; }},
        {"EtherNetIP_Master_SM2", "2", [](ParGenValues& v) { v.mask[1] = "2"; }},
        {"EtherNetIP_Master_SM3", "3", [](ParGenValues& v) { v.mask[2] = "3"; }},
        {"EtherNetIP_Master_GAT1", "4", [](ParGenValues& v) { v.gateway[0] = "4"; }},
        {"EtherNetIP_Master_GAT4", "x", [](ParGenValues& v) { v.gateway[3] = "x"; }},
        {"EtherNetIP_Master_EN_GAT", "1", [](ParGenValues& v) { v.gateway_enabled = true; }},
        {"EtherNetIP_Master_Port", "1234", [](ParGenValues&) {}},
        {"DNETS_ID_DEV", "5", [](ParGenValues& v) { v.device_id = "5"; }},
        {"DNETS_BAUDRATE", "0", [](ParGenValues& v) { v.baud_index = 0; }},
        {"DNETS_NB_IN", "32", [](ParGenValues& v) { v.bytes_in = "32"; }},
        {"DNETS_NB_OUT", " 16", [](ParGenValues& v) { v.bytes_out = " 16"; }},
        {"dnets_id_dev", "5", [](ParGenValues&) {}}, // names are case-sensitive
    };
    test::TempDir dir;
    for (const Row& row : rows) {
        const std::string element = std::string("<") + row.element + ">" + row.text + "</" + row.element + ">";
        ParGenValues expected;
        row.expect(expected);
        EXPECT_EQ(read_text_file(dir, wrap(element)), expected) << row.element;
    }
}

TEST(ParGenFile, OnlyTheExactTextOneTicksTheGatewayBox)
{
    // Only the exact text "1" sets the flag; blanks, leading zeros, "true" and the empty text all
    // leave it cleared.
    const std::vector<std::pair<std::string, bool>> rows = {
        {"1", true}, {"0", false}, {"true", false}, {" 1", false}, {"1 ", false}, {"01", false}, {"", false}};
    test::TempDir dir;
    for (const auto& [text, ticked] : rows) {
        const auto values =
            read_text_file(dir, wrap("<EtherNetIP_Master_EN_GAT>" + text + "</EtherNetIP_Master_EN_GAT>"));
        EXPECT_EQ(values.gateway_enabled, ticked) << '"' << text << '"';
    }
}

TEST(ParGenFile, BaudRateTextSelectsAnItemOrNone)
{
    // Numeric text, including $ and 0x hexadecimal, selects that item. Text that does not parse
    // ("A", "", "1 ") keeps the default 2. A number outside the items (7, -1) gives -1, meaning no
    // item is selected.
    const std::vector<std::pair<std::string, int>> rows = {{"0", 0}, {"1", 1}, {"2", 2},  {"$1", 1}, {"0x0", 0},
                                                           {"A", 2}, {"", 2},  {"1 ", 2}, {"7", -1}, {"-1", -1}};
    test::TempDir dir;
    for (const auto& [text, index] : rows) {
        const auto values = read_text_file(dir, wrap("<DNETS_BAUDRATE>" + text + "</DNETS_BAUDRATE>"));
        EXPECT_EQ(values.baud_index, index) << '"' << text << '"';
    }
}

TEST(ParGenFile, AnythingBeforeTheRootGivesAllDefaults)
{
    // Whatever precedes the root, be it a declaration, a comment or a processing instruction, the
    // read still succeeds but takes nothing from the elements.
    const std::string body = wrap("<DNETS_ID_DEV>5</DNETS_ID_DEV>");
    test::TempDir dir;
    for (const std::string& prefix :
         {std::string("<?xml version=\"1.0\"?>"), std::string("<!--SW_VERSION = 1.001-->"), std::string("<?style x?>")})
        EXPECT_EQ(read_text_file(dir, prefix + body), ParGenValues{}) << prefix;
}

TEST(ParGenFile, RootNameOrderExtrasAndAttributesDoNotMatter)
{
    test::TempDir dir;
    // The root's name, unknown children and attributes are all ignored. Elements are found by name
    // in any order, and of two with the same name the first one counts.
    const auto values = read_text_file(dir, "<Other a=\"1\"><Extra>9</Extra>"
                                            "<DNETS_NB_OUT x=\"y\">16</DNETS_NB_OUT>"
                                            "<DNETS_ID_DEV>5</DNETS_ID_DEV><DNETS_ID_DEV>6</DNETS_ID_DEV>"
                                            "</Other><!--c-->");
    ParGenValues expected;
    expected.device_id = "5"; // the first element of a name counts
    expected.bytes_out = "16";
    EXPECT_EQ(values, expected);
}

TEST(ParGenFile, EmptyRootReadsDefaultsAndWritesAllEighteen)
{
    test::TempDir dir;
    // A root with no children reads as all defaults. Defaults written back still produce all
    // eighteen children.
    EXPECT_EQ(read_text_file(dir, "<Par_Gen/>"), ParGenValues{});
    pugi::xml_document written;
    ASSERT_TRUE(written.load_string(par_gen_document_text(ParGenValues{}).c_str()));
    const auto children = written.child("Par_Gen").children();
    EXPECT_EQ(std::distance(children.begin(), children.end()), 18);
}

// The port is not kept in ParGenValues, so a read followed by a write replaces any port text in
// the file with 44818.
TEST(ParGenFile, WrongPortIsWrittenBackAsTheFixedPort)
{
    test::TempDir dir;
    const auto file = dir / "ParGen.xml";
    test::write_text(file, wrap("<EtherNetIP_Master_Port>1234</EtherNetIP_Master_Port>"));
    ParGenValues values;
    ASSERT_TRUE(read_par_gen(file, values).ok);
    ASSERT_TRUE(write_par_gen(file, values).ok);
    const std::string text = test::read_text(file);
    EXPECT_NE(text.find("<EtherNetIP_Master_Port>44818</EtherNetIP_Master_Port>"), std::string::npos);
    EXPECT_EQ(text.find("1234"), std::string::npos);
}

TEST(ParGenFile, MalformedFileFailsNamingItAndLeavesDefaults)
{
    test::TempDir dir;
    const auto file = dir / "ParGen.xml";
    // Two bad contents are tried: the first thirty characters of a document, cut mid-element, and
    // an empty file. Both fail with the path in the message and reset the values to the defaults.
    for (const std::string& content : {wrap("<DNETS_ID_DEV>5</DNETS_ID_DEV").substr(0, 30), std::string()}) {
        test::write_text(file, content);
        ParGenValues values;
        values.device_id = "left over";
        const Status status = read_par_gen(file, values);
        EXPECT_FALSE(status.ok);
        EXPECT_NE(status.message.find(file.string()), std::string::npos) << status.message;
        EXPECT_EQ(values, ParGenValues{});
    }
}

TEST(ParGenFile, WritingIntoAMissingFolderFails)
{
    test::TempDir dir;
    // The writer does not create missing folders.
    EXPECT_FALSE(write_par_gen(dir / "no such folder" / "ParGen.xml", ParGenValues{}).ok);
}

// The first copy is named ParGen.xml.unreadable. Once that exists, the next is .unreadable.2, and
// the original file is left in place each time. The notice is worked out before the copy is made,
// so it names the path the next copy will take. A missing source fails and names the file.
TEST(UnreadableFile, KeepsCopiesWithoutOverwritingEarlierOnes)
{
    test::TempDir dir;
    const auto file = dir / "ParGen.xml";
    test::write_text(file, "<broken");
    std::filesystem::path kept;
    ASSERT_TRUE(keep_unreadable_copy(file, kept).ok);
    EXPECT_EQ(kept, dir / "ParGen.xml.unreadable");
    EXPECT_EQ(test::read_text(kept), "<broken");
    EXPECT_EQ(test::read_text(file), "<broken");

    test::write_text(file, "<broken again");
    // The note names the copy that OK will make, not the earlier one.
    EXPECT_NE(unreadable_file_notice(Status::failure("unreadable"), file)
                  .message.find(path_text(dir / "ParGen.xml.unreadable.2")),
              std::string::npos);
    ASSERT_TRUE(keep_unreadable_copy(file, kept).ok);
    EXPECT_EQ(kept, dir / "ParGen.xml.unreadable.2");
    EXPECT_EQ(test::read_text(kept), "<broken again");
    EXPECT_EQ(test::read_text(dir / "ParGen.xml.unreadable"), "<broken");

    const Status missing = keep_unreadable_copy(dir / "gone.xml", kept);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("gone.xml"), std::string::npos);
}

} // namespace
