/*
 * Builds and runs the configurator's main window: a fixed-size form of absolutely placed labels
 * and flat buttons, laid out once by build_form, whose texts are message-table numbers applied in
 * apply_texts. Every button's click goes to on_button, which handles About, Options and Close at
 * once, refuses all the others while no project is open, and otherwise dispatches to the project
 * steps or, for the hidden buttons, to actions stored by grid place. Dialogs come from a DialogSet
 * made after the form; a language change runs through it and back into apply_texts. A one-minute
 * timer, governed by two settings, asks a version query whether a newer version exists and shows
 * the update link when it does.
 */
#include "gui/app/main_window.h"

#include "core/lang/language_file.h"
#include "core/lang/language_locales.h"
#include "core/project/settings_file.h"
#include "core/project/version_check.h"
#include "core/registry/table_editors.h"
#include "gui/app/about_dialog.h"
#include "gui/app/dialog_set.h"
#include "gui/app/new_project_dialog.h"
#include "gui/app/open_project_dialog.h"
#include "gui/app/options_dialog.h"
#include "gui/app/qt_translations.h"
#include "gui/app/version_query.h"
#include "gui/editors/bacnet_ede_action.h"
#include "gui/generators/generator_actions.h"
#include "gui/params/parameters_dialog.h"
#include "gui/tables/table_editor_dialog.h"
#include "gui/update/update_device.h"
#include "gui/update/update_device_dialog.h"
#include "gui/widgets/accessible_names.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/icons/app_icons.h"
#include "gui/widgets/keyboard_link.h"
#include "gui/widgets/text_fit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace mirvane::gui {
namespace {

// Pixel sizes; the hidden-button grid, the separator and the window's height are all measured from
// kCreateBinTop.
constexpr int kClientWidth = 694;
constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 36;
constexpr int kIconButtonSize = 50;
constexpr int kCreateBinTop = 244;
// The update check interval in milliseconds: one minute.
constexpr int kUpdateTimerMs = 60000;

// Buttons of sibling converter models: hidden in this product, yet dispatched
// and given their texts like the others. The table editors' come from the
// registry; the generators' are these, each at its place among them.
struct GeneratorButton {
    const char* name;
    // Message number of the caption; apply_texts reads the hint from caption + 1.
    int caption; // the hint follows
    // Index into the 14-place hidden-button arrays, the same grid the registry's hidden editors
    // use through hidden_slot.
    std::size_t place;
    void (MainWindow::*action)();
};
constexpr std::array<GeneratorButton, 5> generator_buttons{{
    {"Btn_PROFINET_XML", 27, 0, &MainWindow::generate_gsdml},
    {"Btn_SNMP_MIB", 31, 2, &MainWindow::generate_mib},
    {"Btn_BACnet_EDE_File", 43, 8, &MainWindow::generate_bacnet_ede},
    {"Btn_PROFIBUS_GSD", 45, 9, &MainWindow::generate_gsd},
    {"Btn_CANopen_EDS", 53, 13, &MainWindow::generate_canopen_eds},
}};

// Drops every trailing slash, so "site//" becomes "site" before a path is appended.
QString without_trailing_slash(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

} // namespace

MainWindow::MainWindow(AppState& state, Prompts& prompts, Browser& browser, QWidget* parent)
    : QWidget(parent), ctx_{state, prompts, browser}, qt_translations_(std::make_unique<QtTranslations>())
{
    setObjectName(QStringLiteral("FMirvaneFirmWare"));
    build_form();
    // Dialogs are built on first use (see DialogSet).
    version_query_ = new HttpVersionQuery(ctx_.state.web_base, this);
    // Made after build_form, so the form's widgets and update_timer_ exist before any callback can
    // reach them; the options links let the options dialog start or stop the timer and share this
    // window's version query.
    dialogs_ = std::make_unique<DialogSet>(
        ctx_, this, [this] { apply_texts(); },
        OptionsLinks{{}, [this](bool enabled) { set_timer_enabled(*update_timer_, enabled); }, version_query_});
}

// Defined here, where DialogSet and QtTranslations are complete types, because std::unique_ptr's
// deleter needs them.
MainWindow::~MainWindow() = default;

void MainWindow::build_form()
{
    AppState& s = ctx_.state;
    style::apply_form_style(this);
    build_layout();
    // Folders are created before the settings are read from the settings folder.
    s.paths.create_folders();
    s.settings.project_name.clear();
    s.update.read_back = true;
    s.settings = read_settings(s.paths.settings_dir);
    std::error_code ec;
    if (!std::filesystem::exists(s.paths.settings_dir / kSettingsFileName, ec)) // first start: the user's own language
        s.settings.language_name = language_for_locale(s.paths.language_dirs(), sstr(QLocale().name()));
    // Needs the settings just read, so it runs after read_settings and the language choice.
    apply_update_timer_rule();
    setWindowTitle(QString::fromLatin1(kSwTitle));
    product_code_label_->setText(QString::fromLatin1(kSwCode));
    product_description_label_->setText(QString::fromLatin1(kSwDesc));
    product_code_label_->adjustSize();
    product_description_label_->adjustSize();
    // A failed load is reported by a zero-delay timer, so the box opens from the event loop with
    // this window as its parent.
    if (const Status language = load_language(s.messages, s.paths.language_dirs(), s.settings.language_name);
        !language) {
        // The window opens in English; the box, naming the file, once it shows.
        QTimer::singleShot(0, this, [this, language] { ctx_.prompts.error(this, ctx_.text(language)); });
    }
    s.open_remembered_project(); // keeps project_name even when its folder is gone
    // Texts are applied after the language and the remembered project are loaded, so the
    // configuration lines show that project.
    apply_texts();
    s.project.refresh_files();
    s.row_clipboard.clear();
}

// ---- layout ---------------------------------------------------------------

QLabel* MainWindow::add_label(const char* name, int left, int top, bool step_style)
{
    // step_style gives the bold grey caption look of the step labels; other labels keep the form's
    // font.
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    if (step_style) {
        label->setFont(style::verdana(11, true));
        style::set_text_colour(label, style::kCaptionGrey);
    }
    return label;
}

FlatButton* MainWindow::add_button(const char* name, const char* icon, int left, int top, bool sky_blue)
{
    // Step buttons are 170x36 with 24-pixel icons; sky_blue picks the lighter hot-track colour,
    // and each click passes the button itself to on_button.
    auto* button = new FlatButton(QString::fromLatin1(name), this, sky_blue ? style::kHotTrackSky : style::kHotTrack);
    button->setGeometry(left, top, kButtonWidth, kButtonHeight);
    button->setIcon(app_icon(icon));
    button->setIconSize(QSize(24, 24));
    button->setAutoDefault(true); // Enter presses the focused button, as Space does
    connect(button, &QPushButton::clicked, this, [this, button] { on_button(button); });
    return button;
}

FlatButton* MainWindow::add_icon_button(const char* name, const char* icon, int left)
{
    auto* button = new FlatButton(QString::fromLatin1(name), this);
    // Icon buttons are 50-pixel squares in the top row at y 8, with 32-pixel icons.
    button->setGeometry(left, 8, kIconButtonSize, kIconButtonSize);
    button->setIcon(app_icon(icon));
    button->setIconSize(QSize(32, 32));
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, [this, button] { on_button(button); });
    return button;
}

