#include "gui/app/main_window.h"

#include "core/lang/language_file.h"
#include "core/project/settings_file.h"
#include "core/project/version_check.h"
#include "core/registry/table_editors.h"
#include "gui/app/about_dialog.h"
#include "gui/app/dialog_set.h"
#include "gui/app/new_project_dialog.h"
#include "gui/app/open_project_dialog.h"
#include "gui/app/options_dialog.h"
#include "gui/app/version_query.h"
#include "gui/editors/bacnet_ede_action.h"
#include "gui/generators/generator_actions.h"
#include "gui/params/parameters_dialog.h"
#include "gui/tables/table_editor_dialog.h"
#include "gui/update/update_device.h"
#include "gui/update/update_device_dialog.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/icons/app_icons.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace mirvane::gui {
namespace {

constexpr int kClientWidth = 694;
constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 36;
constexpr int kIconButtonSize = 50;
constexpr int kCreateBinTop = 244;
constexpr int kUpdateTimerMs = 60000;

// Buttons of sibling converter models: hidden in this product, yet dispatched
// and given their texts like the others. The table editors' come from the
// registry; the generators' are these, each at its place among them.
struct GeneratorButton {
    const char* name;
    int caption; // the hint follows
    std::size_t place;
    void (MainWindow::*action)();
};
constexpr std::array<GeneratorButton, 5> generator_buttons{{
    {"Btn_PROFINET_XML", 27, 0, &MainWindow::PROFINET_XML},
    {"Btn_SNMP_MIB", 31, 2, &MainWindow::SNMP_MIB_File},
    {"Btn_BACnet_EDE_File", 43, 8, &MainWindow::BACnet_EDE_File},
    {"Btn_PROFIBUS_GSD", 45, 9, &MainWindow::PROFIBUS_GSD_File},
    {"Btn_CANopen_EDS", 53, 13, &MainWindow::Build_EDS_File},
}};

QString without_trailing_slash(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

} // namespace

MainWindow::MainWindow(AppState& state, Prompts& prompts, Browser& browser, QWidget* parent)
    : QWidget(parent), ctx_{state, prompts, browser}
{
    setObjectName(QStringLiteral("FMirvaneFirmWare"));
    FormCreate();
    // Dialogs are built on first use (see DialogSet).
    version_query_ = new HttpVersionQuery(ctx_.state, this);
    dialogs_ = std::make_unique<DialogSet>(
        ctx_, this, [this] { Set_Lang(); },
        OptionsLinks{{}, [this](bool enabled) { set_timer_enabled(*Timer_Update, enabled); }, version_query_});
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate()
{
    AppState& s = ctx_.state;
    style::apply_form_style(this);
    build_layout();
    s.create_folders();
    s.settings.Project_Name.clear();
    s.Read_Back = true;
    s.settings = read_settings(s.Exe_Dir);
    apply_update_timer_rule();
    setWindowTitle(QString::fromLatin1(SW_Title));
    L_SW_Code->setText(QString::fromLatin1(SW_Code));
    L_SW_Desc->setText(QString::fromLatin1(SW_Desc));
    L_SW_Code->adjustSize();
    L_SW_Desc->adjustSize();
    Load_Language(s.Lang_List, s.Language_Dir, s.settings.Language_Name);
    s.open_remembered_project(); // keeps Project_Name even when its folder is gone
    Set_Lang();
    s.refresh_files();
    s.Copy_Row_List.clear();
}

// ---- layout ---------------------------------------------------------------

QLabel* MainWindow::add_label(const char* name, int left, int top, bool step_style)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    if (step_style) {
        label->setFont(style::verdana(11, true));
        label->setStyleSheet(QStringLiteral("color: grey;"));
    }
    return label;
}

FlatButton* MainWindow::add_button(const char* name, const char* icon, int left, int top, bool sky_blue)
{
    auto* button = new FlatButton(QString::fromLatin1(name), this, sky_blue ? style::kHotTrackSky : style::kHotTrack);
    button->setGeometry(left, top, kButtonWidth, kButtonHeight);
    button->setIcon(app_icon(icon));
    button->setIconSize(QSize(24, 24));
    button->setAutoDefault(true); // Enter presses the focused button, as Space does
    connect(button, &QPushButton::clicked, this, [this, button] { Btn_Click(button); });
    return button;
}

FlatButton* MainWindow::add_icon_button(const char* name, const char* icon, int left)
{
    auto* button = new FlatButton(QString::fromLatin1(name), this);
    button->setGeometry(left, 8, kIconButtonSize, kIconButtonSize);
    button->setIcon(app_icon(icon));
    button->setIconSize(QSize(32, 32));
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, [this, button] { Btn_Click(button); });
    return button;
}

