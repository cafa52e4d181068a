/*
 * Builds the About box as a fixed-size ConfigDialog with absolutely placed labels, a logo drawn
 * from an SVG resource and a flat OK button. The constructor lays out the controls and hides the
 * inherited bands, but leaves the value labels empty. setVisible calls prepare_showing on each
 * change from hidden to shown, which fills those labels from the program's constants and fixes the
 * client size again. Mouse releases on the logo or the web label reach eventFilter, which, like
 * the keyboard link on the web label, calls maker_link_clicked to open the home page through the
 * context's browser.
 */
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
    // Q_INIT_RESOURCE expands to a call of a function with a global name, which is why it sits
    // outside the namespace; logo_pixmap calls this before every load of the logo resource.
    Q_INIT_RESOURCE(about_dialog);
}

namespace mirvane::gui {
namespace {

// Client area in pixels; the web link is kept at least 4 pixels inside its right edge.
constexpr int kClientWidth = 425;
constexpr int kClientHeight = 148;
const QColor kText(51, 51, 51);

// Draws the SVG logo into a transparent pixmap of exactly `size`; render without a bounds
// rectangle fills the painter's whole device, so the logo scales to the pixmap.
QPixmap logo_pixmap(QSize size)
{
    register_about_resources();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/about/logo.svg")).render(&painter);
    return pixmap;
}

// Creates a child label named for lookups by object name, with its top-left corner at `place`,
// sized to its text; with no text it gets the minimal size until setText and adjustSize run again.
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
    title_band()->hide();
    button_band()->hide();
    style::fix_client_size(this, kClientWidth, kClientHeight);
    setWindowTitle(QStringLiteral("About..."));
    QPalette text_palette = palette();
    text_palette.setColor(QPalette::WindowText, kText);
    setPalette(text_palette);

    logo_label_ = label_at(this, "Image2", {32, 24});
    // label_at sized the logo to an empty text, so the 81x81 geometry must be set before the
    // pixmap is drawn at that size.
    logo_label_->setGeometry(32, 24, 81, 81);
    logo_label_->setPixmap(logo_pixmap(logo_label_->size()));
    product_label_ = label_at(this, "Label1", {128, 24}, QStringLiteral("Software Mirvane "));
    product_label_->setFont(style::verdana(13, true));
    // Resized again because label_at measured the text in the default font, before the larger bold
    // font was set.
    product_label_->adjustSize();
    description_label_ = label_at(this, "Label2", {128, 39});
    code_caption_label_ = label_at(this, "Label6", {128, 62}, QStringLiteral("Software Code : "));
    code_value_label_ = label_at(this, "Label9", {240, 62});
    version_caption_label_ = label_at(this, "Label3", {128, 77}, QStringLiteral("Version :"));
    version_value_label_ = label_at(this, "Label10", {240, 77});
    document_caption_label_ = label_at(this, "Label8", {128, 93}, QStringLiteral("Document Code :"));
    document_value_label_ = label_at(this, "Label12", {240, 93});

    web_link_label_ = label_at(this, "Label4", {316, 131}, qstr(web_address_caption(ctx.web_base())));
    web_link_label_->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    // The width must be measured before the overflow check below; e.g. a 150-pixel caption at x
    // 316 would end at 466, past 421, so it moves to x 271 on the same row.
    web_link_label_->adjustSize();
    // A long address stays inside the window.
    if (web_link_label_->x() + web_link_label_->width() > kClientWidth - 4)
        web_link_label_->move(kClientWidth - 4 - web_link_label_->width(), 131);
    // The logo and the link get a hand cursor, and their mouse events pass through this dialog's
    // eventFilter.
    for (QLabel* link : {logo_label_, web_link_label_}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    open_with_keyboard(web_link_label_, [this] { maker_link_clicked(); }); // the picture is the same link: one Tab stop

    ok_button_ = new FlatButton(QStringLiteral("LbButton1"), this);
    ok_button_->setGeometry(32, 115, 81, 22);
    ok_button_->setText(QStringLiteral("OK"));
    // OK is the only way out by button, since the button band is hidden; it accepts the dialog.
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::setVisible(bool visible)
{
    // Runs only on the change from hidden to shown, before ConfigDialog shows the window, so the
    // texts are in place at the first paint.
    if (visible && !isVisible()) prepare_showing();
    ConfigDialog::setVisible(visible);
}

void AboutDialog::prepare_showing()
{
    description_label_->setText(QString::fromLatin1(kSwDesc));
    code_value_label_->setText(QString::fromLatin1(kSwCode));
    version_value_label_->setText(QString::fromLatin1(kProgramVersion));
    document_value_label_->setText(QString::fromLatin1(kDocumentCode));
    // Each value label is resized to its new text, which can be longer than the previous one.
    for (QLabel* label : {description_label_, code_value_label_, version_value_label_, document_value_label_})
        label->adjustSize();
    style::fix_client_size(this, kClientWidth, kClientHeight);
}

void AboutDialog::maker_link_clicked()
{
    ctx_.browser.open(qstr(home_page_url(ctx_.web_base())));
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release over the logo or the web link opens the page, and returning true
    // consumes it; every other event goes on to ConfigDialog's filter.
    if ((watched == logo_label_ || watched == web_link_label_) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        maker_link_clicked();
        return true;
    }
    return ConfigDialog::eventFilter(watched, event);
}

} // namespace mirvane::gui
