#pragma once

#include "core/lang/message_table.h"
#include "core/tables/editor_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mirvane::test {

// Opens the session with its editor's file at `file` (the other project files
// missing).
inline Status open_from(EditorSession& session, const std::filesystem::path& file)
{
    ProjectFiles files;
    files.*session.spec().file_path = file;
    return session.open(files);
}

// Saves the session's tables into `file`.
inline Status save_to(const EditorSession& session, const std::filesystem::path& file)
{
    ProjectFiles files;
    files.*session.spec().file_path = file;
    return session.save(files);
}

// Writes `values` into columns 1, 2, ... of row r.
inline void set_row(RuleTable& table, int r, const std::vector<std::string>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        table.set_cell(r, static_cast<int>(i) + 1, values[i]);
}

// The English "Error row " text, the row number and a rule message with its suffix.
inline std::string row_error(const MessageTable& texts, int prefix_msg, int row, int rule_msg,
                             const std::string& suffix = {})
{
    return texts[prefix_msg] + std::to_string(row) + texts[rule_msg] + suffix;
}

// One case of a two-table check: a text put into a column of row 1 of the
// first or second table, and the rule message the check then gives with its
// suffix (message 0: the check passes).
struct RuleCase {
    bool second_table;
    int column;
    std::string text;
    int message;
    std::string suffix = {};
};

// Runs every case on tables whose row 1 holds a valid rule (`first_row`,
// `second_row`): `check(first, second)` must pass or give "Error row 1" (the
// editor's `prefix_msg`) and the case's message.
template <typename Check>
void expect_rule_cases(const TableEditorSpec& editor, const std::vector<std::string>& first_row,
                       const std::vector<std::string>& second_row, int prefix_msg, const std::vector<RuleCase>& cases,
                       Check check)
{
    const MessageTable texts;
    for (const RuleCase& c : cases) {
        RuleTable first(editor.tables[0].shape);
        RuleTable second(editor.tables[1].shape);
        set_row(first, 1, first_row);
        set_row(second, 1, second_row);
        (c.second_table ? second : first).set_cell(1, c.column, c.text);
        const Status status = check(first, second);
        if (c.message == 0) {
            EXPECT_TRUE(status) << c.text << ": " << status.message;
        } else {
            EXPECT_EQ(status.message, row_error(texts, prefix_msg, 1, c.message, c.suffix)) << c.text;
        }
    }
}

} // namespace mirvane::test
