#include "gui/app/options_dialog.h"

#include "core/lang/language_file.h"
#include "core/project/language_pages.h"
#include "core/project/version_check.h"
#include "gui/app/version_query.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"

#include <QBitmap>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>

namespace mirvane::gui {
namespace {

constexpr int kClientWidth = 509;
constexpr int kClientHeight = 373;

struct SlotPlace {
    QPoint picture, label;
};
// Slots 1 to 3 form the left column, 4 to 6 the right one.
constexpr std::array<SlotPlace, 6> kSlots{{{{24, 40}, {80, 56}},
                                           {{26, 94}, {80, 110}},
                                           {{24, 148}, {80, 164}},
                                           {{254, 40}, {310, 56}},
                                           {{254, 94}, {310, 110}},
                                           {{254, 148}, {310, 164}}}};

const char* const kSlotProperty = "languageSlot";

// A flag picture unscaled; a picture without its own transparency takes the
// colour of its bottom-left pixel as transparent, as the flag files expect.
QPixmap flag_pixmap(const std::filesystem::path& file)
{
    if (file.empty()) return {}; // neither its own flag nor the default one
    QImage image(qpath(file));
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!image.hasAlphaChannel())
        pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
    return pixmap;
}

QLabel* label_at(QWidget* parent, const char* name, QPoint place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    return label;
}

QCheckBox* check_box_at(QWidget* parent, const char* name, QPoint place)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->move(place);
    return box;
}

FlatButton* button_at(QWidget* parent, const char* name, QRect geometry)
{
    auto* button = new FlatButton(QLatin1String(name), parent);
    button->setGeometry(geometry);
    return button;
}

} // namespace

OptionsDialog::OptionsDialog(GuiContext& ctx, QWidget* parent, OptionsLinks links)
    : ConfigDialog(ctx, QStringLiteral("FSoftOptions"), parent), links_(std::move(links))
{
    set_client_size(kClientWidth, kClientHeight);
    PC_Options = new QTabWidget(this);
    PC_Options->setObjectName(QStringLiteral("PC_Options"));
    PC_Options->setGeometry(8, style::kTitleBandHeight + 2, kClientWidth - 16,
                            kClientHeight - style::kTitleBandHeight - style::kButtonBandHeight - 2);
    build_language_sheet();
    build_connection_sheet();
    build_settings_sheet();
    build_buttons();
    PC_Options->setTabVisible(PC_Options->indexOf(TS_Con_Options), true);
    Set_Lang();
}

void OptionsDialog::build_language_sheet()
{
    TS_Language = new QWidget;
    TS_Language->setObjectName(QStringLiteral("TS_Language"));
    PC_Options->addTab(TS_Language, QString());
    L_Sel_Lang = label_at(TS_Language, "L_Sel_Lang", {12, 11});
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        I_L[i] = label_at(TS_Language, ("I_L" + number).c_str(), kSlots[i].picture);
        I_L[i]->resize(48, 48);
        I_L[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        L_L[i] = label_at(TS_Language, ("L_L" + number).c_str(), kSlots[i].label);
        L_L[i]->resize(160, 16);
        for (QLabel* w : {I_L[i], L_L[i]}) {
            w->setProperty(kSlotProperty, static_cast<int>(i + 1));
            w->setCursor(Qt::PointingHandCursor);
            w->installEventFilter(this);
        }
        // The names take the focus too, so a language can be chosen with Tab and Enter or Space.
        L_L[i]->setFocusPolicy(Qt::StrongFocus);
        L_L[i]->setStyleSheet(QStringLiteral("QLabel:focus { background: #f4e7b0; }"));
    }
    Btn_Prev = button_at(TS_Language, "Btn_Prev", {12, 204, 100, 24});
    L_Page_Lang = label_at(TS_Language, "L_Page_Lang", {220, 212});
    Btn_Next = button_at(TS_Language, "Btn_Next", {379, 205, 100, 24});
    connect(Btn_Prev, &QPushButton::clicked, this, [this] { Btn_NextClick(false); });
    connect(Btn_Next, &QPushButton::clicked, this, [this] { Btn_NextClick(true); });
}

