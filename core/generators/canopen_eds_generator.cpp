/*
 * Builds a CANopen EDS text from two project XML files. read_eds_data collects the receive and
 * transmit PDOs and the server SDO objects into CanopenEdsData, and sorts each object's
 * sub-indices. eds_text then appends the sections in a fixed order through TextLines and joins
 * them. For receive PDO i, the communication, mapping and application objects sit at 0x1400+i,
 * 0x1600+i and 0x7000+i. Transmit PDOs use 0x1800, 0x1A00 and 0x7050 in the same way. The object
 * lists, the parameter records and the mapping entries all have to follow this numbering.
 */
#include "core/generators/canopen_eds_generator.h"

#include "core/base/parse_int.h"
#include "core/generators/maker_identity.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace mirvane::generators {
namespace {

constexpr const char* kDescription = "DerovIre/VU Zodiri / ZEDudoz - Converter";
constexpr const char* kProductNumber = "366";
constexpr const char* kOrderCode = "HD40366";

// Names of the application variables, one per receive PDO slot. Sub-index j of PDO i is named
// kReceiveNames[i] followed by j, so PDO 0, sub 3 becomes "b3". kTransmitNames works the same way
// for transmit PDOs.
constexpr const char* kReceiveNames[kMaxPdosPerTable] = {"b",  "c",  "d",  "e",  "f",  "g",  "h",  "j",  "k",  "i",
                                                         "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "al",
                                                         "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av"};
constexpr const char* kTransmitNames[kMaxPdosPerTable] = {"l",  "m",  "n",  "o",  "p",  "q",  "r",  "s",  "t",  "u",
                                                          "ca", "cb", "cc", "cd", "ce", "cf", "cg", "ch", "ci", "cl",
                                                          "cm", "cn", "co", "cp", "cq", "cr", "cs", "ct", "cu", "cv"};

// Keeps only the low 16 bits and writes them as four uppercase hex digits. The object bases plus
// at most 29 always fit, for example 0x1400+29 gives "141D".
std::string hex4(std::uint32_t value)
{
    return hex_upper(value & 0xFFFFu, 4);
}

// One object or sub-object block: its keys in the fixed order, then a blank
// line. An empty default value leaves the DefaultValue key out.
struct Entry {
    std::string section;
    std::string name;
    std::string object_type = "0x07";
    std::string data_type;
    std::string access;
    std::string default_value;
    std::string pdo_mapping = "0";
};

void add_entry(TextLines& lines, const Entry& e, bool blank_after = true)
{
    lines.add("[" + e.section + "]")
        .add("ParameterName=" + e.name)
        .add("ObjectType=" + e.object_type)
        .add("DataType=" + e.data_type)
        .add("AccessType=" + e.access);
    if (!e.default_value.empty()) lines.add("DefaultValue=" + e.default_value);
    lines.add("PDOMapping=" + e.pdo_mapping);
    if (blank_after) lines.blank();
}

// The head of an object with sub-objects.
void add_record(TextLines& lines, const std::string& section, int sub_number, const std::string& name,
                const std::string& object_type)
{
    lines.add("[" + section + "]")
        .add("SubNumber=" + std::to_string(sub_number))
        .add("ParameterName=" + name)
        .add("ObjectType=" + object_type)
        .blank();
}

// Reads at most kMaxPdosPerTable rows. The cap is what keeps the indexes into kReceiveNames and
// kTransmitNames in range later. A missing COB-ID falls back to 0 and a missing Dimension to 8,
// and any Dimension outside 0 to 8 is clamped.
std::vector<Pdo> read_pdos(pugi::xml_node table)
{
    std::vector<Pdo> pdos;
    for (pugi::xml_node row : element_children(table)) {
        if (pdos.size() == kMaxPdosPerTable) break;
        Pdo pdo;
        pdo.cob_id = parse_int_or(xml::attribute_text(row, "COB-ID"), 0);
        // A PDO carries at most 8 bytes; the editor allows no more.
        pdo.dimension = std::clamp(parse_int_or(xml::attribute_text(row, "Dimension"), 8), 0, 8);
        pdos.push_back(pdo);
    }
    return pdos;
}

// Index, SubIndex and NByte of a server row; nothing when one is not a number
// or out of range.
std::optional<std::pair<int, SdoSubIndex>> read_sdo_row(pugi::xml_node row, bool read_only)
{
    // Passing -1 as the fallback makes a missing or non-numeric value fail the range test below,
    // so the whole row is dropped.
    const int index = parse_int_or(xml::attribute_text(row, "Index"), -1);
    const int sub = parse_int_or(xml::attribute_text(row, "SubIndex"), -1);
    const int bytes = parse_int_or(xml::attribute_text(row, "NByte"), -1);
    if (index < 0 || index > 0xFFFF || sub < 0 || sub > 0xFF || bytes < 0 || bytes > 0xFF) return std::nullopt;
    return std::make_pair(index, SdoSubIndex{sub, bytes, read_only, {}});
}

// Groups rows by Index. A new index is appended, so indexes keep the order in which they first
// appear. Because the read table is passed before the write table, an index found in both gets
// sub-indices with mixed read-only flags. Duplicate sub-indices are kept.
void read_sdo_table(pugi::xml_node table, bool read_only, std::vector<SdoIndex>& indexes)
{
    for (pugi::xml_node row : element_children(table)) {
        const auto entry = read_sdo_row(row, read_only);
        if (!entry) continue;
        auto found = std::find_if(indexes.begin(), indexes.end(),
                                  [&](const SdoIndex& record) { return record.Index == entry->first; });
        if (found == indexes.end()) found = indexes.insert(indexes.end(), SdoIndex{entry->first, {}});
        found->sub_indices.push_back(entry->second);
    }
}

// Writes the file and device header. The creation and modification stamps are the same `now`, and
// the PDO counts come from the vector sizes, at most 30 each.
void add_file_and_device_info(TextLines& lines, const CanopenEdsData& data, const LocalDateTime& now)
{
    const std::string time = eds_time(now);
    const std::string date = eds_date(now);
    lines.add("[FileInfo]")
        .add(std::string("FileName=") + kEdsProductFileName)
        .add("FileVersion=1")
        .add("FileRevision=0")
        .add("EDSVersion=4.0")
        .add(std::string("Description=") + kDescription)
        .add("CreationTime=" + time)
        .add("CreationDate=" + date)
        .add(std::string("CreatedBy=") + maker::Name)
        .add("ModificationTime=" + time)
        .add("ModificationDate=" + date)
        .add(std::string("ModifiedBy=") + maker::Name)
        .blank();
    lines.add("[DeviceInfo]")
        .add(std::string("VendorName=") + maker::Name)
        .add("VendorNumber=0x00")
        .add(std::string("ProductName=") + kDescription)
        .add(std::string("ProductNumber=") + kProductNumber)
        .add("RevisionNumber=0x0")
        .add(std::string("OrderCode=") + kOrderCode);
    for (const char* rate : {"10=1", "20=1", "50=1", "125=1", "250=1", "500=1", "800=0", "1000=1"})
        lines.add(std::string("BaudRate_") + rate);
    lines.add("DynamicChannelsSupported=0")
        .add("GroupMessaging=0")
        .add("LSS_Supported=0")
        .add("Granularity=0")
        .add("SimpleBootUpSlave=1")
        .add("SimpleBootUpMaster=0")
        .add("NrOfRXPDO=" + std::to_string(data.receive.size()))
        .add("NrOfTXPDO=" + std::to_string(data.transmit.size()))
        .blank();
    lines.add("[Comments]").add("Lines=0").blank().add("[DummyUsage]");
    for (int n = 1; n <= 7; ++n)
        lines.add("Dummy000" + std::to_string(n) + "=0");
    lines.blank();
}

void add_object_lists(TextLines& lines, const CanopenEdsData& data)
{
    const std::size_t rx = data.receive.size();
    const std::size_t tx = data.transmit.size();
    lines.add("[MandatoryObjects]").add("SupportedObjects=3").add("1=0x1000").add("2=0x1001").add("3=0x1018").blank();
    // The count is the 8 fixed objects listed below plus three objects per receive PDO and three
    // per transmit PDO. For example, 2 receive and 1 transmit PDOs give 3*2+3*1+8 = 17.
    lines.add("[OptionalObjects]").add("SupportedObjects=" + std::to_string(3 * rx + 3 * tx + 8));
    int number = 1;
    for (const char* object : {"1005", "1006", "1008", "1014", "1016", "1017", "1029", "1280"})
        lines.add(std::to_string(number++) + "=0x" + object);
    // Shares `number` with the fixed list, so the entries keep counting on from 9 without a gap,
    // in the order in which the ranges are added.
    const auto add_range = [&](std::uint32_t base, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            lines.add(std::to_string(number++) + "=0x" + hex4(base + static_cast<std::uint32_t>(i)));
    };
    add_range(0x1400, rx);
    add_range(0x1600, rx);
    add_range(0x1800, tx);
    add_range(0x1A00, tx);
    add_range(0x7000, rx);
    add_range(0x7050, tx);
    lines.blank();
    // Lists every SDO index, including one without sub-indices, even though
    // add_manufacturer_objects writes no block for such an index.
    lines.add("[ManufacturerObjects]").add("SupportedObjects=" + std::to_string(data.sdo_indexes.size()));
    for (std::size_t k = 0; k < data.sdo_indexes.size(); ++k)
        lines.add(std::to_string(k + 1) + "=0x" + hex4(static_cast<std::uint32_t>(data.sdo_indexes[k].Index)));
    lines.blank();
}

void add_fixed_objects(TextLines& lines)
{
    // The objects whose contents do not depend on the project. An empty default value, as in the
    // 1018 and 1280 sub-objects, leaves DefaultValue out of the block.
    add_entry(lines, {"1000", "Device Type", "0x07", "0x0007", "const", "0x000101A4"});
    add_entry(lines, {"1001", "Error Register", "0x07", "0x0005", "ro", "0x00"});
    add_entry(lines, {"1005", "COB-ID SYNC", "0x07", "0x0007", "rw", "0x80000080"});
    add_entry(lines, {"1006", "Communication Cycle Period", "0x07", "0x0007", "rw", "0x00000000"});
    add_entry(lines, {"1008", "Manufacturer Device Name", "0x07", "0x0009", "const", "s1"});
    add_entry(lines, {"1014", "COB-ID EMCY", "0x07", "0x0007", "ro", "$NODEID+0x80"});
    add_record(lines, "1016", 3, "Heartbeat Consumer Entries", "0x08");
    add_entry(lines, {"1016sub0", "Number of Entries", "0x07", "0x0005", "ro", "0x02"});
    add_entry(lines, {"1016sub1", "Consumer Heartbeat Time 1", "0x07", "0x0007", "rw", "0x00000000"});
    add_entry(lines, {"1016sub2", "Consumer Heartbeat Time 2", "0x07", "0x0007", "rw", "0x00000000"});
    add_entry(lines, {"1017", "Producer Heartbeat Time", "0x07", "0x0006", "rw", "0x000003E8"});
    add_record(lines, "1018", 5, "Identity Object", "0x09");
    add_entry(lines, {"1018sub0", "number of entries", "0x07", "0x0005", "ro", "0x4"});
    add_entry(lines, {"1018sub1", "Vendor Id", "0x07", "0x0007", "ro", ""});
    add_entry(lines, {"1018sub2", "Product Code", "0x07", "0x0007", "ro", ""});
    add_entry(lines, {"1018sub3", "Revision number", "0x07", "0x0007", "ro", ""});
    add_entry(lines, {"1018sub4", "Serial number", "0x07", "0x0007", "ro", ""});
    add_record(lines, "1029", 2, "Error Behaviour", "0x08");
    add_entry(lines, {"1029sub0", "Number of Entries", "0x07", "0x0005", "ro", "1"});
    add_entry(lines, {"1029sub1", "Communication Error", "0x07", "0x0005", "rw", "0x0"});
    add_record(lines, "1280", 4, "Client SDO Parameter 1", "0x09");
    add_entry(lines, {"1280sub0", "Number of Entries", "0x07", "0x0005", "ro", "0x03"});
    add_entry(lines, {"1280sub1", "COB-ID Client -> Server", "0x07", "0x0007", "rw", ""});
    add_entry(lines, {"1280sub2", "COB-ID Server -> Client", "0x07", "0x0007", "rw", ""});
    add_entry(lines, {"1280sub3", "Node ID of the SDO Server", "0x07", "0x0005", "rw", ""}, false);
}

// Writes one communication record per PDO at base+i, numbered from 1 in its name. The COB-ID goes
// out as eight hex digits of the stored int32.
void add_communication_parameters(TextLines& lines, const std::vector<Pdo>& pdos, std::uint32_t base, const char* name)
{
    for (std::size_t i = 0; i < pdos.size(); ++i) {
        const std::string s = hex4(base + static_cast<std::uint32_t>(i));
        add_record(lines, s, 4, std::string(name) + std::to_string(i + 1), "0x09");
        add_entry(lines, {s + "sub0", "Number of Entries", "0x07", "0x0005", "ro", "0x03"});
        add_entry(lines, {s + "sub1", "COB-ID", "0x07", "0x0007", "rw",
                          "0x" + hex_upper(static_cast<std::uint32_t>(pdos[i].cob_id), 8)});
        add_entry(lines, {s + "sub2", "Transmission Type", "0x07", "0x0005", "rw", "0xFE"});
        add_entry(lines, {s + "sub3", "Inhibit Time", "0x07", "0x0006", "rw", "0x0"});
    }
}

// Writes one mapping record per PDO at base+i, with dimension+1 sub-objects. Each mapping entry
// packs the application object index, the sub-index and a length of 0x08 bits, so each entry maps
// one byte. For example, receive PDO 0, entry 3 becomes 0x70000308. `numbered` adds the PDO number
// to the name; transmit uses it and receive does not.
void add_mapping_parameters(TextLines& lines, const std::vector<Pdo>& pdos, std::uint32_t base,
                            std::uint32_t mapped_base, bool numbered, const char* name)
{
    for (std::size_t i = 0; i < pdos.size(); ++i) {
        const std::string s = hex4(base + static_cast<std::uint32_t>(i));
        const int d = pdos[i].dimension;
        add_record(lines, s, d + 1, numbered ? std::string(name) + std::to_string(i + 1) : std::string(name), "0x09");
        add_entry(lines, {s + "sub0", "Number of Entries", "0x07", "0x0005", "ro",
                          "0x" + hex_upper(static_cast<std::uint32_t>(d), 2)});
        const std::string mapped = hex4(mapped_base + static_cast<std::uint32_t>(i));
        for (int j = 1; j <= d; ++j)
            add_entry(lines, {s + "sub" + std::to_string(j), "Mapping Entry " + std::to_string(j), "0x07", "0x0007",
                              "ro", "0x" + mapped + hex_upper(static_cast<std::uint32_t>(j), 2) + "08"});
    }
}

// Writes the record that holds the mapped bytes of each PDO at base+i. The number of entries is
// the PDO's dimension, and each byte is an 8-bit variable with PDO mapping on. variable_names must
// hold at least as many names as there are PDOs, and read_pdos caps the PDOs at 30.
void add_application_objects(TextLines& lines, const std::vector<Pdo>& pdos, std::uint32_t base, const char* name,
                             const char* count_access, const char* const* variable_names, const char* access)
{
    for (std::size_t i = 0; i < pdos.size(); ++i) {
        const std::string s = hex4(base + static_cast<std::uint32_t>(i));
        const int d = pdos[i].dimension;
        add_record(lines, s, d + 1, name + std::to_string(i + 1), "0x08");
        add_entry(lines, {s + "sub0", "Number of Entries", "0x07", "0x0005", count_access,
                          "0x" + hex_upper(static_cast<std::uint32_t>(d), 2)});
        for (int j = 1; j <= d; ++j)
            add_entry(lines, {s + "sub" + std::to_string(j), variable_names[i] + std::to_string(j), "0x07", "0x0005",
                              access, "0x00", "1"});
    }
}

void add_manufacturer_objects(TextLines& lines, const std::vector<SdoIndex>& indexes)
{
    for (const SdoIndex& record : indexes) {
        if (record.sub_indices.empty()) continue;
        const std::string s = hex4(static_cast<std::uint32_t>(record.Index));
        // Relies on read_eds_data having sorted the sub-indices, so the front holds the smallest
        // and the back the largest.
        const int smallest = record.sub_indices.front().Sub;
        const int largest = record.sub_indices.back().Sub;
        // When the file has no sub-index 0, a generated sub0 holding the largest sub-index is
        // counted as well. For example, subs {1,2,5} give SubNumber 4 and a sub0 value of 0x05.
        const int count = static_cast<int>(record.sub_indices.size()) + (smallest != 0 ? 1 : 0);
        add_record(lines, s, count, "App Vars", "0x9");
        if (smallest != 0)
            add_entry(lines, {s + "sub0", "Largest Sub-Index supported", "0x7", "0x0005", "ro",
                              "0x" + hex_upper(static_cast<std::uint32_t>(largest), 2)});
        for (const SdoSubIndex& sub : record.sub_indices) {
            lines.add("[" + s + "sub" + std::to_string(sub.Sub) + "]")
                .add("ParameterName=Application Variable")
                .add("ObjectType=0x7");
            // NByte 1 selects an 8-bit type and 2 selects a 16-bit type. Any other value,
            // including 0, selects the 32-bit type.
            if (sub.Quantity == 1) {
                lines.add("DataType=0x0005").add("LowLimit=0x00").add("HighLimit=0xFF").add("DefaultValue=0x00");
            } else if (sub.Quantity == 2) {
                lines.add("DataType=0x0006").add("LowLimit=0x0000").add("HighLimit=0xFFFF").add("DefaultValue=0x0000");
            } else {
                lines.add("DataType=0x0007")
                    .add("LowLimit=0x00000000")
                    .add("HighLimit=0xFFFFFFFF")
                    .add("DefaultValue=0x00000000");
            }
            lines.add(sub.Readonly ? "AccessType=ro" : "AccessType=rw").add("PDOMapping=0").blank();
        }
    }
}

} // namespace

