#pragma once

#include "gui/widgets/gui_context.h"

#include <QDialog>

class QLabel;
class QWidget;

namespace mirvane::gui {

// A modal dialog of the configurator: the house style, the title band
// (title_band_ with code_label_ and subtitle_label_) and the button band (button_band_).
// Subclasses build their controls in the constructor and then call apply_texts().
class ConfigDialog : public QDialog {
    Q_OBJECT
public:
    ConfigDialog(GuiContext& ctx, const QString& object_name, QWidget* parent = nullptr);

    // Applies the dialog's texts from the message table.
    virtual void apply_texts() = 0;
    // Grows the controls whose texts are wider than they are (from the
    // design each time) and names the controls for screen readers; runs at
    // each showing and after a language change.
    void follow_texts();

    QWidget* title_band_ = nullptr;
    QLabel* code_label_ = nullptr;
    QLabel* subtitle_label_ = nullptr;
    QWidget* button_band_ = nullptr;

protected:
    // Fixes the client size and lays out the two bands across it.
    void set_client_size(int width, int height);
    QString msg(int index) const { return ctx_.msg(index); }

    GuiContext& ctx_;

private:
    void showEvent(QShowEvent* event) override;
};

} // namespace mirvane::gui
