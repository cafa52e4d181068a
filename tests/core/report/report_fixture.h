/*
 * Provides a temporary project folder named Plant, holding its project file paths and the English
 * message table, with helpers that write the sizes file and the EtherNet/IP rules file. slave_row
 * builds one complete rules row for those helpers.
 */
#pragma once

#include "core/lang/message_table.h"
#include "core/project/project_files.h"
#include "tests/support/temp_dir.h"

#include <string>

namespace mirvane::test {

// A project folder with the English messages and helpers to write its two files.
struct ReportProject {
    TempDir base;
    // base is declared above, so it is created before dir is derived from it, and dir before
    // files.
    std::filesystem::path dir = base / "Plant";
    ProjectFiles files = project_files_in(dir);
    MessageTable texts;

    ReportProject()
    {
        // Creates the folder up front so the helpers can write files into it.
        std::filesystem::create_directories(dir);
        texts.fill_english();
    }
    // Writes only the two DeviceNet sizes, followed by an SW_VERSION comment.
    void write_sizes(int nb_in, int nb_out) const
    {
        write_text(files.par_gen_file, "<Par_Gen><DNETS_NB_IN>" + std::to_string(nb_in) +
                                           "</DNETS_NB_IN><DNETS_NB_OUT>" + std::to_string(nb_out) +
                                           "</DNETS_NB_OUT></Par_Gen><!--SW_VERSION = 1.001-->");
    }
    // rows is put between the root tags unchanged, so callers join the slave_row results
    // themselves.
    void write_rules(const std::string& rows) const
    {
        write_text(files.ethernetip_rules_file,
                   "<EtherNetIP_Master_Access>" + rows + "</EtherNetIP_Master_Access><!--SW_VERSION = 1.001-->");
    }
};

// A complete, valid rules row.
inline std::string slave_row(const std::string& ip, int num_input, int num_output, const std::string& mnemonic = "",
                             const std::string& enable = "Y", const std::string& time_poll = "100")
{
    // Start_Input is always 2 and Start_Output always 0, so slave byte ranges begin at 2 for
    // inputs.
    return "<row Enable=\"" + enable + "\" IP_Address=\"" + ip + "\" Start_Input=\"2\" Num_Input=\"" +
           std::to_string(num_input) + "\" Start_Output=\"0\" Num_Output=\"" + std::to_string(num_output) +
           "\" Time_Poll=\"" + time_poll +
           "\" Instance_T_O=\"1\" Connection_Point_T_O=\"100\" Instance_O_T=\"1\" Connection_Point_O_T=\"101\" "
           "Dim_Header_T_O=\"Default\" Dim_Header_O_T=\"Default\" Mnemonic=\"" +
           mnemonic + "\"/>";
}

} // namespace mirvane::test
