#include "core/project/settings_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

void expect_defaults(const Settings& s)
{
    EXPECT_EQ(s.Project_Name, "");
    EXPECT_EQ(s.Last_IP_Address, "192.168.2.205");
    EXPECT_EQ(s.Language_Name, "English");
    EXPECT_FALSE(s.Internet_Enabled || s.Update_Check_Enabled || s.Enter_Jumps_Field || s.Auto_Size_On_Double_Click);
}

TEST(SettingsFile, MissingMalformedEmptyOrMisrootedFilesGiveDefaults)
{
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
    s.Project_Name = "Plant 1";
    s.Internet_Enabled = true;
    s.Auto_Size_On_Double_Click = true;
    ASSERT_TRUE(Save_Setting(s, dir.path()).ok);
    EXPECT_EQ(test::read_text(dir / "Mirvane.xml"),
              "<Conf_Settings><lastproj><projectname>Plant 1</projectname></lastproj>"
              "<lastipadd><ipaddress>192.168.2.205</ipaddress></lastipadd>"
              "<lastlang><language>English</language></lastlang>"
              "<lastinternet><enable_internet>1</enable_internet><enable_update>0</enable_update>"
              "<enable_jump_field_tables>0</enable_jump_field_tables>"
              "<Double_Click_Auto_Size>1</Double_Click_Auto_Size></lastinternet></Conf_Settings>");
    const Settings back = read_settings(dir.path());
    EXPECT_EQ(back.Project_Name, "Plant 1");
    EXPECT_TRUE(back.Internet_Enabled);
    EXPECT_FALSE(back.Update_Check_Enabled);
    EXPECT_TRUE(back.Auto_Size_On_Double_Click);
}

TEST(SettingsFile, EachEntryFallsBackOnItsOwn)
{
    test::TempDir dir;
    test::write_text(dir / "Mirvane.xml",
                     "<Anything><lastlang><language>Deutsch</language></lastlang>"
                     "<lastinternet><Double_Click_Auto_Size>1</Double_Click_Auto_Size>"
                     "<enable_internet>1</enable_internet><enable_jump_field_tables>true</enable_jump_field_tables>"
                     "</lastinternet><lastipadd><ipaddress></ipaddress></lastipadd></Anything>");
    const Settings s = read_settings(dir.path());
    EXPECT_EQ(s.Project_Name, "");
    EXPECT_EQ(s.Last_IP_Address, "");
    EXPECT_EQ(s.Language_Name, "Deutsch");
    EXPECT_TRUE(s.Internet_Enabled);
    EXPECT_FALSE(s.Update_Check_Enabled); // missing
    EXPECT_FALSE(s.Enter_Jumps_Field);    // only "1" counts
    EXPECT_TRUE(s.Auto_Size_On_Double_Click);
}

TEST(SettingsFile, WithoutInternetGroupAllFlagsAreOff)
{
    test::TempDir dir;
    test::write_text(dir / "Mirvane.xml",
                     "<Conf_Settings><lastproj><projectname>P</projectname></lastproj></Conf_Settings>");
    const Settings s = read_settings(dir.path());
    EXPECT_EQ(s.Project_Name, "P");
    EXPECT_FALSE(s.Internet_Enabled || s.Update_Check_Enabled || s.Enter_Jumps_Field || s.Auto_Size_On_Double_Click);
}

} // namespace
