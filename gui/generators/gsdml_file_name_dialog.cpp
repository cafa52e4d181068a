/*
 * Lays out the GSDML file-name dialog at fixed pixel positions: a first fixed part, an editable
 * user part and a second fixed part side by side, each under its heading. OK validates the user
 * part with the GSDML generator's rule and keeps the dialog open on failure. Otherwise it stores
 * the composed name and accepts, and generate_gsdml then reads composed_name.
 */
#include "gui/generators/gsdml_file_name_dialog.h"

#include "core/generators/gsdml_generator.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/ok_cancel_band.h"

#include <QLabel>
#include <QLineEdit>

namespace mirvane::gui {
namespace {

constexpr int kClientWidth = 540;
constexpr int kClientHeight = 205;

// The three columns of the name: fixed part, user part, fixed part.
constexpr int kFix1Left = 16;
// The columns leave 4-pixel gaps: 16 + 226 = 242, so the user part starts at 246; 246 + 150 = 396,
// so the second part starts at 400 and ends at 524, 16 pixels short of the 540-pixel width.
constexpr int kFix1Width = 226;
constexpr int kUserLeft = 246;
constexpr int kUserWidth = 150;
constexpr int kFix2Left = 400;
constexpr int kFix2Width = 124;
// The headings at 102, 16 high, sit just above the 24-high parts at 120.
constexpr int kHeadingTop = 102;
constexpr int kPartsTop = 120;

// Creates a named label at a fixed geometry; as a child of parent, it is deleted by Qt with the
// dialog.
QLabel* label_at(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

GsdmlFileNameDialog::GsdmlFileNameDialog(GuiContext& ctx, QWidget* parent, const generators::LocalDateTime& created)
    : ConfigDialog(ctx, QStringLiteral("FProfinetFileName"), parent), created_(created)
{
    set_client_size(kClientWidth, kClientHeight);

    explanation_label_ = label_at(this, "Label1", {16, 76, kClientWidth - 32, 18});
    explanation_label_->setFont(style::verdana(12, true));
    fixed_part1_heading_ = label_at(this, "Label2", {kFix1Left, kHeadingTop, kFix1Width, 16});
    user_part_heading_ = label_at(this, "Label4", {kUserLeft, kHeadingTop, kUserWidth, 16});
    fixed_part2_heading_ = label_at(this, "Label5", {kFix2Left, kHeadingTop, kFix2Width, 16});

    fixed_part1_label_ = label_at(this, "L_XML_Fix1", {kFix1Left, kPartsTop, kFix1Width, 24});
    // The fixed parts are computed once here. The second uses created_, so it keeps the creation
    // date for the dialog's whole life, the same date that ok_clicked composes into the name.
    fixed_part1_label_->setText(QString::fromStdString(generators::gsdml_fixed_part1()));
    user_part_edit_ = new QLineEdit(this);
    user_part_edit_->setObjectName(QStringLiteral("E_XML_User"));
    user_part_edit_->setGeometry(kUserLeft, kPartsTop, kUserWidth, 24);
    fixed_part2_label_ = label_at(this, "L_XML_Fix2", {kFix2Left, kPartsTop, kFix2Width, 24});
    fixed_part2_label_->setText(QString::fromStdString(generators::gsdml_fixed_part2(created_)));
    for (QLabel* fixed : {fixed_part1_label_, fixed_part2_label_})
        fixed->setFont(style::verdana(12, true));

    const OkCancelButtons buttons = add_ok_cancel(this, button_band());
    ok_button_ = buttons.ok;
    cancel_button_ = buttons.cancel;
    // OK is not wired straight to accept: ok_clicked accepts only after validation.
    connect(ok_button_, &QPushButton::clicked, this, &GsdmlFileNameDialog::ok_clicked);

    apply_texts();
}

void GsdmlFileNameDialog::apply_texts()
{
    // The texts come from messages 900 to 910, in the order of the controls below.
    setWindowTitle(msg(900));
    subtitle_label()->setText(msg(901));
    ok_button_->setText(msg(902));
    cancel_button_->setText(msg(903));
    explanation_label_->setText(msg(904));
    fixed_part1_heading_->setText(msg(905));
    user_part_heading_->setText(msg(906));
    fixed_part2_heading_->setText(msg(907));
    user_part_edit_->setToolTip(msg(908));
    ok_button_->set_hint(msg(909));
    cancel_button_->set_hint(msg(910));
}

void GsdmlFileNameDialog::ok_clicked()
{
    const std::string user_part = sstr(user_part_edit_->text());
    // An invalid user part shows the error, returns focus to the edit and leaves the dialog open
    // with composed_name unchanged.
    if (!generators::is_valid_gsdml_user_part(user_part)) {
        ctx_.prompts.error(this, msg(generators::kMsgInvalidGsdmlUserPart));
        user_part_edit_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Composed with the same created_ date that the second fixed part shows.
    composed_name = QString::fromStdString(generators::gsdml_file_name(user_part, created_));
    accept();
}

} // namespace mirvane::gui