void MainWindow::build_layout()
{
    L_SW_Code = add_label("L_SW_Code", 16, 8, false);
    L_SW_Code->setFont(style::verdana(32));
    L_SW_Code->setStyleSheet(QStringLiteral("color: grey;"));
    L_SW_Desc = add_label("L_SW_Desc", 16, 42, true);

    LL_Update = add_label("LL_Update", 208, 19, false);
    LL_Update->setTextFormat(Qt::RichText);
    LL_Update->hide(); // shown when a newer version is reported
    connect(LL_Update, &QLabel::linkActivated, this, &MainWindow::LL_UpdateLinkClick);

    Btn_Info = add_icon_button("Btn_Info", "info", 516);
    options_button_ = add_icon_button("Btn_Opz", "options", 574);
    Btn_Close = add_icon_button("Btn_Close", "close", 632);

    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(80, 70, 348, 36);
    Shape2->setStyleSheet(QStringLiteral("QFrame { border: 1px solid silver; background: transparent; }"));
    L_Name_Conf = add_label("L_Name_Conf", 87, 75, false);
    L_Name_Conf_L2 = add_label("L_Name_Conf_L2", 87, 88, false);
    for (QLabel* line : {L_Name_Conf, L_Name_Conf_L2})
        line->resize(348 - 2 * 7, 14);

    L_Begin = add_label("L_Begin", 16, 84, true);
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "L_Step_" + QByteArray::number(i + 1);
        L_Step[i] = add_label(name.constData(), 16, 128 + 44 * i, true);
        L_Step[i]->setVisible(i < 4);
    }

    Btn_New = add_button("Btn_New", "new", 80, 112, true);
    Btn_Open = add_button("Btn_Open", "open", 258, 112, true);
    Btn_Prm_Gen = add_button("Btn_Prm_Gen", "parameters", 80, 156);
    Btn_EtherNetIP_Access = add_button("Btn_EtherNetIP_Access", "ethernet", 80, 200);
    Btn_CreateBin = add_button("Btn_CreateBin", "update", 80, kCreateBinTop, true);
    Btn_New->setFocus(); // the first step, not the About button, has the focus at start

    // A picture of the converter in the free space right of the steps.
    auto* picture = add_label("Image_Converter", 470, 80, false);
    picture->setPixmap(app_icon("converter").pixmap(QSize(198, 144)));
    picture->adjustSize();

    L_Talvenor = add_label("L_Talvenor", 565, L_Step[3]->y(), false);
    L_Talvenor->setCursor(Qt::PointingHandCursor);
    L_Talvenor->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    L_Talvenor->installEventFilter(this);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(10, kCreateBinTop + 51, 674, 1);
    Shape1->setStyleSheet(QStringLiteral("QFrame { background: silver; border: none; }"));

    // Hidden, three to a row below the visible steps, built in the order of their places.
    std::array<const char*, 14> names{};
    std::array<const char*, 14> icons{};
    for (const GeneratorButton& button : generator_buttons) {
        names[button.place] = button.name;
        icons[button.place] = "generator";
        hidden_captions_[button.place] = button.caption;
        hidden_actions_[button.place] = [this, action = button.action] { (this->*action)(); };
    }
    const std::vector<RegisteredEditor>& editors = table_editors();
    for (std::size_t index = 0; index < editors.size(); ++index) {
        if (!editors[index].hidden) continue;
        const auto place = static_cast<std::size_t>(editors[index].hidden_slot);
        names[place] = editors[index].button_name;
        icons[place] = "editor";
        hidden_captions_[place] = editors[index].button_caption;
        hidden_actions_[place] = [this, index] { open_table_editor(index); };
    }
    for (std::size_t i = 0; i < hidden_buttons.size(); ++i) {
        const int column = static_cast<int>(i % 3);
        const int row = static_cast<int>(i / 3);
        hidden_buttons[i] = add_button(names[i], icons[i], 80 + 178 * column, kCreateBinTop + 60 + 44 * row);
        hidden_buttons[i]->hide();
    }

    style::fix_client_size(this, kClientWidth, kCreateBinTop + 152);

    Timer_Update = new QTimer(this);
    Timer_Update->setObjectName(QStringLiteral("Timer_Update"));
    Timer_Update->setInterval(kUpdateTimerMs);
    connect(Timer_Update, &QTimer::timeout, this, &MainWindow::Timer_UpdateTimer);
}

