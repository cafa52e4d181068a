#pragma once

#include "app/app_state.h"
#include "common/gui_context.h"

#include <QWidget>

namespace mirvane::gui {

// The step launcher of the configurator.
class TFMirvaneFirmWare : public QWidget {
    Q_OBJECT
public:
    TFMirvaneFirmWare(AppState& state, Prompts& prompts, Browser& browser, QWidget* parent = nullptr);

    GuiContext& context() { return ctx_; }

private:
    void FormCreate();

    GuiContext ctx_;
};

} // namespace mirvane::gui
