/*
 * Builds the bank.bin image in a fixed order. It writes the record defaults, then overlays the
 * network and slave settings from ParGen.xml, then fills one slave entry for each placement
 * compute_io_map gives for the rules rows. Last it writes the slave count, the slave table address
 * and the checksum of bytes 0..2043. A malformed document ends the build with its error and leaves
 * the count and the checksum unwritten. The three public builders differ only in how they obtain
 * the rules document.
 */
#include "core/update/bank_image.h"

#include "core/base/atomic_file.h"
#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/base/xml_file.h"
#include "core/update/io_map.h"

#include <string_view>
#include <vector>

namespace mirvane {
namespace {

using namespace bank;

// Element names of an address's four bytes, and the value each byte takes when its element is
// absent.
struct IpDefaults {
    const char* keys[4];
    int values[4];
};

void put_address(Image& image, std::size_t at, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    // The bytes are stored in written order: 192,168,2,205 fills at..at+3 with those four values.
    image[at] = a;
    image[at + 1] = b;
    image[at + 2] = c;
    image[at + 3] = d;
}

void copy_address(Image& image, std::size_t from, std::size_t to)
{
    for (std::size_t i = 0; i < 4; ++i)
        image[to + i] = image[from + i];
}

// The record as it stands when ParGen.xml is absent.
void set_record_defaults(Image& image)
{
    // Zeroing first leaves every byte not set below at 0, the slave entries included. These
    // defaults hold only without ParGen.xml. A present file with missing elements gets
    // read_par_gen's fallbacks instead, such as 500000 bit/s instead of 250000.
    image.fill(0);
    put_u32(image, kBaudRate, 250000);
    put_u32(image, kFixed9600A, 9600);
    put_address(image, kIpAddress, 192, 168, 2, 205);
    put_address(image, kSubnetMask, 255, 255, 255, 0);
    put_address(image, kGateway, 255, 255, 255, 255);
    put_u16(image, kFixed10000, 10000);
    put_u16(image, kFixed10001A, 10001);
    put_u16(image, kFixed10001B, 10001);
    put_u32(image, kFixed9600B, 9600);
}

std::int32_t element_int(pugi::xml_node root, const char* key, std::int32_t fallback)
{
    const pugi::xml_node element = root.child(key);
    // When the element is absent this gives `fallback`; otherwise parse_int_or decides, with the
    // same fallback.
    return element ? parse_int_or(element.text().get(), fallback) : fallback;
}

void read_address(Image& image, pugi::xml_node root, std::size_t at, const IpDefaults& keys)
{
    // The cast keeps the low eight bits, so 300 becomes 44 and -1 becomes 255.
    for (std::size_t i = 0; i < 4; ++i)
        image[at + i] = static_cast<std::uint8_t>(element_int(root, keys.keys[i], keys.values[i]));
}

std::uint32_t baud_rate(std::int32_t index)
{
    // Index 0 and 1 select the two lower rates. Any other index gives 500000, including 2, which
    // is the fallback used below, and negative indexes.
    if (index == 0) return 125000;
    if (index == 1) return 250000;
    return 500000;
}

void read_par_gen(Image& image, pugi::xml_node root)
{
    static constexpr IpDefaults ip{
        {"EtherNetIP_Master_IP1", "EtherNetIP_Master_IP2", "EtherNetIP_Master_IP3", "EtherNetIP_Master_IP4"},
        {192, 168, 0, 5}};
    static constexpr IpDefaults mask{
        {"EtherNetIP_Master_SM1", "EtherNetIP_Master_SM2", "EtherNetIP_Master_SM3", "EtherNetIP_Master_SM4"},
        {255, 255, 255, 0}};
    static constexpr IpDefaults gateway{
        {"EtherNetIP_Master_GAT1", "EtherNetIP_Master_GAT2", "EtherNetIP_Master_GAT3", "EtherNetIP_Master_GAT4"},
        {192, 168, 0, 1}};

    // Each address is read into its copy slot and then duplicated into the main slot, so both hold
    // the same four bytes.
    read_address(image, root, kIpCopy, ip);
    copy_address(image, kIpCopy, kIpAddress);
    read_address(image, root, kMaskCopy, mask);
    copy_address(image, kMaskCopy, kSubnetMask);
    read_address(image, root, kGatewayCopy, gateway);
    const pugi::xml_node enable = root.child("EtherNetIP_Master_EN_GAT");
    // The gateway read above is kept only when EN_GAT's text is exactly "1". Otherwise both
    // gateway slots become 255.255.255.255.
    if (!enable || std::string_view(enable.text().get()) != "1") put_address(image, kGatewayCopy, 255, 255, 255, 255);
    copy_address(image, kGatewayCopy, kGateway);

    // The parsed ints are cast to 32 bits unsigned, so a negative value is stored in two's
    // complement.
    put_u32(image, kSlaveId, static_cast<std::uint32_t>(element_int(root, "DNETS_ID_DEV", 10)));
    put_u32(image, kBaudRate, baud_rate(element_int(root, "DNETS_BAUDRATE", 2)));
    put_u32(image, kInputBytes, static_cast<std::uint32_t>(element_int(root, "DNETS_NB_IN", 455)));
    put_u32(image, kOutputBytes, static_cast<std::uint32_t>(element_int(root, "DNETS_NB_OUT", 455)));
}

std::int32_t attribute_int(pugi::xml_node row, const char* name, std::int32_t fallback)
{
    const pugi::xml_attribute attribute = row.attribute(name);
    return attribute ? parse_int_or(attribute.value(), fallback) : fallback;
}

// A header size: "Default" in any letter case gives `fallback`, a number its low three bits.
std::uint32_t header_size(pugi::xml_node row, const char* name, std::int32_t fallback)
{
    const std::string text = xml::attribute_text(row, name, "Default");
    if (to_upper_ascii(text) == "DEFAULT") return static_cast<std::uint32_t>(fallback);
    // An unparsable text gives the fallback; a number keeps its low three bits, so 9 gives 1.
    return static_cast<std::uint32_t>(parse_int_or(text, fallback)) & 7u;
}

void put_slice(Image& image, std::size_t start_at, std::size_t count_at, std::size_t offset_at, const IoSlice& slice)
{
    put_u16(image, start_at, slice.slave_start);
    put_u16(image, count_at, slice.count);
    put_u16(image, offset_at, slice.devicenet_offset);
}

// The entry of `row`: where its bytes lie comes from the map, the connection fields from the row.
void fill_entry(Image& image, std::size_t at, pugi::xml_node row, const IoMapEntry& placed)
{
    for (std::size_t i = 0; i < 4; ++i)
        image[at + kEntryIp + i] = placed.ip[i];
    // Where the slave's bytes lie comes from the map's slices, each written as three 16-bit
    // fields.
    put_slice(image, at + kEntryStartInput, at + kEntryNumInput, at + kEntryInputOffset, placed.input);
    put_slice(image, at + kEntryStartOutput, at + kEntryNumOutput, at + kEntryOutputOffset, placed.output);

    // put_u16 keeps only the low 16 bits of each of the values below.
    put_u32(image, at + kEntryTimePoll, static_cast<std::uint32_t>(attribute_int(row, "Time_Poll", 1000)));
    put_u16(image, at + kEntryInstanceTO, static_cast<std::uint32_t>(attribute_int(row, "Instance_T_O", 1)));
    put_u16(image, at + kEntryConnPointTO, static_cast<std::uint32_t>(attribute_int(row, "Connection_Point_T_O", 100)));
    put_u16(image, at + kEntryInstanceOT, static_cast<std::uint32_t>(attribute_int(row, "Instance_O_T", 1)));
    put_u16(image, at + kEntryConnPointOT, static_cast<std::uint32_t>(attribute_int(row, "Connection_Point_O_T", 101)));

    const std::uint32_t to_size = header_size(row, "Dim_Header_T_O", 0);
    const std::uint32_t ot_size = header_size(row, "Dim_Header_O_T", 4);
    // T>O goes in bits 0-2 and O>T in bits 3-5. The fallbacks 0 and 4 give 0 + 8*4 = 32.
    put_u32(image, at + kEntryHeaderSizes, to_size + 8 * ot_size);
}

std::uint32_t read_slaves(Image& image, pugi::xml_node root)
{
    // texts is kept parallel to rows, so placed.row (counted from 1) indexes rows after
    // subtracting 1.
    const std::vector<pugi::xml_node> rows = slave_row_elements(root);
    std::vector<SlaveRowTexts> texts;
    texts.reserve(rows.size());
    for (const pugi::xml_node row : rows)
        texts.push_back(slave_row_texts(row));
    const IoMap map = compute_io_map(texts, IoLimits{}); // the limits play no part in the entries
    for (const IoMapEntry& placed : map.entries)
        fill_entry(image, entry_offset(static_cast<std::size_t>(placed.entry)), rows[placed.row - 1], placed);
    // The count is the number of placements, not the number of rows.
    return static_cast<std::uint32_t>(map.entries.size());
}

// The build once the rules document is at hand (from the file, or as the editor would save it).
BankImageBuild build_with_rules(const std::filesystem::path& par_gen_file, const xml::Document& rules)
{
    xml::Document par_gen;
    // The load result is not checked here; build_bank_image_from reads the document's missing or
    // malformed state.
    xml::load(par_gen_file, par_gen);
    return build_bank_image_from(par_gen, rules);
}

} // namespace

bool slave_row_used(pugi::xml_node row)
{
    return slave_row_enabled(slave_row_texts(row));
}

BankImageBuild build_bank_image_from(const xml::Document& par_gen, const xml::Document& rules)
{
    BankImageBuild build;
    Image& image = build.image;
    set_record_defaults(image);

    // The defaults are already written, so a failed build still carries the default record.
    if (par_gen.malformed()) {
        build.status = par_gen.error;
        return build;
    }
    if (!par_gen.missing()) read_par_gen(image, par_gen.root());

    // A malformed rules document fails only after the ParGen values are in the image.
    if (rules.malformed()) {
        build.status = rules.error;
        return build;
    }
    // Without a rules document the count is 0 and every entry keeps its zeros.
    const std::uint32_t count = rules.missing() ? 0 : read_slaves(image, rules.root());
    put_u32(image, kSlaveCount, count);
    put_u32(image, kSlaveTableAt, kSlaveTableAddress);
    // The checksum must be written last, because any later write to bytes 0..2043 would leave it
    // stale.
    put_u32(image, kChecksum, record_checksum(image));
    return build;
}

BankImageBuild build_bank_image(const std::filesystem::path& par_gen_file, const std::filesystem::path& rules_file)
{
    xml::Document rules;
    xml::load(rules_file, rules);
    return build_with_rules(par_gen_file, rules);
}

BankImageBuild build_bank_image_with_rules_text(const std::filesystem::path& par_gen_file, std::string_view rules_text)
{
    xml::Document rules;
    // The text is never treated as missing: it either parses as Loaded or counts as Malformed.
    rules.state = rules.doc.load_buffer(rules_text.data(), rules_text.size()) ? xml::LoadState::Loaded
                                                                              : xml::LoadState::Malformed;
    return build_with_rules(par_gen_file, rules);
}

std::filesystem::path bank_file_path(const std::filesystem::path& project_dir)
{
    return project_dir / "bin" / "bank.bin";
}

Status save_bank_file(const std::filesystem::path& file, const bank::Image& image)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec); // a failure shows in the write below
    // The whole array, all 2368 bytes, is written as raw bytes.
    return write_file_atomically(file, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

} // namespace mirvane