// ---- texts -----------------------------------------------------------------

void MainWindow::Set_Lang()
{
    L_Begin->setText(ctx_.msg(0));
    L_Begin->adjustSize();
    for (int i = 0; i < 8; ++i) {
        L_Step[i]->setText(ctx_.msg(i + 1));
        L_Step[i]->adjustSize();
    }
    Btn_Info->set_hint(ctx_.msg(12));
    options_button_->set_hint(ctx_.msg(13));
    Btn_Close->set_hint(ctx_.msg(14));
    Btn_New->setText(ctx_.msg(15));
    Btn_Open->setText(ctx_.msg(16));
    Btn_CreateBin->setText(ctx_.msg(17));
    Btn_Prm_Gen->setText(ctx_.msg(20));
    Btn_EtherNetIP_Access->setText(ctx_.msg(21));
    show_configuration_lines();
    Btn_New->set_hint(ctx_.msg(22));
    Btn_Open->set_hint(ctx_.msg(23));
    Btn_Prm_Gen->set_hint(ctx_.msg(24));
    Btn_EtherNetIP_Access->set_hint(ctx_.msg(25));
    Btn_CreateBin->set_hint(ctx_.msg(26));
    for (std::size_t i = 0; i < hidden_buttons.size(); ++i) {
        hidden_buttons[i]->setText(ctx_.msg(hidden_captions_[i]));
        hidden_buttons[i]->set_hint(ctx_.msg(hidden_captions_[i] + 1));
    }
    const QUrl site(qstr(ctx_.state.Web_Base));
    L_Talvenor->setText(site.host().isEmpty() ? qstr(ctx_.state.Web_Base) : site.host());
    L_Talvenor->adjustSize();
}

void MainWindow::show_configuration_lines()
{
    const AppState& s = ctx_.state;
    if (s.project_open()) {
        L_Name_Conf->setText(ctx_.msg(11));
        L_Name_Conf_L2->setText(qstr(s.settings.Project_Name));
    } else {
        L_Name_Conf->setText(ctx_.msg(9));
        L_Name_Conf_L2->setText(ctx_.msg(10));
    }
}

void MainWindow::apply_language()
{
    dialogs_->apply_language();
}

// ---- buttons ---------------------------------------------------------------

void MainWindow::Btn_Click(QObject* sender)
{
    if (sender == Btn_New) return Create_New_Project();
    if (sender == Btn_Open) return Open_Project();
    if (sender == Btn_Close) {
        close();
        return;
    }
    if (sender == Btn_Info) return Show_About();
    if (sender == options_button_) {
        if (!Show_Soft_Options()) return;
        Save_Setting();
        apply_update_timer_rule();
        return;
    }
    if (!ctx_.state.project_open()) {
        ctx_.prompts.error(this, ctx_.msg(18));
        return;
    }
    if (sender == Btn_Prm_Gen) return Open_Parameters();
    if (sender == Btn_EtherNetIP_Access) return Open_Slave_Table();
    if (sender == Btn_CreateBin) return Update_Device();
    for (std::size_t i = 0; i < hidden_buttons.size(); ++i)
        if (sender == hidden_buttons[i]) return hidden_actions_[i]();
}

