/*
 * Tests the xml helpers built on pugixml. A save writes no declaration and no indentation, and the
 * comment given to reset_with_root goes after the root. load takes the first top-level node as
 * root and reports missing and malformed files. A failed save leaves other files alone and leaves
 * no temporary file.
 */
#include "core/base/xml_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

TEST(XmlFile, WritesNoDeclarationNoIndentationAndTheCommentAfterTheRoot)
{
    test::TempDir dir;
    pugi::xml_document doc;
    auto root = xml::reset_with_root(doc, "Par_Gen", "SW_VERSION = 1.001");
    xml::add_text_element(root, "A", "007");
    ASSERT_TRUE(xml::save(doc, dir / "f.xml").ok);
    // The text "007" is kept as written, leading zeros included.
    EXPECT_EQ(test::read_text(dir / "f.xml"), "<Par_Gen><A>007</A></Par_Gen><!--SW_VERSION = 1.001-->");
}

TEST(XmlFile, FirstTopLevelNodeIsTheRootEvenWhenItIsNoElement)
{
    test::TempDir dir;
    test::write_text(dir / "decl.xml", "<?xml version=\"1.0\"?><Par_Gen><A>1</A></Par_Gen>");
    test::write_text(dir / "comment.xml", "<!-- c --><Par_Gen><A>1</A></Par_Gen>");
    for (const char* name : {"decl.xml", "comment.xml"}) {
        xml::Document d;
        // Both files load, but the root is the declaration or comment node, which has no A child,
        // so child_text returns the default.
        xml::load(dir / name, d);
        ASSERT_EQ(d.state, xml::LoadState::Loaded) << name;
        EXPECT_EQ(xml::child_text(d.root(), "A", "default"), "default") << name;
    }
}

TEST(XmlFile, MissingMalformedAndEmptyFiles)
{
    test::TempDir dir;
    xml::Document d;
    // The same Document is reused for each load, so each load must replace the state the earlier
    // one left.
    xml::load(dir / "none.xml", d);
    EXPECT_TRUE(d.missing());

    test::write_text(dir / "bad.xml", "<Par_Gen><A>1</Par_Gen>");
    xml::load(dir / "bad.xml", d);
    EXPECT_TRUE(d.malformed());
    EXPECT_NE(d.error.message.find("bad.xml"), std::string::npos);

    test::write_text(dir / "empty.xml", "");
    xml::load(dir / "empty.xml", d);
    // An empty file counts as malformed, not missing.
    EXPECT_TRUE(d.malformed());
}

TEST(XmlFile, AFailedSaveLeavesThePreviousFileWhole)
{
    test::TempDir dir;
    test::write_text(dir / "keep.xml", "<old/>");
    pugi::xml_document doc;
    xml::reset_with_root(doc, "new", "");
    // The target is a folder: the rename fails and nothing is lost.
    std::filesystem::create_directory(dir / "folder.xml");
    EXPECT_FALSE(xml::save(doc, dir / "folder.xml").ok);
    // A missing parent folder must also fail.
    EXPECT_FALSE(xml::save(doc, dir / "missing-folder" / "x.xml").ok);
    EXPECT_EQ(test::read_text(dir / "keep.xml"), "<old/>");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    // Only keep.xml and folder.xml remain.
    EXPECT_EQ(files, 2u); // no temporary file left behind
}
