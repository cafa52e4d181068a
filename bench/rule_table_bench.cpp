// Times the rule-table view at the largest shape the editors use: 1024 rules,
// 17 columns, drop-down columns with 1560 and 1500 items. Prints one line per
// step in milliseconds. Usage: rule_table_bench [rounds]

#include "core/project/settings.h"
#include "core/tables/rule_table.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QScrollBar>

#include <functional>
#include <memory>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace mirvane;

namespace {

// Builds 17 columns: a row-number column, the "Enable" check box with reset value "Y", then
// columns 2 to 16 from the loop.
TableSpec large_spec()
{
    TableSpec shape;
    shape.rule_rows = 1024;
    shape.columns.push_back(row_number_column(1714));
    shape.columns.push_back(make_column(CellKind::CheckBox, 1715, 1731, 50, "Enable").with_reset("Y"));
    // Each of columns 2 to 16 starts as text. Columns 4, 8, 12 and 16 turn into check boxes.
    // Columns 13, 14 and 15 are replaced whole by lists, so the kind change above does not reach
    // them.
    for (int c = 2; c <= 16; ++c) {
        ColumnSpec column = make_column(CellKind::Text, 1714 + c, 1730 + c, 80, "C" + std::to_string(c));
        if (c % 4 == 0) column.kind = CellKind::CheckBox;
        if (c == 13) column = make_column(CellKind::List, 1727, 1744, 60, "Position").with_items(number_items(1560));
        // Columns 14 and 15 get the 1500 numbered items plus a "None" entry.
        if (c == 14 || c == 15)
            column = make_column(CellKind::List, 1728, 1745, 60, "Byte").with_items(number_items(1500, {"None"}));
        shape.columns.push_back(column);
    }
    return shape;
}

void fill(RuleTable& table)
{
    // Starts at row 1 and column 2, and writes only to text columns. For example, row 5 gets
    // "value 5" in columns 2, 3, 5, 6, 7, 9, 10 and 11.
    for (int r = 1; r < table.row_count(); ++r)
        for (int c = 2; c < table.column_count(); ++c)
            if (table.column(c).kind == CellKind::Text) table.set_cell(r, c, "value " + std::to_string(r));
}

// Wall-clock and processor time; on a busy machine the second tells more.
double step(const char* name, const std::function<void()>& body)
{
    QElapsedTimer timer;
    const std::clock_t cpu_start = std::clock();
    timer.start();
    body();
    // Pending events run inside the timed span, so the painting and layout that the body queued
    // count towards the step.
    QApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double cpu_ms = 1000.0 * static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    std::printf("%-46s %8.2f ms wall %8.2f ms cpu\n", name, ms, cpu_ms);
    // Returns the processor time so the caller can divide it, as the scroll step does per page.
    return cpu_ms;
}

} // namespace

int main(int argc, char** argv)
{
    // Runs without a display unless a platform is already chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A round count of 0, a negative one or a non-number becomes 1; without an argument there are
    // 3 rounds.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    Settings settings;
    MessageTable texts;

    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d\n", round);
        // Each round builds a new table and a new view, so no round reuses another's widgets.
        RuleTable table(large_spec());
        fill(table);
        table.apply_texts(texts);
        // Held by pointer so that both creating and destroying the view can happen inside timed
        // steps.
        std::unique_ptr<gui::RuleTableView> view;
        step("create the view and show it", [&] {
            view = std::make_unique<gui::RuleTableView>(table, settings);
            view->resize(1141, 228);
            view->show();
        });
        step("reload after a reset (FormShow)", [&] {
            table.reset();
            fill(table);
            view->apply_spec();
        });
        int pages = 0;
        const double scroll_ms = step("scroll through every row, one page at a time", [&] {
            QScrollBar* bar = view->verticalScrollBar();
            // Steps one page at a time up to the maximum, and pages counts the stops. For example,
            // maximum 1000 with page step 10 gives 101 stops. The repaint forces each page to
            // paint at once rather than being merged later.
            for (int value = 0; value <= bar->maximum(); value += bar->pageStep(), ++pages) {
                bar->setValue(value);
                view->viewport()->repaint();
            }
        });
        // The max with 1 keeps the division defined if no page was visited.
        std::printf("%-46s %8.2f ms cpu\n", "  one page (mean)", scroll_ms / std::max(1, pages));
        step("open the 1560-item drop-down", [&] {
            // Column 13 is the 1560-item list; row 512 lies mid-table.
            view->set_current_cell(512, 13);
            view->edit(view->currentIndex());
            // When the editor is not a combo box, nothing opens and only the edit call is timed.
            if (auto* combo = view->findChild<QComboBox*>()) {
                combo->showPopup();
                QApplication::processEvents();
                combo->hidePopup();
            }
        });
        step("auto-size a text column", [&] { view->resizeColumnToContents(2); });
        // Resetting the pointer destroys the view, so the step times the teardown.
        step("close", [&] { view.reset(); });
    }
    return 0;
}
