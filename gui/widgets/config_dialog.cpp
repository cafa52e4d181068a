#include "gui/widgets/config_dialog.h"

#include "gui/widgets/accessible_names.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/text_fit.h"

#include <QLabel>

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
    code_label_->setStyleSheet(QStringLiteral("color: grey;"));
    code_label_->move(16, 8);
    code_label_->adjustSize();
    subtitle_label_ = new QLabel(title_band_);
    subtitle_label_->setObjectName(QStringLiteral("L_SW_Desc"));
    subtitle_label_->setFont(style::verdana(11, true));
    subtitle_label_->setStyleSheet(QStringLiteral("color: grey;"));
    subtitle_label_->move(16, 42);

    button_band_ = new QWidget(this);
    button_band_->setObjectName(QStringLiteral("P_Button"));
}

void ConfigDialog::set_client_size(int width, int height)
{
    style::fix_client_size(this, width, height);
    title_band_->setGeometry(0, 0, width, style::kTitleBandHeight);
    button_band_->setGeometry(0, height - style::kButtonBandHeight, width, style::kButtonBandHeight);
    subtitle_label_->resize(width - 32, 16);
}

void ConfigDialog::follow_texts()
{
    fit_texts(this, [this](int width) { set_client_size(width, height()); });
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
