/*
 * The options dialog has three tabs: a paged language chooser, the internet and update-check
 * settings, and editing settings. Each showing loads the stored settings into the check boxes and
 * lists the offered language files from page 1. To choose a language, the user clicks a flag or
 * name or presses Enter, Return or Space on a name; the event filter catches this and reads the
 * slot number. After a confirming question, the message table is loaded at once and
 * links_.apply_language re-texts the program. The settings take the language and the boxes only on
 * OK.
 */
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

// This property holds the 1-based slot number on both labels of a slot. eventFilter uses its
// presence to tell language labels apart from every other watched object.
const char* const kSlotProperty = "languageSlot";

// A flag picture unscaled; a picture without its own transparency takes the
// colour of its bottom-left pixel as transparent, as the flag files expect.
QPixmap flag_pixmap(const std::filesystem::path& file)
{
    // An empty path gives a null pixmap, and show_language_page hides the flag label of that slot.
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
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PC_Options"));
    // The tabs fill the space between the title band and the button band, with 8 pixels at the
    // sides and 2 below the title band.
    tabs_->setGeometry(8, style::kTitleBandHeight + 2, kClientWidth - 16,
                       kClientHeight - style::kTitleBandHeight - style::kButtonBandHeight - 2);
    build_language_sheet();
    build_connection_sheet();
    build_settings_sheet();
    build_buttons();
    tabs_->setTabVisible(tabs_->indexOf(connection_page_), true);
    apply_texts();
}

void OptionsDialog::build_language_sheet()
{
    language_page_ = new QWidget;
    language_page_->setObjectName(QStringLiteral("TS_Language"));
    tabs_->addTab(language_page_, QString());
    choose_language_label_ = label_at(language_page_, "L_Sel_Lang", {12, 11});
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        // The numbers are 1-based, so the labels are named I_L1 to I_L6 and L_L1 to L_L6, matching
        // slots 1 to 6.
        const std::string number = std::to_string(i + 1);
        flag_labels_[i] = label_at(language_page_, ("I_L" + number).c_str(), kSlots[i].picture);
        flag_labels_[i]->resize(48, 48);
        flag_labels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        language_labels_[i] = label_at(language_page_, ("L_L" + number).c_str(), kSlots[i].label);
        language_labels_[i]->resize(160, 16);
        for (QLabel* w : {flag_labels_[i], language_labels_[i]}) {
            // Both the flag and the name carry the slot number and pass through the dialog's event
            // filter. A click on either one therefore chooses the same language.
            w->setProperty(kSlotProperty, static_cast<int>(i + 1));
            w->setCursor(Qt::PointingHandCursor);
            w->installEventFilter(this);
        }
        // The names take the focus too, so a language can be chosen with Tab and Enter or Space.
        language_labels_[i]->setFocusPolicy(Qt::StrongFocus);
        language_labels_[i]->setStyleSheet(QStringLiteral("QLabel:focus { background: #f4e7b0; }"));
    }
    previous_page_button_ = button_at(language_page_, "Btn_Prev", {12, 204, 100, 24});
    page_label_ = label_at(language_page_, "L_Page_Lang", {220, 212});
    next_page_button_ = button_at(language_page_, "Btn_Next", {379, 205, 100, 24});
    connect(previous_page_button_, &QPushButton::clicked, this, [this] { turn_language_page(false); });
    connect(next_page_button_, &QPushButton::clicked, this, [this] { turn_language_page(true); });
}

void OptionsDialog::build_connection_sheet()
{
    connection_page_ = new QWidget;
    connection_page_->setObjectName(QStringLiteral("TS_Con_Options"));
    tabs_->addTab(connection_page_, QString());
    internet_check_ = check_box_at(connection_page_, "CB_En_Con", {12, 16});
    update_check_ = check_box_at(connection_page_, "CB_Update", {36, 47});
    check_update_button_ = button_at(connection_page_, "Btn_Check_Update", {36, 78, 204, 28});
    update_link_ = label_at(connection_page_, "LL_Check_Update", {40, 120});
    update_link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    update_link_->setOpenExternalLinks(false);
    update_link_->hide();
    connect(check_update_button_, &QPushButton::clicked, this, &OptionsDialog::check_update_clicked);
    connect(update_link_, &QLabel::linkActivated, this, &OptionsDialog::update_link_clicked);
}

void OptionsDialog::build_settings_sheet()
{
    settings_page_ = new QWidget;
    settings_page_->setObjectName(QStringLiteral("TS_Soft_Settings"));
    tabs_->addTab(settings_page_, QString());
    enter_jumps_check_ = check_box_at(settings_page_, "CB_Soft_Set_Jump_Table", {12, 16});
    auto_size_check_ = check_box_at(settings_page_, "CB_DoubleClick_Auto_Size", {12, 39});
    // Setting a box, by the user or by prepare_showing, counts as a click.
    for (QCheckBox* box : {internet_check_, update_check_, enter_jumps_check_, auto_size_check_})
        connect(box, &QCheckBox::toggled, this, &OptionsDialog::update_check_boxes);
}