void OptionsDialog::build_connection_sheet()
{
    TS_Con_Options = new QWidget;
    TS_Con_Options->setObjectName(QStringLiteral("TS_Con_Options"));
    PC_Options->addTab(TS_Con_Options, QString());
    CB_En_Con = check_box_at(TS_Con_Options, "CB_En_Con", {12, 16});
    CB_Update = check_box_at(TS_Con_Options, "CB_Update", {36, 47});
    Btn_Check_Update = button_at(TS_Con_Options, "Btn_Check_Update", {36, 78, 204, 28});
    LL_Check_Update = label_at(TS_Con_Options, "LL_Check_Update", {40, 120});
    LL_Check_Update->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    LL_Check_Update->setOpenExternalLinks(false);
    LL_Check_Update->hide();
    connect(Btn_Check_Update, &QPushButton::clicked, this, &OptionsDialog::Btn_Check_UpdateClick);
    connect(LL_Check_Update, &QLabel::linkActivated, this, &OptionsDialog::LL_Check_UpdateLinkClick);
}

void OptionsDialog::build_settings_sheet()
{
    TS_Soft_Settings = new QWidget;
    TS_Soft_Settings->setObjectName(QStringLiteral("TS_Soft_Settings"));
    PC_Options->addTab(TS_Soft_Settings, QString());
    CB_Soft_Set_Jump_Table = check_box_at(TS_Soft_Settings, "CB_Soft_Set_Jump_Table", {12, 16});
    CB_DoubleClick_Auto_Size = check_box_at(TS_Soft_Settings, "CB_DoubleClick_Auto_Size", {12, 39});
    // Setting a box, by the user or by FormShow, counts as a click.
    for (QCheckBox* box : {CB_En_Con, CB_Update, CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size})
        connect(box, &QCheckBox::toggled, this, &OptionsDialog::Update_CheckBox);
}

void OptionsDialog::build_buttons()
{
    Btn_OK = button_at(P_Button, "Btn_OK", {16, 6, 110, 28});
    Btn_Cancel = button_at(P_Button, "Btn_Cancel", {134, 6, 110, 28});
    Btn_OK->setDefault(true); // Enter confirms unless a focused button takes it
    connect(Btn_OK, &QPushButton::clicked, this, &OptionsDialog::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void OptionsDialog::Set_Lang()
{
    setWindowTitle(msg(300));
    L_SW_Desc->setText(msg(301));
    PC_Options->setTabText(PC_Options->indexOf(TS_Language), msg(302));
    PC_Options->setTabText(PC_Options->indexOf(TS_Con_Options), msg(303));
    PC_Options->setTabText(PC_Options->indexOf(TS_Soft_Settings), msg(319));
    L_Sel_Lang->setText(msg(304) + qstr(Language_In_Use));
    L_Sel_Lang->adjustSize();
    // The page shown keeps its number in the new language.
    L_Page_Lang->setText(
        qstr(language_page_text(ctx_.state.Lang_List, Show_Page, language_page_count(SL_Languages.size()))));
    L_Page_Lang->adjustSize();
    Btn_Prev->setText(msg(307));
    Btn_Next->setText(msg(308));
    CB_En_Con->setText(msg(309));
    CB_Update->setText(msg(310));
    Btn_Check_Update->setText(msg(311));
    Btn_OK->setText(msg(312));
    Btn_Cancel->setText(msg(313));
    CB_Soft_Set_Jump_Table->setText(msg(320));
    CB_DoubleClick_Auto_Size->setText(msg(321));
    for (QCheckBox* box : {CB_En_Con, CB_Update, CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size})
        box->adjustSize();
}

void OptionsDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) FormShow();
    ConfigDialog::setVisible(visible);
}

void OptionsDialog::FormShow()
{
    ++showing_;
    Language_In_Use = ctx_.state.settings.Language_Name; // before the page shows it
    Create_Lang_List();
    Update_CheckBox();
    LL_Check_Update->hide();
    PC_Options->setCurrentWidget(TS_Language);
    const Settings& s = ctx_.state.settings;
    CB_En_Con->setChecked(s.Internet_Enabled);
    CB_Update->setChecked(s.Update_Check_Enabled);
    CB_Soft_Set_Jump_Table->setChecked(s.Enter_Jumps_Field);
    CB_DoubleClick_Auto_Size->setChecked(s.Auto_Size_On_Double_Click);
}

void OptionsDialog::Create_Lang_List()
{
    SL_Languages = offered_language_files(ctx_.state.language_dirs());
    Show_Page = 1;
    Update_Lang_Page(1);
}

