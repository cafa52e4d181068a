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
constexpr int kFix1Width = 226;
constexpr int kUserLeft = 246;
constexpr int kUserWidth = 150;
constexpr int kFix2Left = 400;
constexpr int kFix2Width = 124;
constexpr int kHeadingTop = 102;
constexpr int kPartsTop = 120;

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

    Label1 = label_at(this, "Label1", {16, 76, kClientWidth - 32, 18});
    Label1->setFont(style::verdana(12, true));
    Label2 = label_at(this, "Label2", {kFix1Left, kHeadingTop, kFix1Width, 16});
    Label4 = label_at(this, "Label4", {kUserLeft, kHeadingTop, kUserWidth, 16});
    Label5 = label_at(this, "Label5", {kFix2Left, kHeadingTop, kFix2Width, 16});

    L_XML_Fix1 = label_at(this, "L_XML_Fix1", {kFix1Left, kPartsTop, kFix1Width, 24});
    L_XML_Fix1->setText(QString::fromStdString(generators::GSDML_Fixed_Part1()));
    E_XML_User = new QLineEdit(this);
    E_XML_User->setObjectName(QStringLiteral("E_XML_User"));
    E_XML_User->setGeometry(kUserLeft, kPartsTop, kUserWidth, 24);
    L_XML_Fix2 = label_at(this, "L_XML_Fix2", {kFix2Left, kPartsTop, kFix2Width, 24});
    L_XML_Fix2->setText(QString::fromStdString(generators::GSDML_Fixed_Part2(created_)));
    for (QLabel* fixed : {L_XML_Fix1, L_XML_Fix2})
        fixed->setFont(style::verdana(12, true));

    const OkCancelButtons buttons = add_ok_cancel(this);
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;
    connect(Btn_OK, &QPushButton::clicked, this, &GsdmlFileNameDialog::Btn_OKClick);

    Set_Lang();
}

void GsdmlFileNameDialog::Set_Lang()
{
    setWindowTitle(msg(900));
    L_SW_Desc->setText(msg(901));
    Btn_OK->setText(msg(902));
    Btn_Cancel->setText(msg(903));
    Label1->setText(msg(904));
    Label2->setText(msg(905));
    Label4->setText(msg(906));
    Label5->setText(msg(907));
    E_XML_User->setToolTip(msg(908));
    Btn_OK->set_hint(msg(909));
    Btn_Cancel->set_hint(msg(910));
}

void GsdmlFileNameDialog::Btn_OKClick()
{
    const std::string user_part = sstr(E_XML_User->text());
    if (!generators::is_valid_gsdml_user_part(user_part)) {
        ctx_.prompts.error(this, msg(generators::kMsgInvalidGsdmlUserPart));
        E_XML_User->setFocus(Qt::OtherFocusReason);
        return;
    }
    Name_File_XML = QString::fromStdString(generators::GSDML_File_Name(user_part, created_));
    accept();
}

} // namespace mirvane::gui
