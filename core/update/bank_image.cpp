#include "core/update/bank_image.h"

#include "core/base/address_parsers.h"
#include "core/base/atomic_file.h"
#include "core/base/int_or_default.h"
#include "core/base/text_codec.h"
#include "core/base/xml_file.h"

#include <string_view>

namespace mirvane {
namespace {

using namespace bank;

struct IpDefaults {
    const char* keys[4];
    int values[4];
};

void put_address(Image& image, std::size_t at, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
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
    return element ? Int_Or_Default(element.text().get(), fallback) : fallback;
}

void read_address(Image& image, pugi::xml_node root, std::size_t at, const IpDefaults& keys)
{
    for (std::size_t i = 0; i < 4; ++i)
        image[at + i] = static_cast<std::uint8_t>(element_int(root, keys.keys[i], keys.values[i]));
}

std::uint32_t baud_rate(std::int32_t index)
{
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

    read_address(image, root, kIpCopy, ip);
    copy_address(image, kIpCopy, kIpAddress);
    read_address(image, root, kMaskCopy, mask);
    copy_address(image, kMaskCopy, kSubnetMask);
    read_address(image, root, kGatewayCopy, gateway);
    const pugi::xml_node enable = root.child("EtherNetIP_Master_EN_GAT");
    if (!enable || std::string_view(enable.text().get()) != "1") put_address(image, kGatewayCopy, 255, 255, 255, 255);
    copy_address(image, kGatewayCopy, kGateway);

    put_u32(image, kSlaveId, static_cast<std::uint32_t>(element_int(root, "DNETS_ID_DEV", 10)));
    put_u32(image, kBaudRate, baud_rate(element_int(root, "DNETS_BAUDRATE", 2)));
    put_u32(image, kInputBytes, static_cast<std::uint32_t>(element_int(root, "DNETS_NB_IN", 455)));
    put_u32(image, kOutputBytes, static_cast<std::uint32_t>(element_int(root, "DNETS_NB_OUT", 455)));
}

std::int32_t attribute_int(pugi::xml_node row, const char* name, std::int32_t fallback)
{
    const pugi::xml_attribute attribute = row.attribute(name);
    return attribute ? Int_Or_Default(attribute.value(), fallback) : fallback;
}

// A header size: "Default" in any letter case gives `fallback`, a number its low three bits.
std::uint32_t header_size(pugi::xml_node row, const char* name, std::int32_t fallback)
{
    const std::string text = xml::attribute_text(row, name, "Default");
    if (to_upper_ascii(text) == "DEFAULT") return static_cast<std::uint32_t>(fallback);
    return static_cast<std::uint32_t>(Int_Or_Default(text, fallback)) & 7u;
}

bool row_enabled(pugi::xml_node row)
{
    const pugi::xml_attribute enable = row.attribute("Enable");
    return enable && to_upper_ascii(trim(enable.value())) == "Y";
}

struct RunningSums {
    std::uint32_t input = 0;
    std::uint32_t output = 0;
};

void fill_entry(Image& image, std::size_t at, pugi::xml_node row, RunningSums& sums)
{
    const pugi::xml_attribute ip = row.attribute("IP_Address");
    if (ip) {
        // An empty address writes no byte, so the entry keeps 0.0.0.0.
        Parse_IP_Bytes(ip.value(), image[at + kEntryIp], image[at + kEntryIp + 1], image[at + kEntryIp + 2],
                       image[at + kEntryIp + 3]);
    } else {
        put_address(image, at + kEntryIp, 255, 255, 255, 255);
    }

    const auto num_input = static_cast<std::uint32_t>(attribute_int(row, "Num_Input", 0));
    put_u16(image, at + kEntryStartInput, static_cast<std::uint32_t>(attribute_int(row, "Start_Input", 0)));
    put_u16(image, at + kEntryNumInput, num_input);
    put_u16(image, at + kEntryInputOffset, sums.input);
    sums.input += num_input;

    const auto num_output = static_cast<std::uint32_t>(attribute_int(row, "Num_Output", 0));
    put_u16(image, at + kEntryStartOutput, static_cast<std::uint32_t>(attribute_int(row, "Start_Output", 0)));
    put_u16(image, at + kEntryNumOutput, num_output);
    put_u16(image, at + kEntryOutputOffset, sums.output);
    sums.output += num_output;

    put_u32(image, at + kEntryTimePoll, static_cast<std::uint32_t>(attribute_int(row, "Time_Poll", 1000)));
    put_u16(image, at + kEntryInstanceTO, static_cast<std::uint32_t>(attribute_int(row, "Instance_T_O", 1)));
    put_u16(image, at + kEntryConnPointTO, static_cast<std::uint32_t>(attribute_int(row, "Connection_Point_T_O", 100)));
    put_u16(image, at + kEntryInstanceOT, static_cast<std::uint32_t>(attribute_int(row, "Instance_O_T", 1)));
    put_u16(image, at + kEntryConnPointOT, static_cast<std::uint32_t>(attribute_int(row, "Connection_Point_O_T", 101)));

    const std::uint32_t to_size = header_size(row, "Dim_Header_T_O", 0);
    const std::uint32_t ot_size = header_size(row, "Dim_Header_O_T", 4);
    put_u32(image, at + kEntryHeaderSizes, to_size + 8 * ot_size);
}

std::uint32_t read_slaves(Image& image, pugi::xml_node root)
{
    std::uint32_t count = 0;
    RunningSums sums;
    for (pugi::xml_node row = root.first_child(); row && count < kEntryCount; row = row.next_sibling()) {
        if (row.type() != pugi::node_element || !row_enabled(row)) continue;
        fill_entry(image, entry_offset(count), row, sums);
        ++count;
    }
    return count;
}

} // namespace

BankImageBuild Build_Bank_Image(const std::filesystem::path& par_gen_file, const std::filesystem::path& rules_file)
{
    BankImageBuild build;
    Image& image = build.image;
    set_record_defaults(image);

    xml::Document par_gen;
    xml::load(par_gen_file, par_gen);
    if (par_gen.malformed()) {
        build.status = par_gen.error;
        return build;
    }
    if (!par_gen.missing()) read_par_gen(image, par_gen.root());

    xml::Document rules;
    xml::load(rules_file, rules);
    if (rules.malformed()) {
        build.status = rules.error;
        return build;
    }
    const std::uint32_t count = rules.missing() ? 0 : read_slaves(image, rules.root());
    put_u32(image, kSlaveCount, count);
    put_u32(image, kSlaveTableAt, kSlaveTableAddress);
    put_u32(image, kChecksum, record_checksum(image));
    return build;
}

std::filesystem::path bank_file_path(const std::filesystem::path& project_dir)
{
    return project_dir / "bin" / "bank.bin";
}

Status Save_Bank_File(const std::filesystem::path& file, const bank::Image& image)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec); // a failure shows in the write below
    return write_file_atomically(file, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

} // namespace mirvane
