#pragma once

#include <functional>

namespace mirvane::gui {

class RuleTableView;

// Makes a double click on a data cell of `column` the dialog's own: `handler`
// gets the table row, and no in-place editor opens for that click (nor for
// the delayed edit a first click on the current cell may have scheduled).
// Other columns and the header keep the view's behaviour.
void on_cell_double_click(RuleTableView* view, int column, std::function<void(int row)> handler);

} // namespace mirvane::gui