void MainWindow::build_layout()
{
    product_code_label_ = add_label("L_SW_Code", 16, 8, false);
    product_code_label_->setFont(style::verdana(32));
    style::set_text_colour(product_code_label_, style::kCaptionGrey);
    product_description_label_ = add_label("L_SW_Desc", 16, 42, true);

    update_link_ = add_label("LL_Update", 208, 19, false);
    update_link_->setTextFormat(Qt::RichText);
    update_link_->hide(); // shown when a newer version is reported
    connect(update_link_, &QLabel::linkActivated, this, &MainWindow::on_update_link);
    open_with_keyboard(update_link_, [this] { on_update_link(); });

    about_button_ = add_icon_button("Btn_Info", "info", 516);
    options_button_ = add_icon_button("Btn_Opz", "options", 574);
    close_button_ = add_icon_button("Btn_Close", "close", 632);

    project_frame_ = new QFrame(this);
    project_frame_->setObjectName(QStringLiteral("Shape2"));
    project_frame_->setGeometry(80, 70, 348, 36);
    project_frame_->setStyleSheet(QStringLiteral("QFrame { border: 1px solid silver; background: transparent; }"));
    project_caption_label_ = add_label("L_Name_Conf", 87, 75, false);
    project_name_label_ = add_label("L_Name_Conf_L2", 87, 88, false);
    // Both lines fit inside the 348-pixel frame with 7 pixels spare on each side: 334 pixels wide.
    for (QLabel* line : {project_caption_label_, project_name_label_})
        line->resize(348 - 2 * 7, 14);

    begin_label_ = add_label("L_Begin", 16, 84, true);
    // Eight labels at 44-pixel steps from y 128; only the first four show, e.g. the fourth sits at
    // 128 + 44 * 3 = 260.
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "L_Step_" + QByteArray::number(i + 1);
        step_labels_[i] = add_label(name.constData(), 16, 128 + 44 * i, true);
        step_labels_[i]->setVisible(i < 4);
    }

    new_project_button_ = add_button("Btn_New", "new", 80, 112, true);
    open_project_button_ = add_button("Btn_Open", "open", 258, 112, true);
    parameters_button_ = add_button("Btn_Prm_Gen", "parameters", 80, 156);
    slave_table_button_ = add_button("Btn_EtherNetIP_Access", "ethernet", 80, 200);
    update_button_ = add_button("Btn_CreateBin", "update", 80, kCreateBinTop, true);
    new_project_button_->setFocus(); // the first step, not the About button, has the focus at start

    // A picture of the converter in the free space right of the steps.
    auto* picture = add_label("Image_Converter", 470, 80, false);
    picture->setPixmap(app_icon("converter").pixmap(QSize(198, 144)));
    picture->adjustSize();

    // Aligned with the top of the fourth step label.
    maker_link_ = add_label("L_Talvenor", 565, step_labels_[3]->y(), false);
    maker_link_->setCursor(Qt::PointingHandCursor);
    maker_link_->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    maker_link_->installEventFilter(this);
    open_with_keyboard(maker_link_, [this] { on_maker_link(); });

    steps_frame_ = new QFrame(this);
    steps_frame_->setObjectName(QStringLiteral("Shape1"));
    steps_frame_->setGeometry(10, kCreateBinTop + 51, 674, 1);
    steps_frame_->setStyleSheet(QStringLiteral("QFrame { background: silver; border: none; }"));

    // Hidden, three to a row below the visible steps.
    // Built in the order of their places.
    std::array<const char*, 14> names{};
    std::array<const char*, 14> icons{};
    for (const GeneratorButton& button : generator_buttons) {
        names[button.place] = button.name;
        icons[button.place] = "generator";
        hidden_captions_[button.place] = button.caption;
        // The member-function pointer is captured by value and called on this window when the
        // button at that place is clicked.
        hidden_actions_[button.place] = [this, action = button.action] { (this->*action)(); };
    }
    const std::vector<RegisteredEditor>& editors = table_editors();
    for (std::size_t index = 0; index < editors.size(); ++index) {
        if (!editors[index].hidden) continue;
        // hidden_slot is the editor's place in the same grid as the generator buttons.
        const auto place = static_cast<std::size_t>(editors[index].hidden_slot);
        names[place] = editors[index].button_name;
        icons[place] = "editor";
        hidden_captions_[place] = editors[index].button_caption;
        hidden_actions_[place] = [this, index] { open_table_editor(index); };
    }
    // Three columns 178 pixels apart and rows 44 apart; e.g. place 8 is row 2, column 2: x 80 +
    // 356 = 436, y 244 + 60 + 88 = 392.
    for (std::size_t i = 0; i < hidden_buttons_.size(); ++i) {
        const int column = static_cast<int>(i % 3);
        const int row = static_cast<int>(i / 3);
        hidden_buttons_[i] = add_button(names[i], icons[i], 80 + 178 * column, kCreateBinTop + 60 + 44 * row);
        hidden_buttons_[i]->hide();
    }

    style::fix_client_size(this, kClientWidth, kCreateBinTop + 152);

    // Created stopped; apply_update_timer_rule decides whether it runs.
    update_timer_ = new QTimer(this);
    update_timer_->setObjectName(QStringLiteral("Timer_Update"));
    update_timer_->setInterval(kUpdateTimerMs);
    connect(update_timer_, &QTimer::timeout, this, &MainWindow::on_update_timer);
}

