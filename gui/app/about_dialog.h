#pragma once

#include "gui/widgets/config_dialog.h"

class QLabel;
class QPushButton;

namespace mirvane::gui {

// The About box: product identity, program version, manual code and a link
// to the maker's home page. Its texts are fixed in every language.
class AboutDialog final : public ConfigDialog {
    Q_OBJECT
public:
    AboutDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void apply_texts() override {}          // no texts from the message table
    void setVisible(bool visible) override; // prepare_showing runs before each showing

private:
    void prepare_showing();
    void maker_link_clicked();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* logo_label_ = nullptr;
    QLabel* product_label_ = nullptr;
    QLabel* description_label_ = nullptr;
    QLabel* code_caption_label_ = nullptr;
    QLabel* code_value_label_ = nullptr;
    QLabel* version_caption_label_ = nullptr;
    QLabel* version_value_label_ = nullptr;
    QLabel* document_caption_label_ = nullptr;
    QLabel* document_value_label_ = nullptr;
    QLabel* web_link_label_ = nullptr;
    QPushButton* ok_button_ = nullptr;
};

} // namespace mirvane::gui
