/*
 * Builds the XML job the update tool reads and checks its files beforehand. build_job writes a
 * fixed header with the device address. It then adds one Operation per file sent, firmware before
 * the configuration image, as update_option selects. job_file_text returns that text, and
 * write_job_file saves it into the tool's folder. job_files lists the same files in the same
 * order, so unusable_job_file reports the first operation that would fail.
 */
#include "core/update/job_file.h"

#include "core/base/atomic_file.h"
#include "core/base/bounded_file.h"
#include "core/base/xml_file.h"

#include <pugixml.hpp>

namespace mirvane {
namespace {

enum class OperationKind { Firmware, Configuration };

std::string absolute_text(const std::filesystem::path& path)
{
    std::error_code ec;
    // If the absolute path cannot be formed, the path is written as given rather than failing the
    // job.
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return path_text(ec ? path : full);
}

std::filesystem::path firmware_file(const UpdateJob& job)
{
    return job.master_dir / kFirmwareFileName;
}

std::filesystem::path image_file(const UpdateJob& job)
{
    return job.project_dir / "bin" / "bank.bin";
}

bool sends_firmware(const UpdateJob& job)
{
    // Any option other than 0, 1 or 2 sends neither file, which leaves Operations empty.
    return job.update_option == 0 || job.update_option == 1;
}

bool sends_image(const UpdateJob& job)
{
    return job.update_option == 0 || job.update_option == 2;
}

void add_operation(pugi::xml_node operations, OperationKind kind, const UpdateJob& job)
{
    // Both kinds share one element list; the flag picks the file, start address, bank type and CSS
    // settings.
    const bool firmware = kind == OperationKind::Firmware;
    pugi::xml_node op = operations.append_child("Operation");
    auto add = [&op](const char* name, const std::string& text) { xml::add_text_element(op, name, text); };

    add("Ope_Protection_Enabled", "");
    add("Ope_GoToBoot_Before", "0");
    add("Ope_GoToApp_Before", "0");
    add("Ope_IP_Address", "");
    add("Ope_Port", "2008");
    add("Ope_Port_Sec", "2007");
    add("Ope_Erase_Memory", "0");
    add("Ope_FileName", absolute_text(firmware ? firmware_file(job) : image_file(job)));
    add("Ope_Start_Address", firmware ? "0x8000" : "0x68000");
    add("Ope_Memory_Type", "0");
    add("Ope_Bank_Type", firmware ? "1" : "2");
    add("Ope_Read_Back", job.read_back ? "1" : "0");
    add("Ope_Write_CSS", firmware ? "1" : "0");
    add("Ope_Address_CSS", firmware ? "0x78100" : "0x50100");
    add("Ope_Command_CSS", "0x0B");
    // Only the configuration operation carries the four write-internal-data elements.
    if (!firmware) {
        add("Ope_Write_Internal_Data", "0");
        add("Ope_WID_Address", "0x78200");
        add("Ope_WID_Command", "0x0B");
        add("Ope_WID_Data", "0x00, 0x00, 0x00, 0x01");
    }
    // The tool returns the device to its application after the last operation only.
    add("Ope_GoToApp_After", (firmware && job.update_option != 1) ? "0" : "1");
}

void build_job(pugi::xml_document& doc, const UpdateJob& job)
{
    pugi::xml_node root = xml::reset_with_root(doc, "Ethernet_Update", "");
    xml::add_text_element(root, "Version", "1000");
    xml::add_text_element(root, "Title", "Talvenor - SW40312 Ethernet Update");
    xml::add_text_element(root, "IP_Address_Dev", job.ip_address);
    xml::add_text_element(root, "Application_Port", "10000");
    xml::add_text_element(root, "Boot_Port", "2008");
    xml::add_text_element(root, "Boot_Port_Sec", "2007");
    xml::add_text_element(root, "Address_Protection", "0x78000");
    xml::add_text_element(root.append_child("Protections"), "Protection", "0x289");
    pugi::xml_node operations = root.append_child("Operations");
    // Firmware goes first, so with option 0 its GoToApp_After is 0 and the configuration's is 1;
    // with option 1 the lone firmware operation gets 1.
    if (sends_firmware(job)) add_operation(operations, OperationKind::Firmware, job);
    if (sends_image(job)) add_operation(operations, OperationKind::Configuration, job);
}

} // namespace

std::string job_file_text(const UpdateJob& job)
{
    pugi::xml_document doc;
    build_job(doc, job);
    return xml::to_string(doc);
}

std::vector<std::filesystem::path> job_files(const UpdateJob& job)
{
    std::vector<std::filesystem::path> files;
    if (sends_firmware(job)) files.push_back(firmware_file(job));
    if (sends_image(job)) files.push_back(image_file(job));
    return files;
}

std::optional<UnusableJobFile> unusable_job_file(const UpdateJob& job)
{
    for (const std::filesystem::path& file : job_files(job)) {
        const FileReadState state = probe_regular_file(file);
        // exists is false only when the probe reports Missing; any other state that is not Read
        // counts as present but unusable.
        if (state != FileReadState::Read) return UnusableJobFile{file, state != FileReadState::Missing};
    }
    // An option that sends no file also yields nullopt.
    return std::nullopt;
}

Status write_job_file(const UpdateJob& job, const std::filesystem::path& exe_dir)
{
    pugi::xml_document doc;
    build_job(doc, job);
    // The same document as job_file_text, saved under kJobFileName in exe_dir.
    return xml::save(doc, exe_dir / kJobFileName);
}

} // namespace mirvane
