/*
 * Thin wrappers hand an editor's file spec and its two tables, in tab order, to the shared
 * rule-file reader and writer. check_two_table_file reads the project file named by the editor's
 * member pointer into fresh tables and then runs the editor's check.
 */
#include "core/editors/two_table_editor.h"

namespace mirvane {

Status read_two_tables(const std::filesystem::path& file, const TwoTableEditor& editor, RuleTable& first,
                       RuleTable& second)
{
    return read_rule_file(file, editor.file, {&first, &second});
}

Status write_two_tables(const std::filesystem::path& file, const TwoTableEditor& editor, const RuleTable& first,
                        const RuleTable& second)
{
    return write_rule_file(file, editor.file, {&first, &second});
}

Status check_two_table_file(const TwoTableEditor& editor, const ProjectFiles& files, const MessageTable& texts,
                            bool& read_error)
{
    RuleTable first(editor.tables[0]);
    RuleTable second(editor.tables[1]);
    read_error = false;
    // A read failure sets read_error and returns at once, so the caller can tell it apart from a
    // failed check, and the check never runs on tables that were only partly read.
    if (Status read = read_two_tables(files.*editor.project_file, editor, first, second); !read) {
        read_error = true;
        return read;
    }
    return editor.check(first, second, texts);
}

} // namespace mirvane
