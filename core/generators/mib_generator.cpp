/*
 * Builds an SNMP MIB module text from the enabled rows of the read and write tables of the SNMP
 * trap file. collect_snmp_objects fills SnmpObjects with one description and one integer flag per
 * enabled row, both kept at the same index. mib_text writes a fixed identity and tree, then eight
 * fixed data blocks and one value object per row under both bufferin and bufferout. The read rows
 * are used a second time for the notifications under trapsval, so notification k matches read
 * value k. The finished text is converted from UTF-8 to Windows-1252.
 */
#include "core/generators/mib_generator.h"

#include "core/base/text_codec.h"
#include "core/generators/maker_identity.h"

namespace mirvane::generators {
namespace {

void collect_table(pugi::xml_node table, std::vector<std::string>& descs, std::vector<bool>& int_flags)
{
    for (pugi::xml_node row : element_children(table)) {
        // Enable is upper-cased before the comparison, so "y" and "Y" both count; any other value,
        // empty included, skips the row.
        if (to_upper_ascii(xml::attribute_text(row, "Enable")) != "Y") continue;
        // Flag and description are pushed together so index i of both vectors belongs to the same
        // row, which mib_text relies on when it indexes them in step.
        int_flags.push_back(to_upper_ascii(xml::attribute_text(row, "Type")) == "INT");
        descs.push_back(xml::attribute_text(row, "Description"));
    }
}

// How one kind of object line differs from the others.
struct ObjectKind {
    const char* unnamed_prefix; // name when the description is empty, followed by k
    // When false, the name is always the prefix plus k, even if a description is present.
    bool named_by_description;
    const char* head;
    const char* access;
    const char* parent;
};
constexpr ObjectKind kReadObject{"bufferinval", true, " OBJECT-TYPE", "read-only", "bufferinval"};
constexpr ObjectKind kWriteObject{"bufferoutval", true, " OBJECT-TYPE", "read-write", "bufferoutval"};
// Notifications are named trapvalk but numbered under trapsval, with the same access string as
// read objects.
constexpr ObjectKind kNotification{"trapval", false, " NOTIFICATION-TYPE", "read-only", "trapsval"};

// One object or notification line for entry k (from 1).
std::string object_line(const ObjectKind& kind, const std::string& desc, bool is_int, std::size_t k)
{
    // Read row 2 with description 'Temp' gives 'Temp OBJECT-TYPE ... DESCRIPTION "Temp" ::= {
    // bufferinval 2 }'. With an empty description it is named bufferinval2; as a notification it
    // is always trapval2 under trapsval 2.
    const std::string number = std::to_string(k);
    const std::string name =
        kind.named_by_description && !desc.empty() ? desc : std::string(kind.unnamed_prefix) + number;
    return name + kind.head + " SYNTAX " + (is_int ? "INTEGER" : "OCTET STRING") + " MAX-ACCESS " + kind.access +
           " STATUS current DESCRIPTION \"" + desc + "\" ::= { " + kind.parent + " " + number + " }";
}

void add_block_lines(TextLines& lines, const char* block, const char* access)
{
    // Blocks take the numbers 1..8 under their parent, leaving 9 for the value subtree that
    // mib_text adds next.
    for (int n = 1; n <= 8; ++n) {
        const std::string number = std::to_string(n);
        lines.add(std::string(block) + "blk" + number + " OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS " + access +
                  " STATUS current DESCRIPTION \"data block n." + number + "\" ::= { " + block + " " + number + " }");
    }
}

void add_module_identity(TextLines& lines)
{
    // Fixed part: data's children 1..3 are defined here, so mib_text goes on with bufferin at 4
    // and bufferout at 5.
    lines.add("GATEWAY DEFINITIONS ::= BEGIN")
        .add("IMPORTS")
        .add("       MODULE-IDENTITY,OBJECT-TYPE")
        .add("         FROM SNMPv2-SMI")
        .add("         DisplayString, TimeStamp")
        .add("         FROM SNMPv2-TC")
        .add("         enterprises")
        .add("         FROM RFC1155-SMI;")
        .blank()
        .add("identity MODULE-IDENTITY")
        .add("    LAST-UPDATED \"201701310000Z\"")
        .add(std::string("    ORGANIZATION \"") + maker::kWebAddress + "\"")
        .add("    CONTACT-INFO")
        .add(std::string("\t \"") + maker::Street)
        .add(std::string("\t  ") + maker::Town)
        .add(std::string("\t  ") + maker::Country)
        .add(std::string("\t  e-mail: ") + maker::Email + "\"")
        .add("    DESCRIPTION")
        .add("\t\"MIB objects for agent module \"")
        .add("    REVISION     \"201701310000Z\"")
        .add("    DESCRIPTION")
        .add("\t\"Corrected notification \"")
        .add("    REVISION     \"200202060000Z\"")
        .add("    DESCRIPTION")
        .add("\t\"First draft\"")
        .add("    ::= { talvenor 2 }")
        .add("talvenor          OBJECT IDENTIFIER ::= { enterprises 49314 }")
        .add("gateway OBJECT IDENTIFIER::= { talvenor 1 }")
        .add("application OBJECT IDENTIFIER::= { gateway 1 }")
        .add("data OBJECT IDENTIFIER::= { application 1 }")
        .add("hellostring OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only  STATUS current  DESCRIPTION \"\" ::= "
             "{ data 1}")
        .add("countin  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-only  STATUS current  DESCRIPTION \"\" ::= "
             "{ data 2}")
        .add("countout  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-write STATUS current  DESCRIPTION \"\" ::= "
             "{ data 3}");
}

} // namespace

Status collect_snmp_objects(const std::filesystem::path& snmp_trap_file, SnmpObjects& objects)
{
    // Reset first so an absent file, or a second call, leaves no entries from before.
    objects = {};
    xml::Document doc;
    if (Status status = load_project_file(snmp_trap_file, doc); !status) return status;
    // An absent file is success with empty tables, so the MIB then holds only its fixed parts.
    if (doc.missing()) return Status::success();
    const pugi::xml_node root = doc.root();
    collect_table(root.child("SNMP_Trap_Read"), objects.snmp_read_descs, objects.read_int_flags);
    collect_table(root.child("SNMP_Trap_Write"), objects.snmp_write_descs, objects.write_int_flags);
    return Status::success();
}

std::string mib_text(const SnmpObjects& objects)
{
    TextLines lines;
    add_module_identity(lines);

    lines.add("bufferin OBJECT IDENTIFIER::= { data 4 }");
    add_block_lines(lines, "bufferin", "read-only");
    lines.add(" bufferinval OBJECT IDENTIFIER::= { bufferin 9 }");
    for (std::size_t i = 0; i < objects.snmp_read_descs.size(); ++i)
        lines.add(object_line(kReadObject, objects.snmp_read_descs[i], objects.read_int_flags[i], i + 1));

    lines.add("bufferout OBJECT IDENTIFIER::= { data 5 }");
    add_block_lines(lines, "bufferout", "read-write");
    lines.add(" bufferoutval OBJECT IDENTIFIER::= { bufferout 9 }");
    for (std::size_t i = 0; i < objects.snmp_write_descs.size(); ++i)
        lines.add(object_line(kWriteObject, objects.snmp_write_descs[i], objects.write_int_flags[i], i + 1));

    lines.add("traps OBJECT IDENTIFIER::= { application 2 }");
    lines.add(" trapsval OBJECT IDENTIFIER::= { traps 1 }");
    // Notifications reuse the read rows, their descriptions, flags and numbering.
    for (std::size_t i = 0; i < objects.snmp_read_descs.size(); ++i)
        lines.add(object_line(kNotification, objects.snmp_read_descs[i], objects.read_int_flags[i], i + 1));
    lines.add("END");
    // Lines are built as UTF-8 and converted as a whole at the very end.
    return utf8_to_cp1252(lines.joined());
}

GeneratedFile make_mib(const ProjectFiles& files)
{
    SnmpObjects objects;
    if (Status status = collect_snmp_objects(files.snmp_trap_file, objects); !status) return {status, {}};
    return {Status::success(), mib_text(objects)};
}

} // namespace mirvane::generators