// ---- texts -----------------------------------------------------------------

void MainWindow::apply_texts()
{
    // Qt's own translations follow the message table's language before the texts are set.
    qt_translations_->follow(ctx_.messages().language());
    // Message 0 is the begin caption and 1 to 8 are the step labels; each label is resized to its
    // new text.
    begin_label_->setText(ctx_.msg(0));
    begin_label_->adjustSize();
    for (int i = 0; i < 8; ++i) {
        step_labels_[i]->setText(ctx_.msg(i + 1));
        step_labels_[i]->adjustSize();
    }
    about_button_->set_hint(ctx_.msg(12));
    options_button_->set_hint(ctx_.msg(13));
    close_button_->set_hint(ctx_.msg(14));
    new_project_button_->setText(ctx_.msg(15));
    open_project_button_->setText(ctx_.msg(16));
    update_button_->setText(ctx_.msg(17));
    parameters_button_->setText(ctx_.msg(20));
    slave_table_button_->setText(ctx_.msg(21));
    show_configuration_lines();
    new_project_button_->set_hint(ctx_.msg(22));
    open_project_button_->set_hint(ctx_.msg(23));
    parameters_button_->set_hint(ctx_.msg(24));
    slave_table_button_->set_hint(ctx_.msg(25));
    update_button_->set_hint(ctx_.msg(26));
    // Each hidden button takes its caption from its stored number and its hint from the next one,
    // e.g. 27 and 28 for place 0.
    for (std::size_t i = 0; i < hidden_buttons_.size(); ++i) {
        hidden_buttons_[i]->setText(ctx_.msg(hidden_captions_[i]));
        hidden_buttons_[i]->set_hint(ctx_.msg(hidden_captions_[i] + 1));
    }
    const QUrl site(qstr(ctx_.web_base()));
    // The link shows only the host of the web base, or the whole string when no host can be parsed
    // from it.
    maker_link_->setText(site.host().isEmpty() ? qstr(ctx_.web_base()) : site.host());
    maker_link_->adjustSize();
    // The fitting callback resizes the client area to the given width and keeps the current
    // height.
    fit_texts(this, [this](int width) { style::fix_client_size(this, width, height()); });
    name_controls(this);
}