// Clears `data` first, so a failed load returns what was read before it. A missing file leaves its
// lists empty and is not an error.
Status read_eds_data(const ProjectFiles& files, CanopenEdsData& data)
{
    data = {};
    xml::Document pdo;
    if (Status status = load_project_file(files.canopen_pdo_file, pdo); !status) return status;
    if (!pdo.missing()) {
        data.receive = read_pdos(pdo.root().child("Receive_PDO"));
        data.transmit = read_pdos(pdo.root().child("Transmit_PDO"));
    }
    xml::Document sdo;
    if (Status status = load_project_file(files.canopen_sdo_server_file, sdo); !status) return status;
    if (!sdo.missing()) {
        read_sdo_table(sdo.root().child("SDO_Read"), true, data.sdo_indexes);
        read_sdo_table(sdo.root().child("SDO_Write"), false, data.sdo_indexes);
    }
    // Stable: equal sub-indices keep their file order.
    for (SdoIndex& record : data.sdo_indexes)
        std::stable_sort(record.sub_indices.begin(), record.sub_indices.end(),
                         [](const SdoSubIndex& a, const SdoSubIndex& b) { return a.Sub < b.Sub; });
    return Status::success();
}

std::string eds_date(const LocalDateTime& now)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", now.month, now.day, now.year);
    return buffer;
}

