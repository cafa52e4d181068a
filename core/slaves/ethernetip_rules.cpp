/*
 * Describes the EtherNet/IP slave table and its rules file. The table spec lists the columns in
 * the order of the SlaveColumn indices. The read and write functions pass the one table to the
 * generic rule-file code through the single RuleFileTable slot of the file spec.
 */
#include "core/slaves/ethernetip_rules.h"

namespace mirvane {

namespace {

ColumnSpec text(int header_msg, int hint_msg, int width, std::uint32_t colour, const char* attribute)
{
    return make_column(CellKind::Text, header_msg, hint_msg, width, attribute).with_colour(colour);
}

ColumnSpec dim_header(int header_msg, int hint_msg, const char* attribute)
{
    // The list offers "Default", which the slave check accepts in any letter case alongside 0 to
    // 7.
    return make_column(CellKind::EditableList, header_msg, hint_msg, 120, attribute)
        .with_colour(0x91DEFF)
        .with_items({"Default"})
        .with_missing("Default");
}

} // namespace

TableSpec ethernetip_rules_table_spec()
{
    TableSpec shape;
    shape.rule_rows = kSlaveRows;
    shape.key_column = SlaveIpAddress;
    shape.numbering = RowNumbering::Plain;
    // A column's position in this list is its index, so moving an entry breaks SlaveColumn, the
    // checks and the import cells that address columns 8 to 13. The numbers are header and hint
    // message ids.
    shape.columns = {
        row_number_column(814, 40),
        make_column(CellKind::CheckBox, 815, 823, 50, "Enable")
            .with_colour(0xFFD8B0)
            .with_reset(kCheckYes)
            .with_missing(kCheckNo),
        text(816, 824, 110, 0xE0FAFE, "IP_Address"),
        text(817, 825, 80, 0xFFFFA8, "Start_Input"),
        text(818, 826, 80, 0xFFFFA8, "Num_Input"),
        text(819, 827, 85, 0xFCD6F4, "Start_Output"),
        text(820, 828, 85, 0xFCD6F4, "Num_Output"),
        text(821, 829, 80, 0xA8FFA8, "Time_Poll"),
        text(841, 843, 105, 0xD5D5FF, "Instance_T_O"),
        text(847, 849, 120, 0xD5D5FF, "Connection_Point_T_O"),
        text(842, 844, 105, 0xD5D5FF, "Instance_O_T"),
        text(848, 850, 120, 0xD5D5FF, "Connection_Point_O_T"),
        dim_header(853, 855, "Dim_Header_T_O"),
        dim_header(854, 856, "Dim_Header_O_T"),
        text(822, 830, 95, 0xFFFFFF, "Mnemonic"),
    };
    return shape;
}

RuleFileSpec ethernetip_rules_file_spec()
{
    return RuleFileSpec{kEtherNetIpRulesRoot, kEtherNetIpRulesVersionComment, {RuleFileTable{}}};
}

Status read_ethernetip_rules(const std::filesystem::path& file, RuleTable& table)
{
    return read_rule_file(file, ethernetip_rules_file_spec(), {&table});
}

Status write_ethernetip_rules(const std::filesystem::path& file, const RuleTable& table)
{
    return write_rule_file(file, ethernetip_rules_file_spec(), {&table});
}

} // namespace mirvane