void OptionsDialog::build_buttons()
{
    ok_button_ = button_at(button_band(), "Btn_OK", {16, 6, 110, 28});
    cancel_button_ = button_at(button_band(), "Btn_Cancel", {134, 6, 110, 28});
    ok_button_->setDefault(true); // Enter confirms unless a focused button takes it
    connect(ok_button_, &QPushButton::clicked, this, &OptionsDialog::ok_clicked);
    connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
}

void OptionsDialog::apply_texts()
{
    setWindowTitle(msg(300));
    subtitle_label()->setText(msg(301));
    tabs_->setTabText(tabs_->indexOf(language_page_), msg(302));
    tabs_->setTabText(tabs_->indexOf(connection_page_), msg(303));
    tabs_->setTabText(tabs_->indexOf(settings_page_), msg(319));
    // The caption ends with the name of the language in use, which prepare_showing sets before the
    // first call here matters.
    choose_language_label_->setText(msg(304) + qstr(language_in_use));
    choose_language_label_->adjustSize();
    // The page shown keeps its number in the new language.
    page_label_->setText(
        qstr(language_page_text(ctx_.messages(), shown_page, language_page_count(language_files.size()))));
    page_label_->adjustSize();
    previous_page_button_->setText(msg(307));
    next_page_button_->setText(msg(308));
    internet_check_->setText(msg(309));
    update_check_->setText(msg(310));
    check_update_button_->setText(msg(311));
    ok_button_->setText(msg(312));
    cancel_button_->setText(msg(313));
    enter_jumps_check_->setText(msg(320));
    auto_size_check_->setText(msg(321));
    // Each box is resized to fit its new caption, since captions differ in length from one
    // language to another.
    for (QCheckBox* box : {internet_check_, update_check_, enter_jumps_check_, auto_size_check_})
        box->adjustSize();
}

void OptionsDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) prepare_showing();
    ConfigDialog::setVisible(visible);
}

void OptionsDialog::prepare_showing()
{
    // The showing counter lets check_update_clicked drop a reply that belongs to an earlier
    // showing of the dialog.
    ++showing_;
    language_in_use = ctx_.settings().language_name; // before the page shows it
    list_languages();
    // This is called directly because setChecked below emits toggled only when a state actually
    // changes.
    update_check_boxes();
    // A result link left from an earlier check is hidden until a new check is made.
    update_link_->hide();
    tabs_->setCurrentWidget(language_page_);
    const Settings& s = ctx_.settings();
    internet_check_->setChecked(s.internet_enabled);
    update_check_->setChecked(s.update_check_enabled);
    enter_jumps_check_->setChecked(s.enter_jumps_field);
    auto_size_check_->setChecked(s.auto_size_on_double_click);
}

void OptionsDialog::list_languages()
{
    // The language files are listed again at every showing, so language files added or removed
    // meanwhile show up.
    language_files = offered_language_files(ctx_.paths().language_dirs());
    shown_page = 1;
    show_language_page(1);
}

void OptionsDialog::show_language_page(int page_number)
{
    // language_page works out the page number, the page count, the names on the page and which
    // turning buttons to show.
    const LanguagePage page = language_page(language_files, page_number);
    choose_language_label_->setText(msg(304) + qstr(language_in_use));
    choose_language_label_->adjustSize();
    page_label_->setText(qstr(language_page_text(ctx_.messages(), page.page, page.pages)));
    page_label_->adjustSize();
    previous_page_button_->setVisible(page.prev_visible);
    next_page_button_->setVisible(page.next_visible);

    const std::size_t shown = page.languages.size();
    for (std::size_t i = 0; i < flag_labels_.size(); ++i) {
        // For example, with two names on the page, slots 1 and 2 show and slots 3 to 6 are hidden.
        // With none, slot 1 still shows but is cleared below.
        const bool used = i < shown || i == 0; // slot 1 is never hidden
        flag_labels_[i]->setVisible(used);
        language_labels_[i]->setVisible(used);
        if (i >= shown) continue;
        const std::string& name = page.languages[i];
        language_labels_[i]->setText(qstr(name));
        language_labels_[i]->setFocusPolicy(Qt::StrongFocus);
        // A used slot whose flag cannot be loaded keeps its name but hides the flag label.
        const QPixmap flag = flag_pixmap(language_flag_file(ctx_.paths().language_dirs(), name));
        flag_labels_[i]->setPixmap(flag);
        flag_labels_[i]->setVisible(!flag.isNull());
    }
    if (shown == 0) { // no language behind slot 1
        language_labels_[0]->clear();
        language_labels_[0]->setFocusPolicy(Qt::NoFocus); // nothing to choose, nothing to read out
        flag_labels_[0]->clear();
    }
}

