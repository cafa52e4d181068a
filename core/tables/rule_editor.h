#pragma once

#include "core/project/project_files.h"
#include "core/tables/rule_table.h"
#include "core/tables/rule_table_file.h"
#include "core/base/status.h"
#include "core/lang/message_table.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mirvane {

// An editor's tables in the order of its shape, wherever they live (the core
// RuleEditor or a dialog's views).
using RuleTablePtrs = std::vector<RuleTable*>;
using ConstRuleTablePtrs = std::vector<const RuleTable*>;

// One table of a rule-table editor and where its dialog shows it.
struct RuleEditorTable {
    TableSpec shape;
    std::string grid_name;            // objectName of the grid (ACG_...)
    std::string tab_name;             // objectName of its tab sheet (TS_...); empty when the editor has one table
    int tab_caption_msg = kNoMessage; // caption of that tab
};

// The message indices of an editor dialog's own texts.
struct RuleEditorTexts {
    int caption = kNoMessage;
    int subtitle = kNoMessage;        // L_SW_Desc
    int button_captions = kNoMessage; // first of six: OK, Cancel, Delete Row, Insert Row, Copy Row, Paste Row
    int button_hints = kNoMessage;    // first of the six hints, same order
    int delete_question = kNoMessage; // "Are you sure to delete the Row number ", then the row number
};

// A whole table editor as data: its dialog's name, size and texts, its tables,
// its project file and its check. One model, one view and one file reader and
// writer serve every editor described this way.
struct RuleEditorSpec {
    std::string dialog_name;
    int client_width = 0;
    int client_height = 0;
    RuleEditorTexts texts;
    std::vector<RuleEditorTable> tables;
    RuleFileSpec file;
    std::filesystem::path ProjectFiles::*file_path = nullptr;
    bool insert_enables = true; // Insert Row puts "Y" in column 1 of the new row
    // Runs at each opening after the reset, before the file is read: item lists
    // and limits the editor sets anew each time.
    std::function<void(const RuleTablePtrs&)> prepare;
    // Controllo_dati: ok, or the message of the first failure.
    std::function<Status(const ConstRuleTablePtrs&, const MessageTable&)> check;
};

// The check of an editor with one table, from a check of that table.
using TableCheck = Status (*)(const RuleTable& table, const MessageTable& texts);
std::function<Status(const ConstRuleTablePtrs&, const MessageTable&)> single_table_check(TableCheck check);

// The steps of an opening and of OK, for tables the caller holds.
// Reads the editor's file into the reset and prepared tables, then renumbers
// them (a missing file reads nothing; one that is not well-formed fails naming it).
Status read_editor_file(const RuleEditorSpec& shape, const std::filesystem::path& file, const RuleTablePtrs& tables);
Status write_editor_file(const RuleEditorSpec& shape, const std::filesystem::path& file,
                         const ConstRuleTablePtrs& tables);
Status check_editor_tables(const RuleEditorSpec& shape, const ConstRuleTablePtrs& tables, const MessageTable& texts);

// An editor's tables outside any dialog: opened, checked and saved as the
// dialog does it (the command line's check, tests).
class RuleEditor {
public:
    explicit RuleEditor(RuleEditorSpec shape);

    const RuleEditorSpec& shape() const { return shape_; }
    RuleTable& table(int t) { return tables_.at(static_cast<std::size_t>(t)); }
    const RuleTable& table(int t) const { return tables_.at(static_cast<std::size_t>(t)); }
    int table_count() const { return static_cast<int>(tables_.size()); }

    // FormShow: reset every table, prepare, read the file (a missing one reads
    // nothing), renumber. A file that is not well-formed fails naming it; the
    // editor must then not be shown.
    Status open(const std::filesystem::path& file);

    // Controllo_dati.
    Status check(const MessageTable& texts) const;

    // Replaces the file with the tables' rows (every row up to each table's first empty key cell).
    Status save(const std::filesystem::path& file) const;
    std::string file_text() const;

private:
    RuleTablePtrs table_ptrs();
    ConstRuleTablePtrs table_ptrs() const;

    RuleEditorSpec shape_;
    std::vector<RuleTable> tables_;
};

// The outcome of checking an editor's file from the command line.
struct RuleEditorFileCheck {
    bool present = false; // the project holds the file
    Status read;          // fails when the file is not well-formed
    Status check;         // Controllo_dati of what was read
};

// Opens the editor's file from the project as the dialog does and runs its check.
RuleEditorFileCheck check_rule_editor_file(const RuleEditorSpec& shape, const ProjectFiles& files,
                                           const MessageTable& texts);

} // namespace mirvane
