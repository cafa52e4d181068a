/*
 * Builds a PROFIBUS GSD text whose modules follow two byte lengths read from the project's
 * parameter XML. check_gsd_lengths limits the total module count, and the caller has to run it
 * before gsd_text, because gsd_text and its helpers do not check it themselves. gsd_text appends
 * fixed banner, text, parameter, keyword and baud-rate sections, and then the parts that depend on
 * the lengths. The lengths are cut into modules of up to 64 bytes, inputs first, numbered on into
 * the outputs. The joined text is converted to CP1252. gsd_file_name makes sure the chosen file
 * name ends in .gsd.
 */
#include "core/generators/gsd_generator.h"

#include "core/base/atomic_file.h"
#include "core/base/file_messages.h"
#include "core/base/parse_int.h"
#include "core/base/text_codec.h"
#include "core/generators/maker_identity.h"

#include <algorithm>
#include <cctype>

namespace mirvane::generators {
namespace {

constexpr int kModuleBytes = 64;
// A module's number goes into its identifier as two hexadecimal digits.
constexpr int kMaxModules = 255;
constexpr std::size_t kRuleWidth = 72; // width of the section rules and the banner frame
constexpr const char* kModel = "HD40388";
constexpr const char* kFunction = "RirerIzu/VE Rideru / ZEZEDORE Dadiv - Converter";

// Wraps the title between two 72-character rules and pads the heading with '=' to the same width.
// For example, "Supported baudrates" gives 26 characters plus 46 '='. A heading that is already 72
// characters or longer gets 4 '=' instead.
void add_section(TextLines& lines, const std::string& title)
{
    const std::string rule = ";" + std::string(kRuleWidth - 1, '=');
    std::string heading = ";==== " + title + " ";
    heading += std::string(kRuleWidth > heading.size() ? kRuleWidth - heading.size() : 4, '=');
    lines.add(rule).add(heading).add(rule);
}

// Pads the text to 70 characters and closes it with " *", so framed lines line up at 72. Longer
// text is not cut.
std::string framed(const std::string& text)
{
    std::string line = ";*  " + text;
    line.resize(std::max(line.size(), kRuleWidth - 2), ' ');
    return line + " *";
}

void add_banner(TextLines& lines)
{
    const std::string title = " VIRIVADI Derer / AVAV - Converter ";
    // The stars on either side of the title fill the line to 72 characters. When the count is odd,
    // the extra star goes on the right.
    const std::size_t stars = kRuleWidth - 1 - title.size();
    const std::string asterisks = ";" + std::string(kRuleWidth - 1, '*');
    const std::string rule = ";* " + std::string(kRuleWidth - 5, '=') + " *";
    lines.add(";")
        .add(";" + std::string(stars / 2, '*') + title + std::string(stars - stars / 2, '*'))
        .add(rule)
        .add(framed(""))
        .add(framed(std::string("Vendor:    ") + maker::Name))
        .add(framed(std::string("           ") + maker::Street))
        .add(framed(std::string("           ") + maker::Town))
        .add(framed(std::string("           ") + maker::Country))
        .add(framed(std::string("Telephone: ") + maker::Telephone))
        .add(framed(std::string("Fax:       ") + maker::Fax))
        .add(framed(std::string("E-mail:    ") + maker::Email))
        .add(framed(""))
        .add(rule)
        .add(framed(""))
        .add(framed(std::string("Function:  ") + kFunction))
        .add(framed(""))
        .add(framed(""))
        .add(framed(std::string("Order number: ") + kModel))
        .add(framed(""))
        .add(framed(""))
        .add(asterisks)
        .blank(2);
}

void add_text_lists(TextLines& lines)
{
    add_section(lines, "Prm-Text-Def-List");
    lines.blank()
        .add("PrmText=1")
        .add("Text(0)=\"disable\"")
        .add("Text(1)=\"enable\"")
        .add("EndPrmText")
        .blank()
        .add("PrmText  = 2")
        .add("Text(0)  = \"clock up\"")
        .add("Text(1)  = \"clock down\"")
        .add("EndPrmText")
        .blank()
        .add("PrmText  = 3");
    // Text entries 1 to 5 read 10 to 50, matching the 1-5 range of the timebase parameter that
    // refers to list 3.
    for (int n = 1; n <= 5; ++n)
        lines.add("Text(" + std::to_string(n) + ")  = \"" + std::to_string(n * 10) + "\"");
    lines.add("EndPrmText").blank(2);
}

void add_parameter_definitions(TextLines& lines)
{
    struct Definition {
        const char* name;
        const char* type;
        int text_list; // 0: none
    };
    // Each definition is numbered from 1 in the order of this array. A non-zero text_list writes a
    // Prm_Text_Ref to the PrmText block with that number.
    static constexpr Definition definitions[] = {
        {"[SlotNumber]", "Unsigned8 0 0-32", 0},
        {"Diagnostic Alarm", "Bit(0) 0 0-1", 1},
        {"Process Alarm", "Bit(1) 0 0-1", 1},
        {"Counter mode", "Unsigned8 0 0-1", 2},
        {"Counter timebase (ms)", "Unsigned8 1 1-5", 3},
        {"Counter high-limit", "Unsigned16 65535 0-65535", 0},
        {"Counter low-limit", "Unsigned16 0 0-65535", 0},
    };
    add_section(lines, "Ext-User-Prm-Data-Def-List");
    lines.blank();
    int number = 1;
    for (const Definition& d : definitions) {
        lines.add("ExtUserPrmData=" + std::to_string(number++) + " \"" + d.name + "\"").add(d.type);
        if (d.text_list != 0) lines.add("Prm_Text_Ref=" + std::to_string(d.text_list));
        lines.add("EndExtUserPrmData").blank();
    }
    lines.blank();
}

void add_general_keywords(TextLines& lines)
{
    add_section(lines, "General DP Keywords");
    lines.add("GSD_Revision = 5")
        .add(std::string("Vendor_Name = \"") + maker::Name + "\"")
        .add(std::string("Model_Name = \"") + kModel + "\"")
        .add("Revision = \"1.00\"")
        .add(std::string("Ident_Number = ") + maker::kGsdIdentNumber)
        .add("Protocol_Ident = 0")
        .add("Station_Type = 0")
        .add("FMS_supp = 0")
        .add("Hardware_Release = \"V1.00\"")
        .add("Software_Release = \"V1.00\"")
        .add("Redundancy = 0")
        .add("Repeater_Ctrl_Sig = 2")
        .add("24V_Pins = 0")
        .blank(2);
}

void add_baud_rates(TextLines& lines)
{
    struct Rate {
        const char* name;
        int max_tsdr;
    };
    // Both loops walk the same table, so the _supp keys and the MaxTsdr keys always come in the
    // same order.
    static constexpr Rate rates[] = {{"9.6", 15}, {"19.2", 15}, {"45.45", 15}, {"93.75", 15}, {"187.5", 15},
                                     {"500", 15}, {"1.5M", 20}, {"3M", 35},    {"6M", 50},    {"12M", 95}};
    add_section(lines, "Supported baudrates");
    for (const Rate& r : rates)
        lines.add(std::string(r.name) + "_supp = 1");
    lines.blank();
    for (const Rate& r : rates)
        lines.add(std::string("MaxTsdr_") + r.name + "=" + std::to_string(r.max_tsdr));
    lines.blank(2);
}

// Ceiling division by kModuleBytes, with zero or negative lengths giving no modules. For example,
// 130 gives 2+1 = 3.
int module_count(int length)
{
    return length <= 0 ? 0 : length / kModuleBytes + (length % kModuleBytes != 0 ? 1 : 0);
}

void add_slave_values(TextLines& lines, const GsdLengths& lengths)
{
    // Max_Module counts the same modules that add_modules_and_slots writes, one per slot.
    const int modules = module_count(lengths.gsd_input_len) + module_count(lengths.gsd_output_len);
    add_section(lines, "Slave specific values");
    lines.add(std::string("OrderNumber=\"") + kModel + "\"")
        .add(std::string("Slave_Family=9@") + maker::Name + "@" + kModel)
        .add("Implementation_Type=\"VPC3+\"")
        .add(std::string("Info_Text=\"") + maker::Name + ": " + kFunction + "\"")
        .add("Bitmap_Device=\"DPV0_1N\"")
        .add("Bitmap_SF=\"DPV0_1S\"")
        .blank()
        .add("Freeze_Mode_supp=1")
        .add("Sync_Mode_supp=1")
        .add("Fail_Safe=1")
        .add("Auto_Baud_supp=1")
        .add("Set_Slave_Add_supp=0")
        .blank()
        .add("Min_Slave_Intervall=6")
        .blank()
        .add("Modular_Station=1")
        .add("Max_Module=" + std::to_string(modules))
        .add("Modul_Offset=1")
        .add("Max_Input_Len=" + std::to_string(lengths.gsd_input_len))
        .add("Max_Output_Len=" + std::to_string(lengths.gsd_output_len))
        .add("Max_Data_Len=" + std::to_string(static_cast<long long>(lengths.gsd_input_len) + lengths.gsd_output_len))
        .add("Max_Diag_Data_Len=15")
        .blank()
        .add("WD_Base_1ms_supp = 1")
        .add("Publisher_supp = 1")
        .blank();
}

void add_user_parameters_and_status(TextLines& lines)
{
    add_section(lines, "User-Prm-Data");
    lines.add("Max_User_Prm_Data_Len = 12").add("Ext_User_Prm_Data_Const(0)= 0x00,0x00,0x00").blank();
    add_section(lines, "Modulstatus");
    // Slot s reports in diagnostic bytes 22+2s to 23+2s, that is 24-25 for slot 1 and 26-27 for
    // slot 2.
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string first = std::to_string(22 + 2 * slot);
        const std::string last = std::to_string(23 + 2 * slot);
        const std::string prefix = "\"Slot " + std::to_string(slot) + ": ";
        lines.add("Unit_Diag_Area = " + first + " - " + last)
            .add("Value(1)= " + prefix + "Module error\"")
            .add("Value(2)= " + prefix + "Wrong module\"")
            .add("Value(3)= " + prefix + "No module\"")
            .add("Unit_Diag_Area_End");
    }
    lines.blank(2);
}

// The modules of one direction, numbered on from `number`.
void add_modules(TextLines& lines, const char* kind, const char* code, int length, int& number)
{
    const int count = module_count(length);
    int remaining = length;
    for (int m = 1; m <= count; ++m, ++number) {
        // Every module but the last holds 64 bytes, and the last holds what is left. For example,
        // 130 bytes give 64, 64 and 2.
        const int bytes = m < count ? kModuleBytes : remaining;
        remaining -= kModuleBytes;
        // The module number goes out as two hex digits and the byte count minus one as two more. A
        // 64-byte module gives 0x3F.
        const std::string hh = hex_upper(static_cast<std::uint32_t>(number), 2);
        const std::string rr = hex_upper(static_cast<std::uint32_t>(bytes - 1), 2);
        lines
            .add(std::string("Module=\"") + kind + "  (PORT" + std::to_string(number) + ")    \" " + code + ",0x" + rr +
                 ",0x00,0x" + hh)
            .add(std::to_string(number))
            .add("EndModule");
    }
}

void add_modules_and_slots(TextLines& lines, const GsdLengths& lengths)
{
    add_section(lines, "Module-Definition-List");
    lines.blank();
    int number = 1;
    // Inputs are written before outputs and `number` runs across both, so the output modules
    // continue the numbering. Afterwards number-1 is the total number of modules.
    add_modules(lines, "DI", "0x42", lengths.gsd_input_len, number);
    add_modules(lines, "DO", "0x82", lengths.gsd_output_len, number);
    lines.blank(3).add("SlotDefinition");
    // One slot per module, in module order.
    for (int s = 1; s < number; ++s) {
        const std::string n = std::to_string(s);
        lines.add("Slot(" + n + ") = \"Slot " + n + "\" " + n + " " + n);
    }
    lines.add("EndSlotDefinition").blank(4);
}

} // namespace