void OptionsDialog::turn_language_page(bool forward)
{
    if (forward) {
        // Forward moves on only while another page exists, and back stops at page 1. In both cases
        // the page is drawn again. For example, with two pages and page 2 shown, forward stays on
        // page 2.
        if (language_page_count(language_files.size()) >= shown_page + 1) ++shown_page;
    } else if (shown_page > 1) {
        --shown_page;
    }
    show_language_page(shown_page);
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool clicked =
        event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Events that are not key presses give key 0, so pressed stays false for them.
    const auto key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    const bool pressed = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (clicked || pressed) {
        const QVariant slot = watched->property(kSlotProperty);
        if (slot.isValid()) {
            language_clicked(slot.toInt());
            // Returning true consumes the event, so the label does not handle it as well.
            return true;
        }
    }
    return ConfigDialog::eventFilter(watched, event);
}

void OptionsDialog::language_clicked(int slot)
{
    // The slot is turned into an index into language_files. For example, slot 3 on page 2 gives
    // kLanguagesPerPage + 2.
    const std::size_t index = static_cast<std::size_t>((shown_page - 1) * kLanguagesPerPage + slot - 1);
    if (index >= language_files.size()) return; // an empty slot has no language behind it
    const std::string name = language_display_name(language_files[index]);
    const QString question = msg(316) + qstr(language_in_use) + msg(317) + qstr(name) + msg(318);
    // Any answer but Yes leaves the table, the language in use and the settings unchanged.
    if (ctx_.prompts.question(this, question) != Prompts::Answer::Yes) return;

    // The table follows the choice at once; the saved language only on OK.
    std::string loaded = name;
    // loaded is a separate copy, so whatever load_language does with its string argument leaves
    // name as the display name.
    if (const Status status = load_language(ctx_.messages(), ctx_.paths().language_dirs(), loaded); !status) {
        // A file that is there but cannot be read: say so, and stay in the language in use.
        ctx_.prompts.error(this, ctx_.text(status));
        std::string previous = language_in_use;
        // The table is loaded again from the language in use, so the texts stay in that language
        // after the failure.
        load_language(ctx_.messages(), ctx_.paths().language_dirs(), previous);
        return;
    }
    language_in_use = name;
    // The hook is optional. Without it, only this caption shows the change until the texts are
    // applied some other way.
    if (links_.apply_language) links_.apply_language();
    choose_language_label_->setText(msg(304) + qstr(language_in_use));
    choose_language_label_->adjustSize();
}

void OptionsDialog::update_check_boxes()
{
    // The update box is usable only while the internet box is checked. The check button also needs
    // the update box to be checked.
    update_check_->setEnabled(internet_check_->isChecked());
    check_update_button_->setEnabled(update_check_->isEnabled() && update_check_->isChecked());
}

void OptionsDialog::check_update_clicked()
{
    // The reply may come after the dialog was destroyed or hidden and shown again. The QPointer
    // and the captured showing number catch both cases.
    const auto show = [dialog = QPointer<OptionsDialog>(this), showing = showing_](bool newer) {
        if (!dialog || dialog->showing_ != showing) return; // closed and shown again since
        QLabel* link = dialog->update_link_;
        if (newer) {
            link->setTextFormat(Qt::RichText);
            // A newer version shows a rich-text link built from the web base and message 314.
            // Otherwise message 315 is shown as plain text.
            link->setText(qstr(update_link_text(dialog->ctx_.web_base(), dialog->msg(314).toStdString())));
        } else {
            link->setTextFormat(Qt::PlainText);
            link->setText(dialog->msg(315));
        }
        link->adjustSize();
        link->show();
    };
    if (links_.version_query)
        links_.version_query->check_version(show);
    else
        show(false);
}

void OptionsDialog::update_link_clicked(const QString& link)
{
    // External links are not opened by the label itself, so the link goes through the program's
    // browser service.
    ctx_.browser.open(link);
}

void OptionsDialog::ok_clicked()
{
    Settings& s = ctx_.settings();
    s.language_name = language_in_use;
    s.internet_enabled = internet_check_->isChecked();
    s.update_check_enabled = update_check_->isChecked(); // counts even while disabled
    // The timer hook gets its rule from the settings just stored above. It is called only when the
    // hook is set.
    if (links_.set_update_timer) links_.set_update_timer(update_timer_wanted(s));
    s.enter_jumps_field = enter_jumps_check_->isChecked();
    s.auto_size_on_double_click = auto_size_check_->isChecked();
    // The editing settings are stored before the dialog is accepted, so callers see them all once
    // it returns.
    accept();
}

} // namespace mirvane::gui
