/*
 * Tests build_bank_image, which reads a project's ParGen.xml settings and
 * EtherNetIP_Master_Rules.xml rows into a fixed-size Image. The image holds a record of named
 * fields with a checksum, followed by a table of slave entries. Each test sets up a throwaway
 * folder through Project and reads fields back with get_u16, get_u32 and the offset constants.
 * Missing files leave the record defaults, an empty ParGen root gives each key its own default,
 * and a malformed file stops the build with its name in the message. save_bank_file writes the
 * image under the project's bin folder.
 */
#include "core/update/bank_image.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace mirvane;
using namespace mirvane::bank;

namespace {

// A project folder with optional ParGen.xml and rules file.
struct Project {
    // Each Project owns its own temporary folder, so every test and every loop pass starts with no
    // files.
    test::TempDir dir;
    std::filesystem::path par_gen() const { return dir / "ParGen.xml"; }
    std::filesystem::path rules() const { return dir / "EtherNetIP_Master_Rules.xml"; }

    void write_par_gen(const std::string& children) const
    {
        // The root is Par_Gen with the version comment after it, the same shape rule_file_text
        // produces.
        test::write_text(par_gen(), "<Par_Gen>" + children + "</Par_Gen><!--SW_VERSION = 1.001-->");
    }
    void write_rules(const std::string& rows) const
    {
        test::write_text(rules(),
                         "<EtherNetIP_Master_Access>" + rows + "</EtherNetIP_Master_Access><!--SW_VERSION = 1.001-->");
    }
    // A failed status fails the test, but the image that came back is still returned.
    Image build() const
    {
        const BankImageBuild result = build_bank_image(par_gen(), rules());
        EXPECT_TRUE(result.status.ok) << result.status.message;
        return result.image;
    }
};

std::string element(const std::string& name, const std::string& text)
{
    return "<" + name + ">" + text + "</" + name + ">";
}

std::vector<std::uint8_t> bytes_at(const Image& image, std::size_t at, std::size_t count)
{
    // Copies count bytes starting at at; the caller must keep at plus count within the image.
    return {image.begin() + static_cast<std::ptrdiff_t>(at), image.begin() + static_cast<std::ptrdiff_t>(at + count)};
}

using Bytes = std::vector<std::uint8_t>;

// The range is half-open: from is checked and to is not.
bool all_zero(const Image& image, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        if (image[i] != 0) return false;
    return true;
}

// Every byte outside the named fields of the record is reserved and zero.
void expect_reserved_zero(const Image& image)
{
    // Half-open byte ranges that lie between the named fields; a nonzero byte in any of them means
    // a field was written at the wrong offset.
    const std::pair<std::size_t, std::size_t> reserved[] = {{4, 12},   {16, 28},   {32, 40},   {58, 60},
                                                            {64, 116}, {124, 304}, {316, 632}, {640, 2044}};
    for (const auto& [from, to] : reserved)
        EXPECT_TRUE(all_zero(image, from, to)) << "reserved bytes " << from << " to " << to;
}

TEST(BankImage, WithoutProjectFilesHoldsTheRecordDefaults)
{
    const Project project;
    const Image image = project.build();
    // With no ParGen.xml the baud rate keeps 250000, unlike the 500000 an empty ParGen root gives.
    EXPECT_EQ(get_u32(image, kBaudRate), 250000u);
    EXPECT_EQ(get_u32(image, kFixed9600A), 9600u);
    EXPECT_EQ(get_u32(image, kSlaveId), 0u);
    EXPECT_EQ(bytes_at(image, kIpAddress, 12), (Bytes{192, 168, 2, 205, 255, 255, 255, 0, 255, 255, 255, 255}));
    EXPECT_EQ(get_u16(image, kFixed10000), 10000);
    EXPECT_EQ(get_u16(image, kFixed10001A), 10001);
    EXPECT_EQ(get_u16(image, kFixed10001B), 10001);
    EXPECT_EQ(get_u32(image, kFixed9600B), 9600u);
    EXPECT_EQ(get_u32(image, kInputBytes), 0u);
    EXPECT_EQ(get_u32(image, kOutputBytes), 0u);
    // The IP copy fields are filled only from ParGen, so with no file they stay zero.
    EXPECT_TRUE(all_zero(image, kIpCopy, kIpCopy + 12)); // the second copies stay zero
    EXPECT_EQ(get_u32(image, kSlaveCount), 0u);
    EXPECT_EQ(bytes_at(image, kSlaveTableAt, 4), (Bytes{0x00, 0x88, 0x06, 0x00}));
    EXPECT_EQ(bytes_at(image, kChecksum, 4), (Bytes{0x12, 0x0D, 0x00, 0x00})); // 3346
    // Everything past the record, including the whole slave table, stays zero when there is no
    // rules file.
    EXPECT_TRUE(all_zero(image, kRecordSize, kImageSize));
    expect_reserved_zero(image);
}

TEST(BankImage, EmptyParGenRootGivesEveryKeyItsDefault)
{
    const Project project;
    // The file exists but holds no keys, so each key falls back to its own default. These defaults
    // differ from the record defaults above, and both IP copies now match.
    project.write_par_gen("");
    const Image image = project.build();
    EXPECT_EQ(get_u32(image, kBaudRate), 500000u);
    EXPECT_EQ(get_u32(image, kSlaveId), 10u);
    EXPECT_EQ(bytes_at(image, kIpAddress, 12), (Bytes{192, 168, 0, 5, 255, 255, 255, 0, 255, 255, 255, 255}));
    EXPECT_EQ(bytes_at(image, kIpCopy, 12), bytes_at(image, kIpAddress, 12));
    EXPECT_EQ(get_u32(image, kInputBytes), 455u);
    EXPECT_EQ(get_u32(image, kOutputBytes), 455u);
    EXPECT_EQ(get_u32(image, kChecksum), 5549u);
    expect_reserved_zero(image);
}

TEST(BankImage, ParGenValuesLandInBothCopies)
{
    const Project project;
    // DNETS_NB_OUT "$10" reads as hex 16, and DNETS_BAUDRATE holds an index: 1 gives 250000.
    project.write_par_gen(element("EtherNetIP_Master_IP1", "10") + element("EtherNetIP_Master_IP2", "0") +
                          element("EtherNetIP_Master_IP3", "0") + element("EtherNetIP_Master_IP4", "7") +
                          element("EtherNetIP_Master_SM1", "255") + element("EtherNetIP_Master_SM2", "255") +
                          element("EtherNetIP_Master_SM3", "0") + element("EtherNetIP_Master_SM4", "0") +
                          element("EtherNetIP_Master_GAT1", "10") + element("EtherNetIP_Master_GAT2", "0") +
                          element("EtherNetIP_Master_GAT3", "0") + element("EtherNetIP_Master_GAT4", "254") +
                          element("EtherNetIP_Master_EN_GAT", "1") + element("EtherNetIP_Master_Port", "44818") +
                          element("DNETS_ID_DEV", "63") + element("DNETS_BAUDRATE", "1") +
                          element("DNETS_NB_IN", "32") + element("DNETS_NB_OUT", "$10"));
    const Image image = project.build();
    // IP, subnet and gateway, four octets each in that order; EN_GAT "1" lets the gateway octets
    // through.
    const Bytes addresses{10, 0, 0, 7, 255, 255, 0, 0, 0x0A, 0x00, 0x00, 0xFE};
    EXPECT_EQ(bytes_at(image, kIpAddress, 12), addresses);
    EXPECT_EQ(bytes_at(image, kIpCopy, 12), addresses);
    EXPECT_EQ(get_u32(image, kSlaveId), 63u);
    EXPECT_EQ(get_u32(image, kBaudRate), 250000u);
    EXPECT_EQ(get_u32(image, kInputBytes), 32u);
    EXPECT_EQ(get_u32(image, kOutputBytes), 16u);
    // The stored checksum must equal the value record_checksum recomputes from the image.
    EXPECT_EQ(get_u32(image, kChecksum), record_checksum(image));
    expect_reserved_zero(image);
}

TEST(BankImage, GatewayIsAllOnesUnlessEnabledWithExactlyOne)
{
    const std::string gateway = element("EtherNetIP_Master_GAT1", "10") + element("EtherNetIP_Master_GAT2", "0") +
                                element("EtherNetIP_Master_GAT3", "0") + element("EtherNetIP_Master_GAT4", "254");
    // Only EN_GAT text exactly "1" enables the gateway. "0", " 1" with a blank, or no element at
    // all write all-ones in both copies.
    const struct {
        std::string enable;
        Bytes expected;
    } rows[] = {
        {element("EtherNetIP_Master_EN_GAT", "1"), {0x0A, 0x00, 0x00, 0xFE}},
        {element("EtherNetIP_Master_EN_GAT", "0"), {0xFF, 0xFF, 0xFF, 0xFF}},
        {element("EtherNetIP_Master_EN_GAT", " 1"), {0xFF, 0xFF, 0xFF, 0xFF}},
        {"", {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& row : rows) {
        const Project project;
        project.write_par_gen(gateway + row.enable);
        const Image image = project.build();
        EXPECT_EQ(bytes_at(image, kGateway, 4), row.expected) << row.enable;
        EXPECT_EQ(bytes_at(image, kGatewayCopy, 4), row.expected) << row.enable;
    }
}

TEST(BankImage, BaudRateIndexAndLowBitsOfOctets)
{
    const struct {
        const char* index;
        std::uint32_t bits_per_second;
    } rows[] = {{"0", 125000}, {"1", 250000}, {"2", 500000}, {"7", 500000}, {"x", 500000}};
    for (const auto& row : rows) {
        const Project project;
        project.write_par_gen(element("DNETS_BAUDRATE", row.index) + element("EtherNetIP_Master_IP1", "300"));
        const Image image = project.build();
        EXPECT_EQ(get_u32(image, kBaudRate), row.bits_per_second) << row.index;
        // 300 does not fit in a byte; 300 & 0xFF is 44, which lands in both copies.
        EXPECT_EQ(image[kIpAddress], 44) << "300 keeps its low 8 bits";
        EXPECT_EQ(image[kIpCopy], 44);
    }
}

std::string rule_row(const std::string& attributes)
{
    return "<row " + attributes + "/>";
}

TEST(BankImage, SlaveEntryHoldsEveryFieldLittleEndian)
{
    const Project project;
    // Connection_Point_T_O "0x64" is read as hex 100, and 65535 fills both bytes of its field.
    project.write_rules(rule_row("Enable=\"Y\" IP_Address=\"10.1.2.3\" Start_Input=\"258\" Num_Input=\"16\" "
                                 "Start_Output=\"4\" Num_Output=\"8\" Time_Poll=\"70000\" Instance_T_O=\"101\" "
                                 "Connection_Point_T_O=\"0x64\" Instance_O_T=\"150\" Connection_Point_O_T=\"65535\" "
                                 "Dim_Header_T_O=\"2\" Dim_Header_O_T=\"9\" Mnemonic=\"pump\""));
    const Image image = project.build();
    EXPECT_EQ(get_u32(image, kSlaveCount), 1u);
    const Bytes entry{10,   1,    2,    3,    // address
                      0x02, 0x01,             // start input 258
                      16,   0,    0,    0,    // inputs, input offset
                      4,    0,    8,    0,    // start output, outputs
                      0,    0,                // output offset
                      101,  0,    100,  0,    // instance and connection point T>O
                      150,  0,    0xFF, 0xFF, // O>T
                      0x70, 0x11, 0x01, 0x00, // poll time 70000
                      0x0A, 0,    0,    0};   // header sizes 2 + 8 x (9 & 7)
    // entry_offset(n) gives where entry n starts; with one enabled row, every byte from the second
    // entry on stays zero.
    EXPECT_EQ(bytes_at(image, entry_offset(0), kEntrySize), entry);
    EXPECT_TRUE(all_zero(image, entry_offset(1), kImageSize));
}

TEST(BankImage, MissingOrBadAttributesTakeTheirDefaults)
{
    const Project project;
    // Row 1 has only Enable, row 2 has bad numbers and an empty address, and row 3 has a short
    // address and default texts. Bad or missing numbers take their defaults. A missing address
    // gives all-ones, but an empty one gives 0.0.0.0. "1.2.300" keeps 1 and 2 and leaves the rest
    // zero. " default" and "DEFAULT" both give the header-size default 0x20.
    project.write_rules(rule_row("Enable=\"Y\"") +
                        rule_row("Enable=\"Y\" IP_Address=\"\" Num_Input=\"abc\" Time_Poll=\"?\"") +
                        rule_row("Enable=\"Y\" IP_Address=\"1.2.300\" Dim_Header_T_O=\" default\" "
                                 "Dim_Header_O_T=\"DEFAULT\""));
    const Image image = project.build();
    const Bytes all_defaults{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0,   0, 0,    0,    0, 0, 0,    0, 0, 0,
                             1,    0,    100,  0,    1, 0, 101, 0, 0xE8, 0x03, 0, 0, 0x20, 0, 0, 0};
    EXPECT_EQ(bytes_at(image, entry_offset(0), kEntrySize), all_defaults);
    Bytes empty_address = all_defaults;
    std::fill_n(empty_address.begin(), 4, 0); // an empty address writes 0.0.0.0
    EXPECT_EQ(bytes_at(image, entry_offset(1), kEntrySize), empty_address);
    EXPECT_EQ(bytes_at(image, entry_offset(2), 4), (Bytes{1, 2, 0, 0}));
    EXPECT_EQ(get_u32(image, entry_offset(2) + kEntryHeaderSizes), 0x20u);
}

TEST(BankImage, OnlyEnabledRowsArePackedWithRunningOffsets)
{
    const Project project;
    // Enable "n" and a missing Enable are skipped, while " y " counts despite its blanks and lower
    // case. Offsets add up the counts of the enabled entries before each one: inputs 0, 10,
    // 10+20=30; outputs 0, 1, 1+2=3. Num_Output 70000 keeps only its low 16 bits, 4464.
    project.write_rules(rule_row("Enable=\"Y\" IP_Address=\"1.1.1.1\" Num_Input=\"10\" Num_Output=\"1\"") +
                        rule_row("Enable=\"n\" IP_Address=\"2.2.2.2\" Num_Input=\"99\" Num_Output=\"99\"") +
                        rule_row("Enable=\" y \" IP_Address=\"3.3.3.3\" Num_Input=\"20\" Num_Output=\"2\"") +
                        rule_row("IP_Address=\"4.4.4.4\" Num_Input=\"77\"") +
                        rule_row("Enable=\"Y\" IP_Address=\"5.5.5.5\" Num_Input=\"5\" Num_Output=\"70000\""));
    const Image image = project.build();
    EXPECT_EQ(get_u32(image, kSlaveCount), 3u);
    const struct {
        std::uint8_t first_octet;
        std::uint16_t input_offset, output_offset, outputs;
    } expected[] = {{1, 0, 0, 1}, {3, 10, 1, 2}, {5, 30, 3, 70000 & 0xFFFF}};
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(image[entry_offset(n)], expected[n].first_octet) << n;
        EXPECT_EQ(get_u16(image, entry_offset(n) + kEntryInputOffset), expected[n].input_offset) << n;
        EXPECT_EQ(get_u16(image, entry_offset(n) + kEntryOutputOffset), expected[n].output_offset) << n;
        EXPECT_EQ(get_u16(image, entry_offset(n) + kEntryNumOutput), expected[n].outputs) << n;
    }
    EXPECT_TRUE(all_zero(image, entry_offset(3), kImageSize));
    EXPECT_EQ(get_u32(image, kChecksum), record_checksum(image)); // the slave table is not covered
}

TEST(BankImage, EnabledRowsAfterTheTenthAreIgnored)
{
    const Project project;
    std::string rows;
    // Of twelve enabled rows only the first ten are packed: entry 9's last octet is 10, and its
    // input offset 9 sums nine one-byte inputs.
    for (int i = 1; i <= 12; ++i)
        rows += rule_row("Enable=\"Y\" IP_Address=\"10.0.0." + std::to_string(i) + "\" Num_Input=\"1\"");
    project.write_rules(rows);
    const Image image = project.build();
    EXPECT_EQ(get_u32(image, kSlaveCount), 10u);
    EXPECT_EQ(image[entry_offset(9) + 3], 10);
    EXPECT_EQ(get_u16(image, entry_offset(9) + kEntryInputOffset), 9);
}

TEST(BankImage, MalformedProjectFileStopsTheBuildNamingTheFile)
{
    for (const char* broken : {"ParGen.xml", "EtherNetIP_Master_Rules.xml"}) {
        const Project project;
        // The same unclosed text goes into whichever file is under test, and the other file is
        // absent.
        test::write_text(project.dir / broken, "<Par_Gen><DNETS_ID_DEV>");
        const BankImageBuild result = build_bank_image(project.par_gen(), project.rules());
        EXPECT_FALSE(result.status.ok);
        EXPECT_NE(result.status.message.find(broken), std::string::npos) << result.status.message;
    }
}

TEST(BankImage, SaveWritesTheWholeImageAndCreatesTheBinFolder)
{
    const Project project;
    project.write_par_gen(element("DNETS_ID_DEV", "5"));
    const Image first = project.build();
    const auto file = bank_file_path(project.dir.path());
    // bank_file_path places bank.bin in a bin subfolder of the project folder.
    EXPECT_EQ(file, project.dir / "bin" / "bank.bin");
    ASSERT_TRUE(save_bank_file(file, first).ok);
    const std::string written = test::read_text(file);
    // The file must hold exactly kImageSize bytes, each equal to the image's byte.
    ASSERT_EQ(written.size(), kImageSize);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), written.begin(),
                           [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));

    // Building again from unchanged files writes the same bytes.
    ASSERT_TRUE(save_bank_file(file, project.build()).ok);
    EXPECT_EQ(test::read_text(file), written);
}

TEST(BankImage, SaveThatCannotWriteReportsTheFile)
{
    const Project project;
    // A plain file named bin blocks creating the folder, so the save must fail and name bank.bin
    // in its message.
    test::write_text(project.dir / "bin", "a file where the folder should be");
    const Status saved = save_bank_file(bank_file_path(project.dir.path()), project.build());
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.message.find("bank.bin"), std::string::npos) << saved.message;
}

} // namespace
