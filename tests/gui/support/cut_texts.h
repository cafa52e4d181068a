#pragma once

#include <QStringList>

class QWidget;

namespace mirvane::test {

// The texts of `form` that its controls cut: a label, button or check box
// narrower than its text or reaching out of its parent, a tab bar wider than
// its tab widget, a column narrower than its header text. One line each,
// "<objectName>: <text> (needs N, has M)".
QStringList cut_texts(QWidget* form);

} // namespace mirvane::test
