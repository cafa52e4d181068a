#include "gui/widgets/config_dialog.h"

#include "gui/widgets/accessible_names.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/text_fit.h"

#include <QLabel>

#include <algorithm>

namespace mirvane::gui {

ConfigDialog::ConfigDialog(GuiContext& ctx, const QString& object_name, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(object_name);
    setModal(true);
    style::apply_form_style(this);

    title_band_ = new QWidget(this);
    title_band_->setObjectName(QStringLiteral("P_Title"));
    code_label_ = new QLabel(QString::fromLatin1(kSwCode), title_band_);
    code_label_->setObjectName(QStringLiteral("L_SW_Code"));
    code_label_->setFont(style::verdana(32));
    style::set_text_colour(code_label_, style::kCaptionGrey);
    code_label_->move(16, 8);
    code_label_->adjustSize();
    subtitle_label_ = new QLabel(title_band_);
    subtitle_label_->setObjectName(QStringLiteral("L_SW_Desc"));
    subtitle_label_->setFont(style::verdana(11, true));
    style::set_text_colour(subtitle_label_, style::kCaptionGrey);
    subtitle_label_->move(16, 42);

    button_band_ = new QWidget(this);
    button_band_->setObjectName(QStringLiteral("P_Button"));
}

void ConfigDialog::set_client_size(int width, int height)
{
    client_width_ = width;
    if (!growable_) {
        style::fix_client_size(this, width, height);
        lay_out_bands(width, height);
        return;
    }
    setMinimumSize(width, height);
    // Shown, it keeps a larger size the user gave it; before, it opens at the size given.
    resize(isVisible() ? size().expandedTo(QSize(width, height)) : QSize(width, height));
    lay_out_bands(this->width(), this->height());
}

void ConfigDialog::allow_growth()
{
    growable_ = true;
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
}

void ConfigDialog::lay_out_bands(int width, int height)
{
    // Narrower than designed (on a small screen) the bands keep their design
    // width: their controls stay where they are, the window clips them.
    width = std::max(width, client_width_);
    title_band_->setGeometry(0, 0, width, style::kTitleBandHeight);
    button_band_->setGeometry(0, height - style::kButtonBandHeight, width, style::kButtonBandHeight);
    subtitle_label_->resize(width - 32, 16);
}

void ConfigDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (growable_) lay_out_bands(width(), height());
}

void ConfigDialog::follow_texts()
{
    // Texts widen a dialog; its height stays (a growable one's smallest height).
    fit_texts(this, [this](int width) { set_client_size(width, growable_ ? minimumHeight() : height()); });
    name_controls(this);
}

void ConfigDialog::showEvent(QShowEvent* event)
{
    follow_texts();
    style::fit_on_screen(this);
    style::center_on_screen(this);
    QDialog::showEvent(event);
}

} // namespace mirvane::gui
