/*
 * Reads and writes the remembered settings as a small XML file. Each value sits in a leaf under a
 * group element of the root. Values are read with a per-entry fallback and written back as a
 * complete new document, with flags stored as 1 or 0.
 */
#include "core/project/settings_file.h"

#include "core/base/xml_file.h"

namespace mirvane {
namespace {

const char* flag_text(bool value)
{
    return value ? "1" : "0";
}

// group/leaf under the root; `fallback` when either is missing.
std::string entry(pugi::xml_node root, const char* group, const char* leaf, const std::string& fallback)
{
    const pugi::xml_node group_node = root.child(group);
    if (!group_node) return fallback;
    return xml::child_text(group_node, leaf, fallback);
}

} // namespace

Settings read_settings(const std::filesystem::path& exe_dir)
{
    Settings s;
    xml::Document file;
    xml::load(exe_dir / kSettingsFileName, file);
    // Any state other than Loaded leaves every field at its Settings default.
    if (file.state != xml::LoadState::Loaded) return s;

    const pugi::xml_node root = file.root();
    s.project_name = entry(root, "lastproj", "projectname", "");
    s.last_ip_address = entry(root, "lastipadd", "ipaddress", s.last_ip_address);
    s.language_name = entry(root, "lastlang", "language", s.language_name);
    // Only the exact text 1 turns a flag on; 0, true or a missing entry all give false.
    s.internet_enabled = entry(root, "lastinternet", "enable_internet", "") == "1";
    s.update_check_enabled = entry(root, "lastinternet", "enable_update", "") == "1";
    s.enter_jumps_field = entry(root, "lastinternet", "enable_jump_field_tables", "") == "1";
    s.auto_size_on_double_click = entry(root, "lastinternet", "Double_Click_Auto_Size", "") == "1";
    return s;
}

Status write_settings(const Settings& s, const std::filesystem::path& exe_dir)
{
    pugi::xml_document doc;
    // The document is rebuilt from scratch, so any element of the old file that is not written
    // here is lost on save.
    pugi::xml_node root = xml::reset_with_root(doc, "Conf_Settings", "");
    xml::add_text_element(root.append_child("lastproj"), "projectname", s.project_name);
    xml::add_text_element(root.append_child("lastipadd"), "ipaddress", s.last_ip_address);
    xml::add_text_element(root.append_child("lastlang"), "language", s.language_name);
    // The four flags share one lastinternet group, and their leaf names must match the ones read
    // above.
    pugi::xml_node internet = root.append_child("lastinternet");
    xml::add_text_element(internet, "enable_internet", flag_text(s.internet_enabled));
    xml::add_text_element(internet, "enable_update", flag_text(s.update_check_enabled));
    xml::add_text_element(internet, "enable_jump_field_tables", flag_text(s.enter_jumps_field));
    xml::add_text_element(internet, "Double_Click_Auto_Size", flag_text(s.auto_size_on_double_click));
    return xml::save(doc, exe_dir / kSettingsFileName);
}

} // namespace mirvane