void MainWindow::Create_New_Project()
{
    if (dialogs_->new_project().exec() == QDialog::Accepted) show_configuration_lines();
}

void MainWindow::Open_Project()
{
    if (dialogs_->open_project().exec() != QDialog::Accepted) return;
    AppState& s = ctx_.state;
    s.settings.Project_Name = sstr(dialogs_->open_project().Name_Conf);
    if (s.settings.Project_Name.empty())
        s.Project_Dir.clear();
    else
        s.Project_Dir = s.Projects_Dir / fspath(dialogs_->open_project().Name_Conf);
    show_configuration_lines();
    s.refresh_files();
}

void MainWindow::Open_Parameters()
{
    dialogs_->parameters().exec(); // the result does not matter here
}

void MainWindow::Open_Slave_Table()
{
    dialogs_->slave_table().exec(); // the result does not matter here
}

void MainWindow::Update_Device()
{
    gui::Update_Device(ctx_, dialogs_->update_device(), this);
}

void MainWindow::Show_About()
{
    dialogs_->about().exec();
}
bool MainWindow::Show_Soft_Options()
{
    return dialogs_->options().exec() == QDialog::Accepted;
}
void MainWindow::PROFINET_XML()
{
    gui::PROFINET_XML(ctx_, this, dialogs_->gsdml_file_name());
}
void MainWindow::SNMP_MIB_File()
{
    Make_SNMP_MIB(ctx_, this);
}
void MainWindow::BACnet_EDE_File()
{
    gui::BACnet_EDE_File(ctx_, this);
}
void MainWindow::PROFIBUS_GSD_File()
{
    Make_GSD_File(ctx_, this);
}
void MainWindow::open_table_editor(std::size_t index)
{
    dialogs_->table_editor(index).exec(); // the result does not matter here
}
void MainWindow::Build_EDS_File()
{
    gui::Build_EDS_File(ctx_, this);
}

// ---- settings, timer, links --------------------------------------------------

void MainWindow::Save_Setting()
{
    const Status saved = mirvane::Save_Setting(ctx_.state.settings, ctx_.state.Exe_Dir);
    if (!saved) ctx_.prompts.error(this, qstr(saved.message));
}

void MainWindow::apply_update_timer_rule()
{
    const Settings& s = ctx_.state.settings;
    if (!(s.Internet_Enabled && s.Update_Check_Enabled))
        Timer_Update->stop();
    else if (!Timer_Update->isActive())
        Timer_Update->start(); // a running timer keeps its count-down
}

void MainWindow::Timer_UpdateTimer()
{
    run_update_timer_tick(*Timer_Update, *version_query_, ctx_.state.settings, [this](bool newer) {
        if (newer) {
            LL_Update->setText(qstr(update_link_text(ctx_.state.Web_Base, ctx_.state.msg(19))));
            LL_Update->adjustSize();
        }
        LL_Update->setVisible(newer);
    });
}

void MainWindow::LL_UpdateLinkClick()
{
    ctx_.browser.open(qstr(download_page_url(ctx_.state.Web_Base)));
}

void MainWindow::L_TalvenorClick()
{
    ctx_.browser.open(without_trailing_slash(qstr(ctx_.state.Web_Base)) + QStringLiteral("/HOME/default.asp?frompg=") +
                      QString::fromLatin1(SW_Code));
}

// ---- window events -----------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == L_Talvenor && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        L_TalvenorClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Save_Setting();
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event)
{
    style::center_on_screen(this);
    QWidget::showEvent(event);
}

} // namespace mirvane::gui
