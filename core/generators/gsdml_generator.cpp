/*
 * Builds the PROFINET GSDML device description from two project files. read_gsdml_data takes the
 * station name from ParGen.xml and one input and output size pair per row of the rules file.
 * gsdml_text turns that data into XML text by calling the section writers in document order, each
 * appending lines to one shared TextLines. The header leaves elements open that gsdml_text closes
 * at the end. Module and text identifiers such as IDM_j and IDT_NAME_Mj are built the same way in
 * several writers, so references in the file resolve only while those writers stay in step; the
 * file name helpers join a fixed prefix, an optional user part and the date.
 */
#include "core/generators/gsdml_generator.h"

#include "core/base/atomic_file.h"
#include "core/base/parse_int.h"
#include "core/base/portable_name.h"
#include "core/base/text_codec.h"
#include "core/base/xml_text.h"
#include "core/generators/maker_identity.h"

#include <cstdio>

namespace mirvane::generators {
namespace {

// Adds no escaping, so callers pass only identifiers built in this file or text already passed
// through attribute_value.
std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Attribute value text: markup characters and every non-ASCII or control
// character written as a character reference, so the file stays plain ASCII
// and reads the same under its declared encoding and as UTF-8.
std::string attribute_value(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        std::uint32_t code = byte;
        std::size_t length = 1;
        // Decodes one UTF-8 sequence: the lead byte gives the length and its own payload bits, and
        // each following byte adds six bits. For "é" (C3 A9): length 2, code = 0xC3 & 0x1F = 0x03,
        // then (0x03 << 6) | (0xA9 & 0x3F) = 0xE9, written as "&#xE9;".
        if (byte >= 0x80) {
            // Any byte from 0x80 up to below 0xE0, a stray continuation byte included, is taken as
            // the start of a two-byte sequence.
            length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            code = byte & (length == 4 ? 0x07u : length == 3 ? 0x0Fu : 0x1Fu);
            // A sequence cut off by the end of the string is decoded from the bytes present; the
            // index then moves past the end and the outer loop stops.
            for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        // Printable ASCII other than the four markup characters is copied as it is; anything else,
        // such as a tab (0x09) or '&' (0x26, giving "&#x26;"), becomes a hexadecimal character
        // reference.
        const bool plain = code >= 0x20 && code < 0x80 && code != '&' && code != '<' && code != '>' && code != '"';
        out += plain ? std::string(1, static_cast<char>(code)) : "&#x" + hex_upper(code, 1) + ";";
        i += length;
    }
    return out;
}

std::string text_entry(const std::string& id, const std::string& value)
{
    // Five tabs place the entry inside PrimaryLanguage; id and value go in unescaped, so both must
    // be plain ASCII with no markup or quote characters.
    return "\t\t\t\t\t<Text TextId=" + quoted(id) + " Value=" + quoted(value) + "/>";
}

void add_header(TextLines& lines)
{
    // Leaves ProfileBody and ApplicationProcess open; gsdml_text closes them after every other
    // section, so this must be the first writer called. The maker constants are inserted without
    // escaping.
    lines.add("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>")
        .add("<!--A fieldbus integration example.-->")
        .add("<ISO15745Profile xmlns=\"http://www.profibus.com/GSDML/2003/11/DeviceProfile\" "
             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
             "xsi:schemaLocation=\"http://www.profibus.com/GSDML/2003/11/DeviceProfile "
             "..\\xsd\\GSDML-DeviceProfile-v2.31.xsd\">")
        .add("\t<ProfileHeader>")
        .add("\t\t<ProfileIdentification>PROFINET Device Profile</ProfileIdentification>")
        .add("\t\t<ProfileRevision>1.00</ProfileRevision>")
        .add("\t\t<ProfileName>Device Profile for PROFINET Devices</ProfileName>")
        .add("\t\t<ProfileSource>PROFIBUS Nutzerorganisation e. V. (PNO)</ProfileSource>")
        .add("\t\t<ProfileClassID>Device</ProfileClassID>")
        .add("\t\t<ISO15745Reference>")
        .add("\t\t\t<ISO15745Part>4</ISO15745Part>")
        .add("\t\t\t<ISO15745Edition>1</ISO15745Edition>")
        .add("\t\t\t<ProfileTechnology>GSDML</ProfileTechnology>")
        .add("\t\t</ISO15745Reference>")
        .add("\t</ProfileHeader>")
        .add("\t<ProfileBody>")
        .add(std::string("\t\t<DeviceIdentity VendorID=\"") + maker::kGsdmlVendorId + "\" DeviceID=\"" +
             maker::kGsdmlDeviceId + "\">")
        .add("\t\t\t<InfoText TextId=\"IDT_INFO_Device\"/>")
        .add(std::string("\t\t\t<VendorName Value=\"") + maker::Name + "\"/>")
        .add("\t\t</DeviceIdentity>")
        .add("\t\t<DeviceFunction>")
        .add("\t\t\t<Family MainFamily=\"Gateway\" ProductFamily=\"HD40377\"/>")
        .add("\t\t</DeviceFunction>")
        .add("\t\t<ApplicationProcess>");
}

void add_access_point(TextLines& lines, const GsdmlData& data)
{
    // Escaped once here and used for both ImplementationType and DNS_CompatibleName.
    const std::string station = attribute_value(data.station_name);
    lines.add("\t\t\t<DeviceAccessPointList>")
        .add("\t\t\t\t<DeviceAccessPointItem PNIO_Version=\"V2.3\" RequiredSchemaVersion=\"V2.25\" ID=\"IDD_1\" "
             "PhysicalSlots=\"0..127\" ModuleIdentNumber=\"0x00000001\" MinDeviceInterval=\"64\" "
             "ImplementationType=" +
             quoted(station) + " DNS_CompatibleName=" + quoted(station) +
             " FixedInSlots=\"0\" ObjectUUID_LocalIndex=\"1\" MultipleWriteSupported=\"true\" "
             "MaxSupportedRecordSize=\"8192\" ParameterizationSpeedupSupported=\"true\" PowerOnToCommReady=\"350\" "
             "DeviceAccessSupported=\"true\" CheckDeviceID_Allowed=\"false\" NameOfStationNotTransferable=\"true\">")
        .add("\t\t\t\t\t<ModuleInfo>")
        .add("\t\t\t\t\t\t<Name TextId=\"IDT_NAME_DAP1\"/>")
        .add("\t\t\t\t\t\t<InfoText TextId=\"IDT_INFO_DAP1\"/>")
        .add(std::string("\t\t\t\t\t\t<VendorName Value=\"") + maker::Name + "\"/>")
        .add("\t\t\t\t\t\t<OrderNumber Value=\"HD40377-A1\"/>")
        .add("\t\t\t\t\t</ModuleInfo>")
        .add("\t\t\t\t\t<SubslotList>")
        .add("\t\t\t\t\t\t<SubslotItem SubslotNumber=\"1\" TextId=\"IDT_SUBSLOT_1\"/>")
        .add("\t\t\t\t\t\t<SubslotItem SubslotNumber=\"32768\" TextId=\"IDT_SUBSLOT_Interface\"/>")
        .add("\t\t\t\t\t\t<SubslotItem SubslotNumber=\"32769\" TextId=\"IDT_SUBSLOT_Port1\"/>")
        .add("\t\t\t\t\t\t<SubslotItem SubslotNumber=\"32770\" TextId=\"IDT_SUBSLOT_Port2\"/>")
        .add("\t\t\t\t\t</SubslotList>")
        .add("\t\t\t\t\t<IOConfigData MaxInputLength=\"1440\" MaxOutputLength=\"1440\" MaxDataLength=\"2880\"/>")
        .add("\t\t\t\t\t<UseableModules>");
    // One reference per module, with module j allowed only in slot j and targeting IDM_j, the
    // ModuleItem ID that add_module writes. Three modules give IDM_1..IDM_3 in slots 1..3; with
    // none, UseableModules is left empty.
    for (int j = 1; j <= data.module_count; ++j)
        lines.add("\t\t\t\t\t\t<ModuleItemRef ModuleItemTarget=\"IDM_" + std::to_string(j) + "\" FixedInSlots=\"" +
                  std::to_string(j) + "\"/>");
    lines.add("\t\t\t\t\t</UseableModules>")
        .add("\t\t\t\t\t<VirtualSubmoduleList>")
        .add("\t\t\t\t\t\t<VirtualSubmoduleItem ID=\"IDS_V1\" SubmoduleIdentNumber=\"0x00000000\">")
        .add("\t\t\t\t\t\t\t<IOData IOPS_Length=\"1\" IOCS_Length=\"1\"/>")
        .add("\t\t\t\t\t\t\t<ModuleInfo>")
        .add("\t\t\t\t\t\t\t\t<Name TextId=\"IDT_NAME_VS1\"/>")
        .add("\t\t\t\t\t\t\t\t<InfoText TextId=\"IDT_INFO_VS1\"/>")
        .add("\t\t\t\t\t\t\t</ModuleInfo>")
        .add("\t\t\t\t\t\t</VirtualSubmoduleItem>")
        .add("\t\t\t\t\t</VirtualSubmoduleList>")
        .add("\t\t\t\t\t<SystemDefinedSubmoduleList>")
        .add("\t\t\t\t\t\t<InterfaceSubmoduleItem ID=\"IDS_I\" SubmoduleIdentNumber=\"0x00000001\" "
             "SubslotNumber=\"32768\" TextId=\"IDT_NAME_IS\" SupportedRT_Classes=\"RT_CLASS_1\" "
             "SupportedProtocols=\"SNMP;LLDP\" SupportedMibs=\"MIB2\">")
        .add("\t\t\t\t\t\t\t<ApplicationRelations>")
        .add("\t\t\t\t\t\t\t\t<TimingProperties SendClock=\"32\" ReductionRatio=\"1 2 4 8 16 32 64 128 256 512\"/>")
        .add("\t\t\t\t\t\t\t</ApplicationRelations>")
        .add("\t\t\t\t\t\t</InterfaceSubmoduleItem>");
    // Port p goes to subslot 32768 + p, so ports 1 and 2 land on 32769 and 32770, the subslots
    // declared in SubslotList above.
    for (int port = 1; port <= 2; ++port) {
        const std::string p = std::to_string(port);
        lines.add("\t\t\t\t\t\t<PortSubmoduleItem ID=\"IDS_P" + p +
                  "\" SubmoduleIdentNumber=\"0x00000002\" SubslotNumber=\"" + std::to_string(32768 + port) +
                  "\" TextId=\"IDT_NAME_PS" + p + "\" MaxPortRxDelay=\"350\" MaxPortTxDelay=\"160\"/>");
    }
    // The FieldbusIntegrationSlots element is written inside an XML comment, so the access point
    // declares no slot clusters.
    lines.add("\t\t\t\t\t</SystemDefinedSubmoduleList>")
        .add("\t\t\t\t\t<!--This element tells the engineering tool that the access point supports fieldbus "
             "integration (slot clusters).-->")
        .add("\t\t\t\t\t<!--<FieldbusIntegrationSlots MaxSupported=\"127\" Range=\"100..9999\"/>-->")
        .add("\t\t\t\t</DeviceAccessPointItem>")
        .add("\t\t\t</DeviceAccessPointList>");
}

void add_data_item(TextLines& lines, const char* direction, int length, const char* text_id)
{
    // A direction with zero or a negative byte count gets no element at all. A module with input 4
    // and output 0 carries only an Input block.
    if (length <= 0) return;
    lines.add(std::string("\t\t\t\t\t\t\t\t<") + direction + ">")
        .add("\t\t\t\t\t\t\t\t\t<DataItem DataType=\"OctetString\" Length=\"" + std::to_string(length) +
             "\" TextId=\"" + text_id + "\"/>")
        .add(std::string("\t\t\t\t\t\t\t\t</") + direction + ">");
}

void add_module(TextLines& lines, int j, const GsdmlModuleSize& size)
{
    // The same id names both the ModuleItem and its single VirtualSubmoduleItem. add_text_list
    // writes texts for exactly these name, info, channel and base identifiers.
    const std::string id = "IDM_" + std::to_string(j);
    const std::string name = "IDT_NAME_M" + std::to_string(j);
    const std::string info = "IDT_INFO_M" + std::to_string(j);
    const std::string channel = name + "_IDT_REF_channel";
    const std::string base = name + "_Base_Parameters";
    // The submodule ident number is j as eight hexadecimal digits, so module 10 gets 0x0000000A.
    // The parameter refers to IDV_reaction_to_cpu_stop, whose assignments give the contents 0, 1
    // and 2 that AllowedValues 0..2 admits.
    lines.add("\t\t\t\t<ModuleItem ID=" + quoted(id) + " ModuleIdentNumber=\"0x00000002\">")
        .add("\t\t\t\t\t<ModuleInfo>")
        .add("\t\t\t\t\t\t<Name TextId=" + quoted(name) + "/>")
        .add("\t\t\t\t\t\t<InfoText TextId=" + quoted(info) + "/>")
        .add("\t\t\t\t\t\t<OrderNumber Value=\"12345-0040-M\"/>")
        .add("\t\t\t\t\t</ModuleInfo>")
        .add("\t\t\t\t\t<VirtualSubmoduleList>")
        .add("\t\t\t\t\t\t<VirtualSubmoduleItem ID=" + quoted(id) + " SubmoduleIdentNumber=\"0x" +
             hex_upper(static_cast<std::uint32_t>(j), 8) + "\">")
        .add("\t\t\t\t\t\t\t<IOData IOPS_Length=\"1\" IOCS_Length=\"1\">");
    add_data_item(lines, "Input", size.input, "IDT_Input_1");
    add_data_item(lines, "Output", size.output, "IDT_Output_1");
    lines.add("\t\t\t\t\t\t\t</IOData>")
        .add("\t\t\t\t\t\t\t<RecordDataList>")
        .add("\t\t\t\t\t\t\t\t<ParameterRecordDataItem Index=\"128\" Length=\"2\">")
        .add("\t\t\t\t\t\t\t\t\t<Name TextId=" + quoted(channel) + "/>")
        .add("\t\t\t\t\t\t\t\t\t<Const ByteOffset=\"0\" Data=\"0x00,0x00\"/>")
        .add("\t\t\t\t\t\t\t\t\t<Ref TextId=\"IDT_REF_reaction_to_cpu_stop\" ID=\"IDT_REF_reaction_to_cpu_stop\" "
             "Visible=\"true\" DataType=\"BitArea\" ByteOffset=\"0\" BitOffset=\"0\" BitLength=\"2\" "
             "DefaultValue=\"2\" AllowedValues=\"0..2\" ValueItemTarget=\"IDV_reaction_to_cpu_stop\"/>")
        .add("\t\t\t\t\t\t\t\t\t<MenuList>")
        .add("\t\t\t\t\t\t\t\t\t\t<MenuItem ID=" + quoted(channel) + ">")
        .add("\t\t\t\t\t\t\t\t\t\t\t<Name TextId=" + quoted(channel) + "/>")
        .add("\t\t\t\t\t\t\t\t\t\t\t<MenuRef MenuTarget=" + quoted(base) + "/>")
        .add("\t\t\t\t\t\t\t\t\t\t</MenuItem>")
        .add("\t\t\t\t\t\t\t\t\t\t<MenuItem ID=" + quoted(base) + ">")
        .add("\t\t\t\t\t\t\t\t\t\t\t<Name TextId=" + quoted(base) + "/>")
        .add("\t\t\t\t\t\t\t\t\t\t\t<ParameterRef ParameterTarget=\"IDT_REF_reaction_to_cpu_stop\"/>")
        .add("\t\t\t\t\t\t\t\t\t\t</MenuItem>")
        .add("\t\t\t\t\t\t\t\t\t</MenuList>")
        .add("\t\t\t\t\t\t\t\t</ParameterRecordDataItem>")
        .add("\t\t\t\t\t\t\t</RecordDataList>")
        .add("\t\t\t\t\t\t\t<ModuleInfo>")
        .add("\t\t\t\t\t\t\t\t<Name TextId=" + quoted(name) + "/>")
        .add("\t\t\t\t\t\t\t\t<InfoText TextId=" + quoted(info) + "/>")
        .add("\t\t\t\t\t\t\t</ModuleInfo>")
        .add("\t\t\t\t\t\t</VirtualSubmoduleItem>")
        .add("\t\t\t\t\t</VirtualSubmoduleList>")
        .add("\t\t\t\t</ModuleItem>");
}

void add_value_and_category_lists(TextLines& lines)
{
    // The ValueItem ID is the ValueItemTarget of every module's parameter. Each Assign TextId,
    // like the category texts, gets its text from the tables in add_text_list.
    lines.add("\t\t\t<ValueList>")
        .add("\t\t\t\t<ValueItem ID=\"IDV_reaction_to_cpu_stop\">")
        .add("\t\t\t\t\t<Assignments>")
        .add("\t\t\t\t\t\t<Assign TextId=\"IDT_ASSIGN_do_set_substitude_values\" Content=\"0\"/>")
        .add("\t\t\t\t\t\t<Assign TextId=\"IDT_ASSIGN_do_values_will_hold\" Content=\"1\"/>")
        .add("\t\t\t\t\t\t<Assign TextId=\"IDT_ASSIGN_do_continue_counting\" Content=\"2\"/>")
        .add("\t\t\t\t\t</Assignments>")
        .add("\t\t\t\t</ValueItem>")
        .add("\t\t\t</ValueList>")
        .add("\t\t\t<CategoryList>")
        .add("\t\t\t\t<CategoryItem ID=\"IDC_DI\" TextId=\"IDT_CATEGORY_DI\">")
        .add("\t\t\t\t\t<InfoText TextId=\"IDT_INFO_DI\"/>")
        .add("\t\t\t\t</CategoryItem>")
        .add("\t\t\t\t<CategoryItem ID=\"IDC_DO\" TextId=\"IDT_CATEGORY_DO\">")
        .add("\t\t\t\t\t<InfoText TextId=\"IDT_INFO_DO\"/>")
        .add("\t\t\t\t</CategoryItem>")
        .add("\t\t\t</CategoryList>");
}

void add_text_list(TextLines& lines, int module_count)
{
    // Texts for the identifiers used by the header, access point and its submodules. They are
    // written unescaped through text_entry, so entries must stay plain ASCII.
    static constexpr const char* head[][2] = {
        {"IDT_INFO_Device", "Talvenor Gateways"},
        {"IDT_NAME_DAP1", "VavuzoduDOZurada"},
        {"IDT_INFO_DAP1", "EthernetIP Adapter"},
        {"IDT_SUBSLOT_1", "Subslot 1"},
        {"IDT_SUBSLOT_Interface", "Interface"},
        {"IDT_SUBSLOT_Port1", "Port 1"},
        {"IDT_SUBSLOT_Port2", "Port 2"},
        {"IDT_RECORD_NAME_Head", "Parameters of head module"},
        {"IDT_REF_Power", "Percent power"},
        {"IDT_NAME_VS1", "Submodule V1"},
        {"IDT_INFO_VS1", "Description of submodule V1"},
        {"IDT_NAME_IS", "I"},
        {"IDT_NAME_PS1", "P1"},
        {"IDT_NAME_PS2", "P2"},
    };
    // Texts written after the per-module ones, covering the data items, categories and the
    // parameter reference shared by every module.
    static constexpr const char* tail[][2] = {
        {"IDT_NAME_FAP", "FAP for VavuzoduDOZurada"},
        {"IDT_INFO_FAP", "Description of FAP for VavuzoduDOZurada"},
        {"IDT_RECORD_NAME_SlotCluster", "Parameters of the FAP"},
        {"IDT_REF_SlotClusterBegin", "Beginning of slot cluster"},
        {"IDT_NAME_M_PB1", "VavuzoduDOZurada "},
        {"IDT_INFO_M_PB1", "Description of VavuzoduDOZurada"},
        {"IDT_NAME_S_PB1", "Module of a VavuzoduDOZurada"},
        {"IDT_INFO_S_PB1", "Description of module of a VavuzoduDOZurada"},
        {"IDT_PB_Input", "Digital input VavuzoduDOZurada"},
        {"IDT_PB_InputBit0", "Digital input bit VavuzoduDOZurada"},
        {"IDT_NAME_S1", "Submodule 1"},
        {"IDT_INFO_S1", "Description of submodule 1"},
        {"IDT_Input_1", "Input byte"},
        {"IDT_Output_1", "Output word"},
        {"IDT_CATEGORY_DI", "Digital Input"},
        {"IDT_INFO_DI", "Description of digital input"},
        {"IDT_CATEGORY_DO", "Digital output"},
        {"IDT_INFO_DO", "Description of digital output"},
        {"IDT_REF_reaction_to_cpu_stop", "Reaction to CPU STOP"},
    };
    static constexpr const char* assignments[][2] = {
        {"IDT_ASSIGN_do_set_substitude_values", "Output substitute value"},
        {"IDT_ASSIGN_do_values_will_hold", "Keep last value"},
        {"IDT_ASSIGN_do_continue_counting", "Continue operation"},
    };
    // Order inside the list: head texts, four texts per module, tail texts, then the assignment
    // texts.
    lines.add("\t\t\t<ExternalTextList>").add("\t\t\t\t<PrimaryLanguage>");
    for (const auto& entry : head)
        lines.add(text_entry(entry[0], entry[1]));
    // Builds the same four identifiers as add_module for module j. Module 2 gets IDT_NAME_M2,
    // IDT_INFO_M2, IDT_NAME_M2_IDT_REF_channel and IDT_NAME_M2_Base_Parameters.
    for (int j = 1; j <= module_count; ++j) {
        const std::string name = "IDT_NAME_M" + std::to_string(j);
        lines.add(text_entry(name, "Module"))
            .add(text_entry("IDT_INFO_M" + std::to_string(j), "device EthernetIPSlave" + std::to_string(j)))
            .add(text_entry(name + "_IDT_REF_channel", "Canale x"))
            .add(text_entry(name + "_Base_Parameters", "Base Parameters"));
    }
    for (const auto& entry : tail)
        lines.add(text_entry(entry[0], entry[1]));
    // The assignment texts put the Value attribute before TextId, unlike text_entry; attribute
    // order does not change what the XML means.
    for (const auto& entry : assignments)
        lines.add(std::string("\t\t\t\t\t<Text Value=\"") + entry[1] + "\" TextId=\"" + entry[0] + "\"/>");
    lines.add("\t\t\t\t</PrimaryLanguage>").add("\t\t\t</ExternalTextList>");
}

} // namespace

Status read_gsdml_data(const ProjectFiles& files, GsdmlData& data)
{
    // Cleared first so no values from an earlier call carry over; a failure on the rules file
    // still leaves the station name already read in data.
    data = {};
    xml::Document pargen;
    // A load error stops here. A file that is simply absent is not an error and leaves the station
    // name empty, which later becomes "SERIAL".
    if (Status status = load_project_file(files.par_gen_file, pargen); !status) return status;
    if (!pargen.missing()) data.station_name = xml::child_text(pargen.root(), "PROFINET_NAME_STA");

    xml::Document rules;
    if (Status status = load_project_file(files.ethernetip_rules_file, rules); !status) return status;
    if (!rules.missing()) {
        // Every element child of the root counts as a module row, with no test of any enable
        // attribute. Rows after the tenth are ignored.
        for (pugi::xml_node row : element_children(rules.root())) {
            if (data.module_count == kMaxGsdmlModules) break;
            GsdmlModuleSize& size = data.module_sizes[static_cast<std::size_t>(data.module_count++)];
            // A missing or unparsable count becomes 0, and add_data_item then writes no data item
            // for that direction.
            size.input = parse_int_or(xml::attribute_text(row, "Num_Input"), 0);
            size.output = parse_int_or(xml::attribute_text(row, "Num_Output"), 0);
        }
    }
    // Only a name that is blank after trimming is replaced; a non-blank name keeps its surrounding
    // spaces. The default is set before the check below, so "SERIAL" passes it.
    if (trim(data.station_name).empty()) data.station_name = "SERIAL";
    // Written into an attribute: a control character or a byte that is not UTF-8 would make the file ill-formed.
    if (!xml::is_plain_text(data.station_name))
        return Status::failure("The GSDML file is not written: the station name \"" +
                               xml::shown_value(data.station_name) + "\" (PROFINET_NAME_STA in " +
                               path_text(files.par_gen_file.filename()) +
                               ") holds a control character or a byte that is not UTF-8.");
    return Status::success();
}

std::string gsdml_text(const GsdmlData& data)
{
    // Sections are appended in document order. add_header opens the elements closed on the last
    // line, so reordering the calls breaks the nesting.
    TextLines lines;
    add_header(lines);
    add_access_point(lines, data);
    lines.add("\t\t\t<ModuleList>").add("\t\t\t\t<!--The \"normal\" module carrying the FAP.-->");
    // Module j reads module_sizes[j - 1], so module_count must stay within 0..kMaxGsdmlModules, as
    // read_gsdml_data ensures.
    for (int j = 1; j <= data.module_count; ++j)
        add_module(lines, j, data.module_sizes[static_cast<std::size_t>(j - 1)]);
    lines.add("\t\t\t</ModuleList>");
    add_value_and_category_lists(lines);
    add_text_list(lines, data.module_count);
    lines.add("\t\t</ApplicationProcess>").add("\t</ProfileBody>").add("</ISO15745Profile>");
    return lines.joined();
}

GeneratedFile make_gsdml(const ProjectFiles& files)
{
    GsdmlData data;
    // On failure only the status is passed on, with empty text.
    if (Status status = read_gsdml_data(files, data); !status) return {status, {}};
    return {Status::success(), gsdml_text(data)};
}

std::string gsdml_fixed_part1()
{
    return "GSDML-V2.31-Talvenor-HD40377";
}

std::string gsdml_fixed_part2(const LocalDateTime& date)
{
    char buffer[32];
    // The year is unpadded while month and day are padded to two digits, so month 3 day 7 ends in
    // "0307.xml". Longer output is cut to fit the 32-byte buffer.
    std::snprintf(buffer, sizeof buffer, "-%d%02d%02d.xml", date.year, date.month, date.day);
    return buffer;
}

bool is_valid_gsdml_user_part(const std::string& user_part)
{
    // A blank user part is accepted because gsdml_file_name leaves it out of the name.
    return trim(user_part).empty() || is_portable_name(user_part);
}

std::string gsdml_file_name(const std::string& user_part, const LocalDateTime& date)
{
    // Blank part: prefix and date part only, with no underscore between them.
    if (trim(user_part).empty()) return gsdml_fixed_part1() + gsdml_fixed_part2(date);
    // front() is reached only for a non-blank, hence non-empty, string. The user part "_a" gives
    // the prefix, then "_a", then the date part, the same as "a".
    if (user_part.front() == '_') return gsdml_fixed_part1() + user_part + gsdml_fixed_part2(date);
    // A non-blank part is joined untrimmed, so any leading or trailing spaces stay in the file
    // name.
    return gsdml_fixed_part1() + "_" + user_part + gsdml_fixed_part2(date);
}

} // namespace mirvane::generators
