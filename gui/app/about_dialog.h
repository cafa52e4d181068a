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

    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* LbButton1 = nullptr;

private:
    void prepare_showing();
    void maker_link_clicked();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace mirvane::gui
