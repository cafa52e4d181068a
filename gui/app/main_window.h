#pragma once

#include "core/project/app_state.h"
#include "gui/widgets/gui_context.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QTimer;

namespace mirvane::gui {

class DialogSet;
class QtTranslations;
class VersionQuery;
class FlatButton;

// The step launcher of the configurator: product identity, the open
// project, one button per step. It owns the program-wide start-up (folders,
// settings, message table, remembered project, every dialog) and writes the
// settings file when it closes.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(AppState& state, Prompts& prompts, Browser& browser, QWidget* parent = nullptr);
    ~MainWindow() override;

    GuiContext& context() { return ctx_; }
    DialogSet& dialogs() { return *dialogs_; }

    void apply_texts();
    // Re-applies the texts of the main window and of every dialog.
    void apply_language();
    void save_settings();
    void on_button(QObject* sender);

    // Step actions.
    void create_project();
    void open_project();
    void open_parameters();
    void open_slave_table();
    void update_device();
    void show_about();
    bool show_options(); // true when the options were confirmed

    // Actions of the buttons this product keeps hidden: the generators, and
    // the table editor at an index of the registry.
    void generate_gsdml();
    void generate_mib();
    void generate_bacnet_ede();
    void generate_gsd();
    void generate_canopen_eds();
    void open_table_editor(std::size_t index);

    // One tick of the update timer: the version check it runs.
    void on_update_timer();
    void on_update_link();
    void on_maker_link();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_form();
    void build_layout();
    FlatButton* add_button(const char* name, const char* icon, int left, int top, bool sky_blue = false);
    FlatButton* add_icon_button(const char* name, const char* icon, int left);
    QLabel* add_label(const char* name, int left, int top, bool step_style);
    void show_configuration_lines();
    void apply_update_timer_rule();

    GuiContext ctx_;
    std::unique_ptr<QtTranslations> qt_translations_; // Qt's own texts follow the message table
    std::unique_ptr<DialogSet> dialogs_;

    QLabel* product_code_label_ = nullptr;
    QLabel* product_description_label_ = nullptr;
    QLabel* update_link_ = nullptr;
    QLabel* project_caption_label_ = nullptr;
    QLabel* project_name_label_ = nullptr;
    QLabel* begin_label_ = nullptr;
    std::array<QLabel*, 8> step_labels_{}; // L_Step_1 ... L_Step_8
    QLabel* maker_link_ = nullptr;
    QFrame* steps_frame_ = nullptr;
    QFrame* project_frame_ = nullptr;
    FlatButton* about_button_ = nullptr;
    FlatButton* options_button_ = nullptr;
    FlatButton* close_button_ = nullptr;
    FlatButton* new_project_button_ = nullptr;
    FlatButton* open_project_button_ = nullptr;
    FlatButton* parameters_button_ = nullptr;
    FlatButton* slave_table_button_ = nullptr;
    FlatButton* update_button_ = nullptr;
    std::array<FlatButton*, 14> hidden_buttons_{}; // by place, three to a row
    // What each hidden button does and its caption message (the hint follows), by place.
    std::array<std::function<void()>, 14> hidden_actions_{};
    std::array<int, 14> hidden_captions_{};
    QTimer* update_timer_ = nullptr;
    VersionQuery* version_query_ = nullptr; // asks the maker's web site for the newest version
};

} // namespace mirvane::gui
