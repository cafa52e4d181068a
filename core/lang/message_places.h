#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirvane {

// Where the dialogs show message texts: one entry per index that a control
// shows, "<dialog>: <control> (<caption|hint|title|header|item>)", several
// places joined by "; ". Found by showing every dialog with marked texts
// (see the GUI test that keeps message_places_data.cpp up to date).
const std::vector<std::pair<int, std::string_view>>& message_place_table();

// Where message `index` is shown: its places in the table above; else, for
// a text that no control holds, "<dialog>: message" for a dialog's block or
// "message" (boxes, questions, status lines).
std::string message_place(int index);

} // namespace mirvane
