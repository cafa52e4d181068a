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
    xml::load(exe_dir / Settings_File_Name, file);
    if (file.state != xml::LoadState::Loaded) return s;

    const pugi::xml_node root = file.root();
    s.Project_Name = entry(root, "lastproj", "projectname", "");
    s.Last_IP_Address = entry(root, "lastipadd", "ipaddress", s.Last_IP_Address);
    s.Language_Name = entry(root, "lastlang", "language", s.Language_Name);
    s.Internet_Enabled = entry(root, "lastinternet", "enable_internet", "") == "1";
    s.Update_Check_Enabled = entry(root, "lastinternet", "enable_update", "") == "1";
    s.Enter_Jumps_Field = entry(root, "lastinternet", "enable_jump_field_tables", "") == "1";
    s.Auto_Size_On_Double_Click = entry(root, "lastinternet", "Double_Click_Auto_Size", "") == "1";
    return s;
}

Status Save_Setting(const Settings& s, const std::filesystem::path& exe_dir)
{
    pugi::xml_document doc;
    pugi::xml_node root = xml::reset_with_root(doc, "Conf_Settings", "");
    xml::add_text_element(root.append_child("lastproj"), "projectname", s.Project_Name);
    xml::add_text_element(root.append_child("lastipadd"), "ipaddress", s.Last_IP_Address);
    xml::add_text_element(root.append_child("lastlang"), "language", s.Language_Name);
    pugi::xml_node internet = root.append_child("lastinternet");
    xml::add_text_element(internet, "enable_internet", flag_text(s.Internet_Enabled));
    xml::add_text_element(internet, "enable_update", flag_text(s.Update_Check_Enabled));
    xml::add_text_element(internet, "enable_jump_field_tables", flag_text(s.Enter_Jumps_Field));
    xml::add_text_element(internet, "Double_Click_Auto_Size", flag_text(s.Auto_Size_On_Double_Click));
    return xml::save(doc, exe_dir / Settings_File_Name);
}

} // namespace mirvane
