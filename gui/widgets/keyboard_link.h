#pragma once

#include <functional>

class QLabel;

namespace mirvane::gui {

// Makes a label that opens a web page reachable with Tab, marked while it
// has the focus, and opening with Enter or Space as with a click.
void open_with_keyboard(QLabel* link, std::function<void()> open);

} // namespace mirvane::gui
