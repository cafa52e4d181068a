#pragma once

#include <functional>

class QWidget;

namespace mirvane::gui {

// Grows the controls of `form` whose text is wider than they are (labels,
// buttons, check boxes, tab bars, table column headers), moves the controls
// to their right on the same row along, and grows their containers and the
// form itself (through `set_form_width`) as far as needed. Each fit starts
// again from the design geometry, so texts that fit leave the design exactly
// as it was, also after another language grew it.
void fit_texts(QWidget* form, const std::function<void(int width)>& set_form_width);

} // namespace mirvane::gui
