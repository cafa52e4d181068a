/*
 * Checks the editor registry and runs every registered editor through an EditorSession on a
 * temporary project. The first test compares the registry entry by entry with kOrder and makes
 * sure no two editors write the same project file. The parameterised tests take an index into
 * table_editors(), and each instance gets its own temporary folder, project files and message
 * table. Every session is opened before it is checked, saved, edited or used with the clipboard.
 * name_of gives each instance its editor's spec id as a name.
 */
#include "core/project/project_files.h"
#include "core/registry/table_editors.h"
#include "core/tables/editor_session.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace mirvane;

namespace {

// The ids, dialog names, project files and hidden-button places of the
// editors, in the registry's order.
struct Expected {
    const char* id;
    const char* dialog;
    bool hidden;
    // The expected hidden_slot; -1 goes with the one editor that is not hidden.
    int place;
};

// Must hold exactly as many entries as the registry, because the first test asserts the sizes
// match before indexing both.
constexpr Expected kOrder[] = {
    {"slave_table", "FEtherNetIP_Master_Access", false, -1},
    {"snmp_trap", "FSNMP_Trap_Access", true, 1},
    {"mqtt_topics", "FMQTT_Set_Topic", true, 3},
    {"can_receive", "FReceiveCAN", true, 4},
    {"can_transmit", "FTransmitCAN", true, 5},
    {"knx_access", "FKNXAccess", true, 6},
    {"bacnet_objects", "FBACnetSlaveSetAccess", true, 7},
    {"sdo_server", "FSet_SDO_Server_Access", true, 10},
    {"sdo_client", "FSet_SDO_Client_Access", true, 11},
    {"pdo", "FSet_PDO_Access", true, 12},
};

class RegisteredEditorTest : public ::testing::TestWithParam<std::size_t> {
protected:
    // Using at() makes an index past the registry throw rather than read beyond it.
    const RegisteredEditor& entry() const { return table_editors().at(GetParam()); }

    test::TempDir dir;
    // Members are initialised in declaration order, so dir must stay above files, whose paths are
    // built from dir.
    ProjectFiles files = project_files_in(dir.path());
    MessageTable texts;
};

// The returned id becomes the suffix of the instance's test name, for example
// EveryEditor/RegisteredEditorTest.pdo.
std::string name_of(const ::testing::TestParamInfo<std::size_t>& info)
{
    return table_editors().at(info.param).spec().id;
}

} // namespace

TEST(TableEditorRegistry, TheSlaveTableFirstThenTheHiddenButtonsInTheirOrder)
{
    ASSERT_EQ(table_editors().size(), std::size(kOrder));
    // Only the paths are compared, so the relative "project" folder is never created.
    const ProjectFiles files = project_files_in("project");
    std::set<std::filesystem::path> seen;
    for (std::size_t i = 0; i < std::size(kOrder); ++i) {
        const RegisteredEditor& entry = table_editors()[i];
        const TableEditorSpec spec = entry.spec();
        EXPECT_EQ(spec.id, kOrder[i].id);
        EXPECT_EQ(spec.dialog_name, kOrder[i].dialog);
        EXPECT_EQ(entry.hidden, kOrder[i].hidden) << spec.id;
        EXPECT_EQ(entry.hidden_slot, kOrder[i].place) << spec.id;
        // file_path is a pointer to a ProjectFiles member; insert returns false in second for a
        // path already seen, so the failure names the editor that repeats an earlier editor's
        // file.
        EXPECT_TRUE(seen.insert(files.*spec.file_path).second) << spec.id << " shares its file";
    }
}

TEST_P(RegisteredEditorTest, AProjectWithoutTheFileOpensEmptyPassesAndSavesWhatItReads)
{
    EditorSession session(entry().spec());
    ASSERT_TRUE(session.open(files));
    EXPECT_TRUE(session.check(texts)) << session.check(texts).message;
    ASSERT_TRUE(session.save(files));
    const std::string saved = test::read_text(files.*session.spec().file_path);
    EXPECT_EQ(saved, session.file_text());
    // rfind with position 0 can only match at the start, so this checks that the saved text begins
    // with the spec's root element.
    EXPECT_EQ(saved.rfind("<" + session.spec().file.root, 0), 0u) << saved;

    // A fresh session reading the file back must give byte-identical text, so saving loses nothing
    // that opening read.
    EditorSession again(entry().spec());
    ASSERT_TRUE(again.open(files));
    EXPECT_EQ(again.file_text(), saved);
}

TEST_P(RegisteredEditorTest, AFileThatIsNotWellFormedStopsTheOpeningNamingIt)
{
    EditorSession session(entry().spec());
    const auto& file = files.*session.spec().file_path;
    // An unclosed row inside the root makes the XML ill-formed.
    test::write_text(file, "<" + session.spec().file.root + "><row>");
    const Status opened = session.open(files);
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.message.find(file.filename().string()), std::string::npos) << opened.message;
    // A failed opening must leave the file exactly as it was written.
    EXPECT_EQ(test::read_text(file), "<" + session.spec().file.root + "><row>");
}

TEST_P(RegisteredEditorTest, RowOperationsKeepTheCapacityAndCopyFlagsFollowTheLastCopy)
{
    EditorSession session(entry().spec());
    ASSERT_TRUE(session.open(files));
    // last is the index of the last row; comparing it after an insert and a delete shows that the
    // row count never changes.
    const int last = session.table(0).row_count() - 1;
    const int key = session.table(0).shape().key_column;
    session.table(0).set_cell(1, key, "first");
    // Inserting at row 1 pushes "first" down to row 2; the new row's column 1 holds kCheckYes only
    // when the spec sets insert_enables.
    session.insert_row(0, 1);
    EXPECT_EQ(session.table(0).cell(2, key), "first");
    EXPECT_EQ(session.table(0).cell(1, 1), session.spec().insert_enables ? kCheckYes : "");
    session.delete_row(0, 1);
    EXPECT_EQ(session.table(0).cell(1, key), "first");
    EXPECT_EQ(session.table(0).row_count() - 1, last);

    RowClipboard clipboard;
    // The clipboard answers per table: NotCopied before any copy, Paste onto the empty row 2, and
    // AskOverwrite once row 2 holds the pasted "first".
    EXPECT_EQ(session.paste_decision(0, 2, clipboard), PasteDecision::NotCopied);
    session.copy_row(0, 1, clipboard);
    EXPECT_TRUE(session.copied(0));
    EXPECT_EQ(session.paste_decision(0, 2, clipboard), PasteDecision::Paste);
    session.paste_row(0, 2, clipboard);
    EXPECT_EQ(session.table(0).cell(2, key), "first");
    EXPECT_EQ(session.paste_decision(0, 2, clipboard), PasteDecision::AskOverwrite);
    // A copy from table 0 sets no flag on the other tables, and they refuse to paste from it.
    for (int t = 1; t < session.table_count(); ++t) {
        EXPECT_FALSE(session.copied(t));
        EXPECT_EQ(session.paste_decision(t, 1, clipboard), PasteDecision::NotCopied);
    }
    ASSERT_TRUE(session.open(files)); // a new opening forgets the copy
    EXPECT_FALSE(session.copied(0));
}

// The range end is exclusive, so there is one instance for each registry entry.
INSTANTIATE_TEST_SUITE_P(EveryEditor, RegisteredEditorTest, ::testing::Range<std::size_t>(0, table_editors().size()),
                         name_of);