void MainWindow::show_configuration_lines()
{
    const AppState& s = ctx_.state;
    // An open project shows message 11 and the project's name; otherwise messages 9 and 10 are
    // shown.
    if (s.project.is_open()) {
        project_caption_label_->setText(ctx_.msg(11));
        project_name_label_->setText(qstr(s.settings.project_name));
    } else {
        project_caption_label_->setText(ctx_.msg(9));
        project_name_label_->setText(ctx_.msg(10));
    }
}

// Goes through DialogSet, which calls back into apply_texts before re-applying the dialogs' texts.
void MainWindow::apply_language()
{
    dialogs_->apply_language();
}

// ---- buttons ---------------------------------------------------------------

void MainWindow::on_button(QObject* sender)
{
    // About, Options and Close work without a project; every other button first needs an open
    // project, else message 18 is shown.
    if (sender == new_project_button_) return create_project();
    if (sender == open_project_button_) return open_project();
    if (sender == close_button_) {
        close();
        return;
    }
    if (sender == about_button_) return show_about();
    if (sender == options_button_) {
        // The settings are saved and the timer rule re-applied only when the options dialog was
        // accepted.
        if (!show_options()) return;
        save_settings();
        apply_update_timer_rule();
        return;
    }
    if (!ctx_.project().is_open()) {
        ctx_.prompts.error(this, ctx_.msg(18));
        return;
    }
    if (sender == parameters_button_) return open_parameters();
    if (sender == slave_table_button_) return open_slave_table();
    if (sender == update_button_) return update_device();
    // A hidden button runs the action stored at its own index.
    for (std::size_t i = 0; i < hidden_buttons_.size(); ++i)
        if (sender == hidden_buttons_[i]) return hidden_actions_[i]();
}