std::string eds_time(const LocalDateTime& now)
{
    // Hours above 12 become PM, for example 15:07 gives "03:07PM". Hours 0 to 11 stay AM with
    // their 24-hour value.
    int hour = now.hour;
    const char* half = "AM";
    if (hour > 12) {
        hour -= 12;
        half = "PM";
    } else if (hour == 12 && now.minute != 0) {
        hour = 0;
        half = "PM";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d%s", hour, now.minute, half);
    return buffer;
}

// The sections must be added in this order, because the object lists near the top name the same
// indexes that the later records define.
std::string eds_text(const CanopenEdsData& data, const LocalDateTime& now)
{
    TextLines lines;
    add_file_and_device_info(lines, data, now);
    add_object_lists(lines, data);
    add_fixed_objects(lines);
    add_communication_parameters(lines, data.receive, 0x1400, "Receive PDO Communication Parameter ");
    add_mapping_parameters(lines, data.receive, 0x1600, 0x7000, false, "Receive PDO Mapping Parameter");
    add_communication_parameters(lines, data.transmit, 0x1800, "Transmit PDO Communication Parameter ");
    add_mapping_parameters(lines, data.transmit, 0x1A00, 0x7050, true, "Transmit PDO Mapping Parameter ");
    add_application_objects(lines, data.receive, 0x7000, "RPDO", "ro", kReceiveNames, "rww");
    add_application_objects(lines, data.transmit, 0x7050, "TPDO", "rw", kTransmitNames, "rwr");
    add_manufacturer_objects(lines, data.sdo_indexes);
    lines.blank();
    return lines.joined();
}

// A read failure returns its status with empty text.
GeneratedFile make_canopen_eds(const ProjectFiles& files, const LocalDateTime& now)
{
    CanopenEdsData data;
    if (Status status = read_eds_data(files, data); !status) return {status, {}};
    return {Status::success(), eds_text(data, now)};
}

} // namespace mirvane::generators