void OptionsDialog::Update_Lang_Page(int Num_Page)
{
    const LanguagePage page = language_page(SL_Languages, Num_Page);
    L_Sel_Lang->setText(msg(304) + qstr(Language_In_Use));
    L_Sel_Lang->adjustSize();
    L_Page_Lang->setText(qstr(language_page_text(ctx_.state.Lang_List, page.page, page.pages)));
    L_Page_Lang->adjustSize();
    Btn_Prev->setVisible(page.prev_visible);
    Btn_Next->setVisible(page.next_visible);

    const std::size_t shown = page.languages.size();
    for (std::size_t i = 0; i < I_L.size(); ++i) {
        const bool used = i < shown || i == 0; // slot 1 is never hidden
        I_L[i]->setVisible(used);
        L_L[i]->setVisible(used);
        if (i >= shown) continue;
        const std::string& name = page.languages[i];
        L_L[i]->setText(qstr(name));
        L_L[i]->setFocusPolicy(Qt::StrongFocus);
        const QPixmap flag = flag_pixmap(language_flag_file(ctx_.state.language_dirs(), name));
        I_L[i]->setPixmap(flag);
        I_L[i]->setVisible(!flag.isNull());
    }
    if (shown == 0) { // no language behind slot 1
        L_L[0]->clear();
        L_L[0]->setFocusPolicy(Qt::NoFocus); // nothing to choose, nothing to read out
        I_L[0]->clear();
    }
}

void OptionsDialog::Btn_NextClick(bool forward)
{
    if (forward) {
        if (language_page_count(SL_Languages.size()) >= Show_Page + 1) ++Show_Page;
    } else if (Show_Page > 1) {
        --Show_Page;
    }
    Update_Lang_Page(Show_Page);
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool clicked =
        event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const auto key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    const bool pressed = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (clicked || pressed) {
        const QVariant slot = watched->property(kSlotProperty);
        if (slot.isValid()) {
            LangClick(slot.toInt());
            return true;
        }
    }
    return ConfigDialog::eventFilter(watched, event);
}

void OptionsDialog::LangClick(int slot)
{
    const std::size_t index = static_cast<std::size_t>((Show_Page - 1) * Languages_Per_Page + slot - 1);
    if (index >= SL_Languages.size()) return; // an empty slot has no language behind it
    const std::string name = language_display_name(SL_Languages[index]);
    const QString question = msg(316) + qstr(Language_In_Use) + msg(317) + qstr(name) + msg(318);
    if (ctx_.prompts.question(this, question) != Prompts::Answer::Yes) return;

    Language_In_Use = name;
    // The table follows the choice at once; the saved language only on OK.
    std::string loaded = name;
    Load_Language(ctx_.state.Lang_List, ctx_.state.language_dirs(), loaded);
    if (links_.apply_language) links_.apply_language();
    L_Sel_Lang->setText(msg(304) + qstr(Language_In_Use));
    L_Sel_Lang->adjustSize();
}

void OptionsDialog::Update_CheckBox()
{
    CB_Update->setEnabled(CB_En_Con->isChecked());
    Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

void OptionsDialog::Btn_Check_UpdateClick()
{
    const auto show = [dialog = QPointer<OptionsDialog>(this), showing = showing_](bool newer) {
        if (!dialog || dialog->showing_ != showing) return; // closed and shown again since
        QLabel* link = dialog->LL_Check_Update;
        if (newer) {
            link->setTextFormat(Qt::RichText);
            link->setText(qstr(update_link_text(dialog->ctx_.state.Web_Base, dialog->msg(314).toStdString())));
        } else {
            link->setTextFormat(Qt::PlainText);
            link->setText(dialog->msg(315));
        }
        link->adjustSize();
        link->show();
    };
    if (links_.version_query)
        links_.version_query->Check_Version(show);
    else
        show(false);
}

void OptionsDialog::LL_Check_UpdateLinkClick(const QString& link)
{
    ctx_.browser.open(link);
}

void OptionsDialog::Btn_OKClick()
{
    Settings& s = ctx_.state.settings;
    s.Language_Name = Language_In_Use;
    s.Internet_Enabled = CB_En_Con->isChecked();
    s.Update_Check_Enabled = CB_Update->isChecked(); // counts even while disabled
    if (links_.Set_Timer_Update) links_.Set_Timer_Update(update_timer_wanted(s));
    s.Enter_Jumps_Field = CB_Soft_Set_Jump_Table->isChecked();
    s.Auto_Size_On_Double_Click = CB_DoubleClick_Auto_Size->isChecked();
    accept();
}

} // namespace mirvane::gui
