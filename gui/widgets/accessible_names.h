#pragma once

class QModelIndex;
class QString;
class QWidget;

namespace mirvane::gui {

// Gives every control of `form` that takes the focus a name a screen reader
// can say, where it has none of its own: a field, list or table takes the
// label to its left or above it as buddy (several fields behind one label,
// like the four bytes of an address, are named by the label and their
// number); a button without caption its hint; a tab control or table with no
// label the caption of its page or the form's title. Runs again after each
// language change, so the names follow the texts.
void name_controls(QWidget* form);

// What a screen reader says for a table cell: its column header, then its
// text ("IP Address: 192.168.2.10"), so a cell is understood on its own.
QString cell_reading(const QModelIndex& index);

} // namespace mirvane::gui
