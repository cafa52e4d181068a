#pragma once

#include "core/tables/rule_table_ops.h"
#include "core/tables/table_editor_spec.h"

#include <string>
#include <vector>

namespace mirvane {

// One table editor at work: its tables, the limits of the current opening and
// one copy flag per table. The dialog shows a session; the command line and
// the tests open, check and save one without any dialog.
class EditorSession {
public:
    explicit EditorSession(TableEditorSpec spec);

    const TableEditorSpec& spec() const { return spec_; }
    int table_count() const { return static_cast<int>(tables_.size()); }
    RuleTable& table(int t) { return tables_.at(static_cast<std::size_t>(t)); }
    const RuleTable& table(int t) const { return tables_.at(static_cast<std::size_t>(t)); }
    const EditorLimits& limits() const { return limits_; }
    // True when the clipboard holds a row copied from table t since the opening.
    bool copied(int t) const { return copied_.at(static_cast<std::size_t>(t)); }

    // An opening: every table reset, no copy flag, the limits cleared, the
    // preparation, then the editor's file of `files` read (a missing one reads
    // nothing) and the tables renumbered. A file that is not well-formed fails
    // naming it; the editor must then not be shown.
    Status open(const ProjectFiles& files);

    // The editor's check of every table; the first failure gives its message.
    Status check(const MessageTable& texts) const;

    // Replaces the editor's file with the tables' rows (every row up to each
    // table's first empty key cell).
    Status save(const ProjectFiles& files) const;
    std::string file_text() const;

    // The row operations on table t; a row outside 1..rule_rows does nothing.
    void delete_row(int t, int r);
    void insert_row(int t, int r); // with "Y" in column 1 when the editor says so
    // Copies row r into the clipboard; table t alone is then marked as copied.
    void copy_row(int t, int r, RowClipboard& clipboard);
    PasteDecision paste_decision(int t, int r, const RowClipboard& clipboard) const;
    void paste_row(int t, int r, const RowClipboard& clipboard);

private:
    RuleTablePtrs table_ptrs();
    ConstRuleTablePtrs table_ptrs() const;

    TableEditorSpec spec_;
    std::vector<RuleTable> tables_;
    std::vector<bool> copied_;
    EditorLimits limits_;
};

} // namespace mirvane
