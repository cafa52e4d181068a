#pragma once

#include "gui/widgets/config_dialog.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace mirvane::gui {

class VersionQuery;

// What the options dialog uses of the main window.
struct OptionsLinks {
    std::function<void()> apply_language;               // re-applies the texts of every dialog
    std::function<void(bool enabled)> set_update_timer; // enables or disables update_timer
    VersionQuery* version_query = nullptr;              // the manual update check
};

// Software Options: the user-interface language, internet access and the
// update check, and two behaviours of the rule tables.
class OptionsDialog final : public ConfigDialog {
    Q_OBJECT
public:
    OptionsDialog(GuiContext& ctx, QWidget* parent = nullptr, OptionsLinks links = {});

    void apply_texts() override;
    void setVisible(bool visible) override; // prepare_showing runs before each showing

    std::vector<std::string> language_files; // file names of the language files offered
    int shown_page = 1;
    std::string language_in_use;

private:
    void build_language_sheet();
    void build_connection_sheet();
    void build_settings_sheet();
    void build_buttons();
    bool eventFilter(QObject* watched, QEvent* event) override;

    void prepare_showing();
    void list_languages();
    void show_language_page(int page_number);
    void turn_language_page(bool forward);
    void language_clicked(int slot);
    void update_check_boxes();
    void check_update_clicked();
    void update_link_clicked(const QString& link);
    void ok_clicked();

    OptionsLinks links_;
    int showing_ = 0; // numbers the showings so a late answer of an earlier one is dropped

    QTabWidget* tabs_ = nullptr;
    QWidget* language_page_ = nullptr;
    QWidget* connection_page_ = nullptr;
    QWidget* settings_page_ = nullptr;
    QLabel* choose_language_label_ = nullptr;
    std::array<QLabel*, 6> flag_labels_{};     // flag pictures of slots 1 to 6
    std::array<QLabel*, 6> language_labels_{}; // language names of slots 1 to 6
    QPushButton* previous_page_button_ = nullptr;
    QPushButton* next_page_button_ = nullptr;
    QLabel* page_label_ = nullptr;
    QCheckBox* internet_check_ = nullptr;
    QCheckBox* update_check_ = nullptr;
    QPushButton* check_update_button_ = nullptr;
    QLabel* update_link_ = nullptr;
    QCheckBox* enter_jumps_check_ = nullptr;
    QCheckBox* auto_size_check_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
};

} // namespace mirvane::gui
