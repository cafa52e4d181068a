/*
 * Gives editors described by a RuleEditorSpec their opening, check and save steps as free
 * functions over tables the caller holds. RuleEditor owns one RuleTable per declared table and
 * runs the same steps without a dialog. An opening resets the tables, runs prepare, reads the file
 * and renumbers. check_rule_editor_file chains existence, opening and check for one project file.
 */
#include "core/tables/rule_editor.h"

#include <system_error>
#include <utility>

namespace mirvane {

RuleEditor::RuleEditor(RuleEditorSpec shape) : shape_(std::move(shape))
{
    tables_.reserve(shape_.tables.size());
    for (const RuleEditorTable& table : shape_.tables)
        tables_.emplace_back(table.shape);
}

std::function<Status(const ConstRuleTablePtrs&, const MessageTable&)> single_table_check(TableCheck check)
{
    // Passes only the first table of the list, and at() throws when the list is empty.
    return [check](const ConstRuleTablePtrs& tables, const MessageTable& texts) { return check(*tables.at(0), texts); };
}

Status read_editor_file(const RuleEditorSpec& shape, const std::filesystem::path& file, const RuleTablePtrs& tables)
{
    const Status read = read_rule_file(file, shape.file, tables);
    // Renumbering runs even when the read fails, so column 0 stays in line with the cells.
    for (RuleTable* table : tables)
        table->renumber();
    return read;
}

Status write_editor_file(const RuleEditorSpec& shape, const std::filesystem::path& file,
                         const ConstRuleTablePtrs& tables)
{
    return write_rule_file(file, shape.file, tables);
}

Status check_editor_tables(const RuleEditorSpec& shape, const ConstRuleTablePtrs& tables, const MessageTable& texts)
{
    // An editor without a check passes.
    return shape.check ? shape.check(tables, texts) : Status::success();
}

RuleTablePtrs RuleEditor::table_ptrs()
{
    RuleTablePtrs result;
    for (RuleTable& table : tables_)
        result.push_back(&table);
    return result;
}

ConstRuleTablePtrs RuleEditor::table_ptrs() const
{
    ConstRuleTablePtrs result;
    for (const RuleTable& table : tables_)
        result.push_back(&table);
    return result;
}

Status RuleEditor::open(const std::filesystem::path& file)
{
    for (RuleTable& table : tables_)
        table.reset();
    // Prepare sits between reset and read so the item lists and hidden flags it sets are in place
    // before the file fills the cells.
    if (shape_.prepare) shape_.prepare(table_ptrs());
    return read_editor_file(shape_, file, table_ptrs());
}

Status RuleEditor::check(const MessageTable& texts) const
{
    return check_editor_tables(shape_, table_ptrs(), texts);
}

Status RuleEditor::save(const std::filesystem::path& file) const
{
    return write_editor_file(shape_, file, table_ptrs());
}

std::string RuleEditor::file_text() const
{
    return rule_file_text(shape_.file, table_ptrs());
}

RuleEditorFileCheck check_rule_editor_file(const RuleEditorSpec& shape, const ProjectFiles& files,
                                           const MessageTable& texts)
{
    RuleEditorFileCheck result;
    const std::filesystem::path& file = files.*shape.file_path;
    // The error_code overload keeps exists from throwing, and an error reads as an absent file.
    std::error_code ec;
    result.present = std::filesystem::exists(file, ec);
    // An absent file leaves read and check at their default Status.
    if (!result.present) return result;
    // A fresh editor per call, so nothing carries over from an earlier file.
    RuleEditor editor(shape);
    result.read = editor.open(file);
    // The check runs only after a successful read, and otherwise keeps its default.
    if (result.read) result.check = editor.check(texts);
    return result;
}

} // namespace mirvane
