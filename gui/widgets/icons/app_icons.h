#pragma once

#include <QIcon>

namespace mirvane::gui {

// One of the configurator's own icons: gui/widgets/icons/<name>.svg, as
// rendered to gui/widgets/icons/png by scripts/render-icons.
QIcon app_icon(const char* name);

} // namespace mirvane::gui
