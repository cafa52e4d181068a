#pragma once

#include <QIcon>

namespace mirvane::gui {

// One of the configurator's own icons (gui/widgets/icons/<name>.svg).
QIcon app_icon(const char* name);

} // namespace mirvane::gui
