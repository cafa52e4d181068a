/*
 * Edits one rule file made of one or more RuleTables, shaped by a RuleEditorSpec. open fills every
 * table from the file, check and save use the spec's hook and file layout, and the row operations
 * forward to the Grid_ functions. copied_ records which table the last row copy came from;
 * paste_decision needs that.
 */
#include "common/rule_editor.h"

#include <system_error>
#include <utility>

namespace mirvane {

// tables_ follows the order of spec_.tables, so an index t names the same table in both, and
// copied_ starts as one false flag per table.
RuleEditor::RuleEditor(RuleEditorSpec spec) : spec_(std::move(spec)), copied_(spec_.tables.size(), false)
{
    tables_.reserve(spec_.tables.size());
    for (const RuleEditorTable& table : spec_.tables)
        tables_.emplace_back(table.spec);
}

Status RuleEditor::open(const std::filesystem::path& file)
{
    // Tables are reset and prepared before the read and renumbered after it, whether or not the
    // read succeeded.
    for (RuleTable& table : tables_)
        table.reset();
    if (spec_.prepare) spec_.prepare(tables_);
    std::vector<RuleTable*> targets;
    for (RuleTable& table : tables_)
        targets.push_back(&table);
    const Status read = read_rule_file(file, spec_.file, targets);
    for (RuleTable& table : tables_)
        table.renumber();
    // After a file is opened, no table counts as the source of an earlier copy.
    copied_.assign(tables_.size(), false);
    return read;
}

Status RuleEditor::check(const MessageTable& texts) const
{
    return spec_.check ? spec_.check(tables_, texts) : Status::success();
}

std::vector<const RuleTable*> RuleEditor::const_tables() const
{
    std::vector<const RuleTable*> result;
    for (const RuleTable& table : tables_)
        result.push_back(&table);
    return result;
}

Status RuleEditor::save(const std::filesystem::path& file) const
{
    return write_rule_file(file, spec_.file, const_tables());
}

std::string RuleEditor::file_text() const
{
    return rule_file_text(spec_.file, const_tables());
}

void RuleEditor::delete_row(int t, int r)
{
    Grid_Delete_Row(table(t), r);
}

void RuleEditor::insert_row(int t, int r)
{
    Grid_Insert_Row(table(t), r, spec_.insert_enables);
}

void RuleEditor::copy_row(int t, int r, std::vector<std::string>& copy_row_list)
{
    Grid_Copy_Row(table(t), r, copy_row_list);
    copied_.assign(tables_.size(), false);
    // Only the table copied from is flagged; at throws std::out_of_range for an index outside the
    // list.
    copied_.at(static_cast<std::size_t>(t)) = true;
}

PasteDecision RuleEditor::paste_decision(int t, int r, const std::vector<std::string>& copy_row_list) const
{
    return Grid_Paste_Decision(table(t), r, copied(t), copy_row_list);
}

void RuleEditor::paste_row(int t, int r, const std::vector<std::string>& copy_row_list)
{
    Grid_Paste_Row(table(t), r, copy_row_list);
}

RuleEditorFileCheck check_rule_editor_file(const RuleEditorSpec& spec, const ProjectFiles& files,
                                           const MessageTable& texts)
{
    RuleEditorFileCheck result;
    const std::filesystem::path& file = files.*spec.file_path;
    std::error_code ec;
    // An error while testing existence counts as absent. An absent file returns with nothing read
    // or checked, and the check runs only after a successful read.
    result.present = std::filesystem::exists(file, ec);
    if (!result.present) return result;
    RuleEditor editor(spec);
    result.read = editor.open(file);
    if (result.read) result.check = editor.check(texts);
    return result;
}

} // namespace mirvane
