#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"
#include "core/project/project_files.h"
#include "core/tables/rule_table.h"
#include "core/tables/rule_table_file.h"

#include <array>
#include <filesystem>
#include <functional>

namespace mirvane {

// A rule-table editor with two tables on two tabs and one file, declared as data.

// Message indices of one editor's window texts. Button captions are the six
// indices from `first_button` (OK, Cancel, Delete, Insert, Copy, Paste), their
// hints the six from `first_hint` in the same order.
struct TwoTableTexts {
    int caption;
    int subtitle;
    int first_button;
    int first_hint;
    std::array<int, 2> tabs;
    int delete_question; // followed by the row number
};

// Controllo_dati of an editor: both tables in order; the first failed rule
// gives its message.
using TwoTableCheck = std::function<Status(const RuleTable& first, const RuleTable& second, const MessageTable&)>;

// The whole declaration of a two-table editor: window texts, client size, the
// two tables, their file and its place among the project files, the check.
struct TwoTableEditor {
    TwoTableTexts texts;
    int client_width;
    int client_height;
    std::array<TableSpec, 2> tables;
    RuleFileSpec file;
    std::filesystem::path ProjectFiles::*project_file;
    TwoTableCheck check;
};

// Loads the editor's file of the project as the dialog does and runs the check
// (for the command line). A missing file passes; an unreadable one gives
// `read_error` and its message.
Status check_two_table_file(const TwoTableEditor& editor, const ProjectFiles& files, const MessageTable& texts,
                            bool& read_error);

// Reads both tables from the file (the caller has reset them).
Status read_two_tables(const std::filesystem::path& file, const TwoTableEditor& editor, RuleTable& first,
                       RuleTable& second);

// Writes both tables, replacing the file.
Status write_two_tables(const std::filesystem::path& file, const TwoTableEditor& editor, const RuleTable& first,
                        const RuleTable& second);

} // namespace mirvane
