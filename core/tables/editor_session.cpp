/*
 * Runs one table editor described by a TableEditorSpec. It builds one RuleTable per declared
 * table, opens them through the spec's prepare hook and the shared rule-file reader, checks them
 * with the spec's check hook and writes them back. Row operations hand off to the free table
 * operations. copy_row also keeps a per-table flag, which paste_decision consults. check uses the
 * limits that open clears and prepare fills, so open comes first.
 */
#include "core/tables/editor_session.h"

#include <utility>

namespace mirvane {

EditorSession::EditorSession(TableEditorSpec spec) : spec_(std::move(spec))
{
    // Tables are built in the spec's order, so index t here matches spec_.tables[t] and the file
    // layout's tables.
    tables_.reserve(spec_.tables.size());
    for (const EditorTable& table : spec_.tables)
        tables_.emplace_back(table.shape);
    copied_.assign(tables_.size(), false);
}

RuleTablePtrs EditorSession::table_ptrs()
{
    RuleTablePtrs result;
    for (RuleTable& table : tables_)
        result.push_back(&table);
    return result;
}

ConstRuleTablePtrs EditorSession::table_ptrs() const
{
    ConstRuleTablePtrs result;
    for (const RuleTable& table : tables_)
        result.push_back(&table);
    return result;
}

Status EditorSession::open(const ProjectFiles& files)
{
    for (RuleTable& table : tables_)
        table.reset();
    copied_.assign(tables_.size(), false);
    // Limits are cleared before prepare, so an editor whose prepare sets nothing never keeps the
    // previous opening's values.
    limits_ = EditorLimits{};
    const RuleTablePtrs tables = table_ptrs();
    if (spec_.prepare) {
        // A failed preparation stops the opening before the file is read, and the tables stay as
        // reset.
        if (Status prepared = spec_.prepare(PrepareContext{tables, files, limits_}); !prepared) return prepared;
    }
    // files.*spec_.file_path picks the editor's own path member out of ProjectFiles.
    const Status read = read_rule_file(files.*spec_.file_path, spec_.file, tables);
    // Renumbering runs whatever the read returned, so column 0 always matches the rows now in the
    // tables.
    for (RuleTable& table : tables_)
        table.renumber();
    return read;
}

Status EditorSession::check(const MessageTable& texts) const
{
    // An editor without a check hook always passes.
    return spec_.check ? spec_.check(table_ptrs(), CheckContext{texts, limits_}) : Status::success();
}

Status EditorSession::save(const ProjectFiles& files) const
{
    return write_rule_file(files.*spec_.file_path, spec_.file, table_ptrs());
}

std::string EditorSession::file_text() const
{
    return rule_file_text(spec_.file, table_ptrs());
}

void EditorSession::delete_row(int t, int r)
{
    mirvane::delete_row(table(t), r);
}

void EditorSession::insert_row(int t, int r)
{
    mirvane::insert_row(table(t), r, spec_.insert_enables);
}

void EditorSession::copy_row(int t, int r, RowClipboard& clipboard)
{
    // Copying the header row or a row out of range leaves both the clipboard and the flags
    // unchanged.
    if (!table(t).is_data_row(r)) return;
    mirvane::copy_row(table(t), r, clipboard);
    // Only table t keeps its flag: copying from table 1 of three gives the flags false, true,
    // false.
    for (std::size_t i = 0; i < copied_.size(); ++i)
        copied_[i] = static_cast<int>(i) == t;
}

PasteDecision EditorSession::paste_decision(int t, int r, const RowClipboard& clipboard) const
{
    return mirvane::paste_decision(table(t), r, copied(t), clipboard);
}

void EditorSession::paste_row(int t, int r, const RowClipboard& clipboard)
{
    mirvane::paste_row(table(t), r, clipboard);
}

} // namespace mirvane
