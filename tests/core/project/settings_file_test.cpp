/*
 * Checks reading and writing the Mirvane.xml settings file. read_settings falls back to defaults
 * for a missing or unusable file, and entry by entry for missing values. write_settings writes one
 * fixed element tree that reads back.
 */
#include "core/project/settings_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

void expect_defaults(const Settings& s)
{
    EXPECT_EQ(s.project_name, "");
    EXPECT_EQ(s.last_ip_address, "192.168.2.205");
    EXPECT_EQ(s.language_name, "English");
    EXPECT_FALSE(s.internet_enabled || s.update_check_enabled || s.enter_jumps_field || s.auto_size_on_double_click);
}

TEST(SettingsFile, MissingMalformedEmptyOrMisrootedFilesGiveDefaults)
{
    // Besides missing, empty, truncated and non-XML files, a tree led by an XML declaration or a
    // comment is expected to give defaults too.
    const char* contents[] = {
        nullptr,
        "",
        "<Conf_Settings><lastproj>",
        "not xml at all",
        "<?xml version=\"1.0\"?><Conf_Settings><lastproj><projectname>P</projectname>"
        "</lastproj></Conf_Settings>",
        "<!--x--><Conf_Settings><lastproj><projectname>P</projectname></lastproj></Conf_Settings>"};
    for (const char* content : contents) {
        test::TempDir dir;
        if (content) test::write_text(dir / "Mirvane.xml", content);
        expect_defaults(read_settings(dir.path()));
    }
}

TEST(SettingsFile, WritesTheElementTreeExactly)
{
    test::TempDir dir;
    Settings s;
    s.project_name = "Plant 1";
    s.internet_enabled = true;
    s.auto_size_on_double_click = true;
    ASSERT_TRUE(write_settings(s, dir.path()).ok);
    // Group and element order is fixed, and flags are written as 1 or 0.
    EXPECT_EQ(test::read_text(dir / "Mirvane.xml"),
              "<Conf_Settings><lastproj><projectname>Plant 1</projectname></lastproj>"
              "<lastipadd><ipaddress>192.168.2.205</ipaddress></lastipadd>"
              "<lastlang><language>English</language></lastlang>"
              "<lastinternet><enable_internet>1</enable_internet><enable_update>0</enable_update>"
              "<enable_jump_field_tables>0</enable_jump_field_tables>"
              "<Double_Click_Auto_Size>1</Double_Click_Auto_Size></lastinternet></Conf_Settings>");
    // Reading the written file gives the values back.
    const Settings back = read_settings(dir.path());
    EXPECT_EQ(back.project_name, "Plant 1");
    EXPECT_TRUE(back.internet_enabled);
    EXPECT_FALSE(back.update_check_enabled);
    EXPECT_TRUE(back.auto_size_on_double_click);
}

TEST(SettingsFile, EachEntryFallsBackOnItsOwn)
{
    test::TempDir dir;
    // The root name is not checked here, and elements within lastinternet may come in any order.
    // An empty ipaddress stays empty rather than taking the default.
    test::write_text(dir / "Mirvane.xml",
                     "<Anything><lastlang><language>Deutsch</language></lastlang>"
                     "<lastinternet><Double_Click_Auto_Size>1</Double_Click_Auto_Size>"
                     "<enable_internet>1</enable_internet><enable_jump_field_tables>true</enable_jump_field_tables>"
                     "</lastinternet><lastipadd><ipaddress></ipaddress></lastipadd></Anything>");
    const Settings s = read_settings(dir.path());
    EXPECT_EQ(s.project_name, "");
    EXPECT_EQ(s.last_ip_address, "");
    EXPECT_EQ(s.language_name, "Deutsch");
    EXPECT_TRUE(s.internet_enabled);
    EXPECT_FALSE(s.update_check_enabled); // missing
    EXPECT_FALSE(s.enter_jumps_field);    // only "1" counts
    EXPECT_TRUE(s.auto_size_on_double_click);
}

TEST(SettingsFile, WithoutInternetGroupAllFlagsAreOff)
{
    test::TempDir dir;
    test::write_text(dir / "Mirvane.xml",
                     "<Conf_Settings><lastproj><projectname>P</projectname></lastproj></Conf_Settings>");
    // Without the lastinternet group each flag stays off, while the project name is still read.
    const Settings s = read_settings(dir.path());
    EXPECT_EQ(s.project_name, "P");
    EXPECT_FALSE(s.internet_enabled || s.update_check_enabled || s.enter_jumps_field || s.auto_size_on_double_click);
}

} // namespace