void MainWindow::create_project()
{
    // After an accepted new-project dialog only the configuration lines are refreshed here.
    if (dialogs_->new_project().exec() == QDialog::Accepted) show_configuration_lines();
}

void MainWindow::open_project()
{
    if (dialogs_->open_project().exec() != QDialog::Accepted) return;
    AppState& s = ctx_.state;
    // An empty chosen name closes the project by clearing its folder; otherwise the folder is
    // projects_dir joined with that name.
    s.settings.project_name = sstr(dialogs_->open_project().chosen_name);
    if (s.settings.project_name.empty())
        s.project.dir.clear();
    else
        s.project.dir = s.paths.projects_dir / fspath(dialogs_->open_project().chosen_name);
    show_configuration_lines();
    // The project's file list is read again after its folder changed.
    s.project.refresh_files();
}

void MainWindow::open_parameters()
{
    dialogs_->parameters().exec(); // the result does not matter here
}

void MainWindow::open_slave_table()
{
    dialogs_->slave_table().exec(); // the result does not matter here
}

void MainWindow::update_device()
{
    gui::update_device(ctx_, dialogs_->update_device(), this);
}

void MainWindow::show_about()
{
    dialogs_->about().exec();
}
bool MainWindow::show_options()
{
    return dialogs_->options().exec() == QDialog::Accepted;
}
void MainWindow::generate_gsdml()
{
    gui::generate_gsdml(ctx_, this, dialogs_->gsdml_file_name());
}
void MainWindow::generate_mib()
{
    gui::generate_mib(ctx_, this);
}
void MainWindow::generate_bacnet_ede()
{
    gui::generate_bacnet_ede(ctx_, this);
}
void MainWindow::generate_gsd()
{
    gui::generate_gsd(ctx_, this);
}
void MainWindow::open_table_editor(std::size_t index)
{
    dialogs_->table_editor(index).exec(); // the result does not matter here
}
void MainWindow::generate_canopen_eds()
{
    gui::generate_canopen_eds(ctx_, this);
}

// ---- settings, timer, links --------------------------------------------------

void MainWindow::save_settings()
{
    // A failed save is reported with the Status's text, and the window carries on.
    const Status saved = mirvane::write_settings(ctx_.settings(), ctx_.paths().settings_dir);
    if (!saved) ctx_.prompts.error(this, ctx_.text(saved));
}

void MainWindow::apply_update_timer_rule()
{
    const Settings& s = ctx_.settings();
    // The timer runs only while both the internet and the update check are enabled.
    if (!(s.internet_enabled && s.update_check_enabled))
        update_timer_->stop();
    else if (!update_timer_->isActive())
        update_timer_->start(); // a running timer keeps its count-down
}

void MainWindow::on_update_timer()
{
    // The callback sets the link's text and shows it when a newer version is reported, and hides
    // it otherwise.
    run_update_timer_tick(*update_timer_, *version_query_, ctx_.settings(), [this](bool newer) {
        if (newer) {
            update_link_->setText(qstr(update_link_text(ctx_.web_base(), ctx_.state.msg(19))));
            update_link_->adjustSize();
        }
        update_link_->setVisible(newer);
    });
}

void MainWindow::on_update_link()
{
    ctx_.browser.open(qstr(download_page_url(ctx_.web_base())));
}

void MainWindow::on_maker_link()
{
    // Trailing slashes are dropped so the path joins with a single slash; kSwCode is appended as
    // the query value.
    ctx_.browser.open(without_trailing_slash(qstr(ctx_.web_base())) + QStringLiteral("/HOME/default.asp?frompg=") +
                      QString::fromLatin1(kSwCode));
}

// ---- window events -----------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the maker link opens the page and is consumed; every other
    // event goes to QWidget's filter.
    if (watched == maker_link_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        on_maker_link();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Settings are saved on every close, including the one the Close button starts through
    // close().
    save_settings();
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event)
{
    // The window is centred before the base class shows it.
    style::center_on_screen(this);
    QWidget::showEvent(event);
}

} // namespace mirvane::gui
