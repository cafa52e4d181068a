#include "gui/app/about_dialog.h"

#include "core/project/version_check.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/keyboard_link.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library must be registered by name, outside any namespace.
static void register_about_resources()
{
    Q_INIT_RESOURCE(about_dialog);
}

namespace mirvane::gui {
namespace {

constexpr int kClientWidth = 425;
constexpr int kClientHeight = 148;
const QColor kText(51, 51, 51);

QPixmap logo_pixmap(QSize size)
{
    register_about_resources();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/about/logo.svg")).render(&painter);
    return pixmap;
}

QLabel* label_at(QWidget* parent, const char* name, QPoint place, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

AboutDialog::AboutDialog(GuiContext& ctx, QWidget* parent) : ConfigDialog(ctx, QStringLiteral("FAbout"), parent)
{
    // The About box has neither title nor button band.
    title_band_->hide();
    button_band_->hide();
    style::fix_client_size(this, kClientWidth, kClientHeight);
    setWindowTitle(QStringLiteral("About..."));
    QPalette text_palette = palette();
    text_palette.setColor(QPalette::WindowText, kText);
    setPalette(text_palette);

    Image2 = label_at(this, "Image2", {32, 24});
    Image2->setGeometry(32, 24, 81, 81);
    Image2->setPixmap(logo_pixmap(Image2->size()));
    Label1 = label_at(this, "Label1", {128, 24}, QStringLiteral("Software Mirvane "));
    Label1->setFont(style::verdana(13, true));
    Label1->adjustSize();
    Label2 = label_at(this, "Label2", {128, 39});
    Label6 = label_at(this, "Label6", {128, 62}, QStringLiteral("Software Code : "));
    Label9 = label_at(this, "Label9", {240, 62});
    Label3 = label_at(this, "Label3", {128, 77}, QStringLiteral("Version :"));
    Label10 = label_at(this, "Label10", {240, 77});
    Label8 = label_at(this, "Label8", {128, 93}, QStringLiteral("Document Code :"));
    Label12 = label_at(this, "Label12", {240, 93});

    Label4 = label_at(this, "Label4", {316, 131}, qstr(web_address_caption(ctx.state.web_base)));
    Label4->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    Label4->adjustSize();
    // A long address stays inside the window.
    if (Label4->x() + Label4->width() > kClientWidth - 4) Label4->move(kClientWidth - 4 - Label4->width(), 131);
    for (QLabel* link : {Image2, Label4}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    open_with_keyboard(Label4, [this] { maker_link_clicked(); }); // the picture is the same link: one Tab stop

    LbButton1 = new FlatButton(QStringLiteral("LbButton1"), this);
    LbButton1->setGeometry(32, 115, 81, 22);
    LbButton1->setText(QStringLiteral("OK"));
    connect(LbButton1, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) prepare_showing();
    ConfigDialog::setVisible(visible);
}

void AboutDialog::prepare_showing()
{
    Label2->setText(QString::fromLatin1(kSwDesc));
    Label9->setText(QString::fromLatin1(kSwCode));
    Label10->setText(QString::fromLatin1(kProgramVersion));
    Label12->setText(QString::fromLatin1(kDocumentCode));
    for (QLabel* label : {Label2, Label9, Label10, Label12})
        label->adjustSize();
    style::fix_client_size(this, kClientWidth, kClientHeight);
}

void AboutDialog::maker_link_clicked()
{
    ctx_.browser.open(qstr(home_page_url(ctx_.state.web_base)));
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Image2 || watched == Label4) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        maker_link_clicked();
        return true;
    }
    return ConfigDialog::eventFilter(watched, event);
}

} // namespace mirvane::gui
