#pragma once

#include "gui/widgets/gui_context.h"

#include <QDialog>

class QLabel;
class QWidget;

namespace mirvane::gui {

// A modal dialog of the configurator: the house style, the title band and
// the button band.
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

protected:
    // The title band (P_Title) with the product code (L_SW_Code) and the
    // dialog's subtitle (L_SW_Desc), and the button band (P_Button).
    QWidget* title_band() const { return title_band_; }
    QLabel* code_label() const { return code_label_; }
    QLabel* subtitle_label() const { return subtitle_label_; }
    QWidget* button_band() const { return button_band_; }

    // Fixes the client size and lays out the two bands across it. In a
    // dialog that may grow, the size given is the smallest instead, the size
    // it opens at the first time, and the user's larger size stays.
    void set_client_size(int width, int height);
    // Lets the user make the dialog wider and taller than its client size;
    // the bands follow its width, the button band stays at the bottom.
    void allow_growth();
    void resizeEvent(QResizeEvent* event) override;
    QString msg(int index) const { return ctx_.msg(index); }

    GuiContext& ctx_;

private:
    void showEvent(QShowEvent* event) override;
    void lay_out_bands(int width, int height);

    QWidget* title_band_ = nullptr;
    QLabel* code_label_ = nullptr;
    QLabel* subtitle_label_ = nullptr;
    QWidget* button_band_ = nullptr;
    bool growable_ = false;
    int client_width_ = 0; // the width set_client_size was last given
};

} // namespace mirvane::gui
