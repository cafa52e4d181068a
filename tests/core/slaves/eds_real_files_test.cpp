/*
 * Checks the decoder against whole EDS files from devices, comparing every connection with the row
 * of chooser cells it should produce. Fixture files are always checked. The corpus files are read
 * from a folder found by corpus_dir, and that test is skipped when no folder is found. The corpus
 * test also requires each fixture copy to have the same text as the corpus file of the same name,
 * so the two sets cannot drift apart.
 */
#include "core/slaves/eds_import.h"
#include "core/slaves/eds_reader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace mirvane;

namespace {

struct RealFile {
    // File name, looked up under the fixtures' eds folder or in the corpus folder.
    const char* name;
    std::vector<std::string> rows; // the chooser's cells, joined with "|"
};

// Copies kept in tests/fixtures/eds (see SOURCES.md there).
const std::vector<RealFile> kFixtureFiles = {
    {"opener-sample-app-3conn.eds",
     {
         "Connection1|\"Exlusive Owner\"|\"\"|151|150|151|100|Default|Default",
         "Connection2|\"Input Only\"|\"\"|151|152|151|100|3|Default",
         "Connection3|\"Listen Only\"|\"\"|151|153|151|100|3|Default",
     }},
    {"edspie-demo-1conn.eds",
     {
         "Connection1|\"Exclusive Owner \"|\"\"|1|2|1|3|Default|Default",
     }},
    {"adapter-template-param-points.eds",
     {
         "Connection1|\"Exclusive Owner \"|\"\"|1|100|1|101|Default|4",
         "Connection2|\"Listen only\"|\"\"|1|192|1|101|3|4",
         "Connection3|\"Input Only\"|\"\"|1|193|1|101|3|4",
     }},
    {"motion-controller-8conn-noinstance.eds",
     {
         "Connection1|\"Exclusive Owner 101-111\"|\"\"|1|111|1|101|Default|Default",
         "Connection2|\"Exclusive Owner 102-112\"|\"\"|1|112|1|102|Default|Default",
         "Connection3|\"Exclusive Owner 103-113\"|\"\"|1|113|1|103|Default|Default",
         "Connection4|\"Exclusive Owner 104-114\"|\"\"|1|114|1|104|Default|Default",
         "Connection5|\"Exclusive Owner 105-115\"|\"\"|1|115|1|105|Default|Default",
         "Connection6|\"Exclusive Owner 106-116\"|\"\"|1|116|1|106|Default|Default",
         "Connection7|\"Input Only\"|\"\"|150|128|150|100|0|Default",
         "Connection8|\"Listen Only\"|\"\"|150|129|150|100|0|Default",
     }},
    {"compact-plc-help-commas.eds",
     {
         "Connection1|\"Write Data to 150\"|\"Output Assembly (Originator --> Target, %IW)\"|3|150|3|198|Default|3",
         "Connection2|\"Read From 100 / Write to 150\"|\"Read Input Assembly (Target --> Originator, %QW) and Write "
         "Output Assembly (Originator --> Target, %IW) \"|3|150|3|100|Default|Default",
         "Connection3|\"Read Data from 100\"|\"Input Assembly (Target --> Originator, %QW)\"|3|198|3|100|3|Default",
     }},
    {"io-island-6conn-tabs.eds",
     {
         "Connection1|\"Read Input Data\"|\"\"|3|254|3|101|3|Default",
         "Connection2|\"Write Output Data\"|\"\"|3|102|3|254|Default|3",
         "Connection3|\"Read Input / Write Output Data\"|\"\"|1|102|1|101|Default|Default",
         "Connection4|\"Read HMI to PLC Data\"|\"\"|3|254|3|104|3|Default",
         "Connection5|\"Write PLC to HMI Data\"|\"\"|3|105|3|254|Default|3",
         "Connection6|\"Read Error and Diagnostic Data\"|\"\"|3|254|3|100|3|Default",
     }},
};

// Files without a stated licence, read from the shared corpus only.
const std::vector<RealFile> kCorpusFiles = {
    {"adapter-demo-literal-points.eds",
     {
         "Connection1|\"Exclusive Owner \"|\"\"|1|100|1|101|Default|Default",
         "Connection2|\"Listen Only\"|\"\"|1|192|1|101|3|Default",
         "Connection3|\"Input Only\"|\"\"|1|193|1|101|3|Default",
     }},
    {"robot-adapter-5conn.eds",
     {
         "Connection1|\"Exclusive Owner\"|\"\"|5|150|5|100|Default|Default",
         "Connection2|\"Input Only\"|\"\"|5|3|5|100|3|Default",
         "Connection3|\"Listen Only\"|\"\"|5|4|5|100|3|Default",
         "Connection4|\"Input Only Ext\"|\"\"|5|6|5|100|3|Default",
         "Connection5|\"Listen Only Ext\"|\"\"|5|7|5|100|3|Default",
     }},
    {"embedded-module-5conn-fieldperline.eds",
     {
         "Connection1|\"Exclusive owner\"|\"\"|0|150|0|100|Default|Default",
         "Connection2|\"Listen only\"|\"\"|0|4|0|100|3|Default",
         "Connection3|\"Input only\"|\"\"|0|3|0|100|3|Default",
         "Connection4|\"Listen only extended\"|\"\"|0|7|0|100|3|Default",
         "Connection5|\"Input only extended\"|\"\"|0|6|0|100|3|Default",
     }},
    {"diy-io-adapter-3conn.eds",
     {
         "Connection1|\"Exclusive Owner\"|\"Reserved\"|151|150|151|100|Default|Default",
         "Connection2|\"Input Only\"|\"Input Only connection\"|151|152|151|100|3|Default",
         "Connection3|\"Listen Only\"|\"Listen Only connection\"|151|153|151|100|3|Default",
     }},
};

std::vector<std::string> rows_of(const std::filesystem::path& file)
{
    // EXPECT rather than ASSERT: a failed read reports its message and then also shows the empty
    // row list against the expected rows.
    const EdsFileConnections read = read_eds_connections(file);
    EXPECT_TRUE(read.status) << read.status.message;
    std::vector<std::string> rows;
    for (const EdsConnection& conn : read.connections) {
        std::string row;
        // "|" goes only between cells. So the expected strings carry names and help with their
        // quotes and any inner trailing blank, and show "Default" for an O>T size of 4 or a T>O
        // size of 0.
        for (const std::string& cell : connection_row_cells(conn))
            row += (row.empty() ? "" : "|") + cell;
        rows.push_back(row);
    }
    return rows;
}

// MIRVANE_EDS_CORPUS, else the shared folder next to the checkout (or next to
// the folder of worktrees).
std::filesystem::path corpus_dir()
{
    // When the variable is set, its path is returned without a check that it exists, so the corpus
    // test then runs instead of being skipped.
    if (const char* env = std::getenv("MIRVANE_EDS_CORPUS")) return env;
    // MIRVANE_SOURCE_DIR is a build-time macro. The sibling shared/eds of the source folder is
    // tried first, then one level higher, and the first folder that exists is used.
    const std::filesystem::path source(MIRVANE_SOURCE_DIR);
    for (const auto& candidate : {source / ".." / "shared" / "eds", source / ".." / ".." / "shared" / "eds"})
        if (std::filesystem::is_directory(candidate)) return candidate;
    // An empty path means no corpus; the corpus test skips on dir.empty().
    return {};
}

TEST(EdsRealFiles, FixturesDecodeEveryConnection)
{
    // Each file is decoded in full and compared with its rows in decoding order; the file name is
    // streamed so a mismatch names its file.
    for (const RealFile& file : kFixtureFiles)
        EXPECT_EQ(rows_of(test::fixture(std::string("eds/") + file.name)), file.rows) << file.name;
}

TEST(EdsRealFiles, SharedCorpusDecodesEveryConnection)
{
    const std::filesystem::path dir = corpus_dir();
    // A missing corpus skips the test instead of failing it, so fixtures alone are enough for a
    // normal run.
    if (dir.empty()) GTEST_SKIP() << "the shared EDS corpus (../shared/eds or MIRVANE_EDS_CORPUS) is not present";
    for (const RealFile& file : kCorpusFiles)
        EXPECT_EQ(rows_of(dir / file.name), file.rows) << file.name;
    // The corpus also holds the files copied as fixtures: they must not differ.
    for (const RealFile& file : kFixtureFiles)
        EXPECT_EQ(test::read_text(dir / file.name), test::read_text(test::fixture(std::string("eds/") + file.name)))
            << file.name;
}

} // namespace