Status read_gsd_lengths(const std::filesystem::path& pargen_file, GsdLengths& lengths)
{
    lengths = {};
    xml::Document doc;
    if (Status status = load_project_file(pargen_file, doc); !status) return status;
    const pugi::xml_node root = doc.root();
    // The output length comes from PROFINET_NB_IN and the input length from PROFINET_NB_OUT.
    // Missing values give 0. The failure message in check_gsd_lengths pairs the names the same
    // way.
    lengths.gsd_output_len = parse_int_or(xml::child_text(root, "PROFINET_NB_IN"), 0);
    lengths.gsd_input_len = parse_int_or(xml::child_text(root, "PROFINET_NB_OUT"), 0);
    return Status::success();
}

Status check_gsd_lengths(const GsdLengths& lengths, const std::filesystem::path& pargen_file)
{
    // Checked before any line is built: a hand-edited length must not make the file explode.
    if (module_count(lengths.gsd_input_len) + module_count(lengths.gsd_output_len) <= kMaxModules)
        return Status::success();
    using namespace file_messages;
    return Status::failure({path_text(pargen_file), Reason, "PROFINET_NB_OUT " + std::to_string(lengths.gsd_input_len),
                            And, "PROFINET_NB_IN " + std::to_string(lengths.gsd_output_len), kNeedMoreThan,
                            std::to_string(kMaxModules), kGsdModules});
}

std::string gsd_text(const GsdLengths& lengths)
{
    TextLines lines;
    add_banner(lines);
    lines.add("#Profibus_DP").blank(2);
    add_text_lists(lines);
    add_parameter_definitions(lines);
    add_general_keywords(lines);
    add_baud_rates(lines);
    add_slave_values(lines, lengths);
    add_user_parameters_and_status(lines);
    add_modules_and_slots(lines, lengths);
    return utf8_to_cp1252(lines.joined());
}

std::string gsd_file_name(const std::string& chosen)
{
    // Only the name counts: a folder such as "old.gsd" must not hide a missing extension.
    const std::size_t name_start = chosen.find_last_of("/\\") + 1; // 0 when there is no folder
    std::string lower = chosen.substr(name_start);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The test ignores case, so "Plant.GSD" is kept as it is while "plant" becomes "plant.gsd".
    const std::size_t at = lower.find(".gsd");
    if (at != std::string::npos && at + 4 == lower.size()) return chosen;
    return chosen + ".gsd";
}

} // namespace mirvane::generators
