#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/project/project_files.h"
#include "core/tables/rule_table.h"
#include "core/tables/rule_table_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mirvane {

// An editor's tables in the order of its description.
using RuleTablePtrs = std::vector<RuleTable*>;
using ConstRuleTablePtrs = std::vector<const RuleTable*>;

// The sizes of the data array an editor's rows address, settled at each
// opening and read by the check (the slave table takes them from ParGen.xml,
// the CANopen editors use the array size).
struct EditorLimits {
    std::int32_t bytes_in = 0;
    std::int32_t bytes_out = 0;
};

// What an editor's preparation sees at each opening, after the reset and
// before its file is read.
struct PrepareContext {
    const RuleTablePtrs& tables;
    const ProjectFiles& files;
    EditorLimits& limits;
};

// What an editor's check sees.
struct CheckContext {
    const MessageTable& texts;
    const EditorLimits& limits;
};

// One table of an editor and where its dialog shows it.
struct EditorTable {
    TableSpec shape;
    std::string grid_name;            // objectName of the grid
    std::string tab_name;             // objectName of its tab page; empty when the editor has one table
    int tab_caption_msg = kNoMessage; // caption of that tab
};

// The message indices of an editor dialog's own texts.
struct EditorTexts {
    int caption = kNoMessage;
    int subtitle = kNoMessage;        // the title band's description
    int button_captions = kNoMessage; // first of six: OK, Cancel, Delete Row, Insert Row, Copy Row, Paste Row
    int button_hints = kNoMessage;    // first of the six hints, same order
    int delete_question = kNoMessage; // "Are you sure to delete the Row number ", then the row number
};

// A whole table editor as data: its id, its dialog's objectName, size and
// texts, its tables, its project file, and the hooks that prepare an opening
// and check the rows. One session, one model and view and one dialog serve
// every editor described this way.
struct TableEditorSpec {
    std::string id; // stable name of the editor in the registry and for dialog extensions
    std::string dialog_name;
    int client_width = 0;
    int client_height = 0;
    EditorTexts texts;
    std::vector<EditorTable> tables;
    RuleFileSpec file;
    std::filesystem::path ProjectFiles::*file_path = nullptr;
    bool insert_enables = true; // Insert Row puts "Y" in column 1 of the new row
    // Item lists, limits and anything else an editor settles anew at each
    // opening; a failure (an unreadable file) stops the opening.
    std::function<Status(const PrepareContext&)> prepare;
    // The check of the rows: ok, or the message of the first failure.
    std::function<Status(const ConstRuleTablePtrs&, const CheckContext&)> check;
};

// The check of an editor with one table, from a check of that table.
using TableCheck = Status (*)(const RuleTable& table, const MessageTable& texts);
std::function<Status(const ConstRuleTablePtrs&, const CheckContext&)> single_table_check(TableCheck check);

} // namespace mirvane
