/*
 * Checks xml::is_xml_text and xml::is_plain_text against a table of byte strings. It then shows
 * that xml::save refuses a document holding text that XML cannot carry, and that
 * xml::check_document_text also inspects attribute values. Each failure message is expected to
 * carry the file name, the element path from the root and the value as rendered by
 * xml::shown_value.
 */
#include "core/base/xml_file.h"
#include "core/base/xml_text.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

TEST(XmlText, AcceptsWhatXmlCarriesAndNothingElse)
{
    // Each case pairs a byte string with the expected answer from both predicates. A case with xml
    // true and plain false is text that XML can carry but plain text rejects, such as tab, line
    // ends, DEL and C1 controls.
    struct Case {
        std::string text;
        bool xml;
        bool plain;
    };
    const Case cases[] = {
        {"", true, true},
        {"Plant 1 \xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", true, true}, // ä € 😀
        {"tab\there", true, false},
        {"line\nend\r", true, false},
        {std::string("nul\0", 4), false, false},
        {"bell\x01", false, false},
        {"del\x7F", true, false},
        {"c1\xC2\x85", true, false},
        {"cp1252 \xE4", false, false},       // a lone Windows-1252 byte
        {"overlong \xC0\xAF", false, false}, // '/' in two bytes
        {"surrogate \xED\xA0\x80", false, false},
        {"cut \xE2\x82", false, false},
        {"nonchar \xEF\xBF\xBE", false, false}, // U+FFFE
        {"beyond \xF4\x90\x80\x80", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xml::is_xml_text(c.text), c.xml) << xml::shown_value(c.text);
        EXPECT_EQ(xml::is_plain_text(c.text), c.plain) << xml::shown_value(c.text);
    }
}

TEST(XmlText, ASaveOfTextXmlCannotCarryNamesTheValueAndLeavesTheFile)
{
    // One value fails through a control byte and one through a lone non-UTF-8 byte, and each
    // failed save must leave the old file contents in place.
    for (const std::string& bad : {std::string("/tmp/a\x01z"), std::string("/tmp/\xE4z")}) {
        test::TempDir dir;
        test::write_text(dir / "job.xml", "<old/>");
        pugi::xml_document doc;
        auto root = xml::reset_with_root(doc, "Ethernet_Update", "");
        xml::add_text_element(root.append_child("Operation"), "Ope_FileName", bad);
        const Status saved = xml::save(doc, dir / "job.xml");
        ASSERT_FALSE(saved.ok);
        EXPECT_NE(saved.message.find("job.xml"), std::string::npos) << saved.message;
        EXPECT_NE(saved.message.find("Ethernet_Update/Operation/Ope_FileName"), std::string::npos) << saved.message;
        EXPECT_NE(saved.message.find(xml::shown_value(bad)), std::string::npos) << saved.message;
        EXPECT_EQ(test::read_text(dir / "job.xml"), "<old/>");
    }
}

TEST(XmlText, AttributesAreCheckedToo)
{
    pugi::xml_document doc;
    auto root = xml::reset_with_root(doc, "EtherNetIP_Master_Access", "");
    // The control byte sits in an attribute, so the message names the path, the word attribute
    // with its name, and the byte escaped as \x02.
    root.append_child("row").append_attribute("Name").set_value("a\x02");
    const Status checked = xml::check_document_text(doc);
    ASSERT_FALSE(checked.ok);
    EXPECT_NE(checked.message.find("EtherNetIP_Master_Access/row attribute Name"), std::string::npos)
        << checked.message;
    EXPECT_NE(checked.message.find("a\\x02"), std::string::npos) << checked.message;
}

} // namespace
